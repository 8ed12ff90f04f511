/*
 * Builds the skins that the editor tests work on: small folders written from a string, a copy of
 * the bundled sample, and text restyled the way Windows tools write it. FixtureSkin owns a
 * temporary folder, so its files vanish with the object. Failures are not reported here but show
 * up as empty results, which callers have to check. The byte helpers work on raw text without
 * parsing, so a test can tell exactly which bytes a save should have written.
 */
#include "fixture_skin.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QFile>
#include <QImage>

FixtureSkin::FixtureSkin(const QByteArray &skinXml)
{
    QFile file(skinFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(skinXml);
}

void FixtureSkin::addImage(const QString &relative, QSize size)
{
    const QString path = m_dir.filePath(relative);
    // Saving an image does not create folders, so "Screens" or "icons" must be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 40, 70));
    image.save(path, "PNG");
}

QByteArray FixtureSkin::skinText() const
{
    QFile file(skinFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tests cut and replace literal pieces of this text, such as "<PRESET1><X>20</X>", and a replace
// that finds nothing changes nothing and says nothing. Check those tests when changing a value or
// the layout. The leading zero in 0800 lets them see whether the spelling of a value survives.
QByteArray HomeAndRadioSkin()
{
    return "<SKIN>\n"
           "  <SCREENS>\n"
           "    <MAIN>\n"
           "      <WIDTH>800</WIDTH>\n"
           "      <HEIGHT>480</HEIGHT>\n"
           "      <LOGO><X>10</X><Y>10</Y><WIDTH>100</WIDTH><HEIGHT>40</HEIGHT></LOGO>\n"
           "      <BUTTONS>\n"
           "        <BUTTON1><X>100</X><Y>100</Y><WIDTH>120</WIDTH><HEIGHT>50</HEIGHT><ENABLETEXT>True</ENABLETEXT>"
           "<ICONX>110</ICONX><ICONY>105</ICONY><ICONWIDTH>32</ICONWIDTH><ICONHEIGHT>32</ICONHEIGHT></BUTTON1>\n"
           "        <BUTTON2><X>300</X><Y>100</Y><WIDTH>120</WIDTH><HEIGHT>50</HEIGHT></BUTTON2>\n"
           "      </BUTTONS>\n"
           "      <LABELS>\n"
           "        <MAINTITLE><X>300</X><Y>20</Y><WIDTH>200</WIDTH><HEIGHT>30</HEIGHT></MAINTITLE>\n"
           "      </LABELS>\n"
           "      <PICTUREBOXES>\n"
           "        <PICTURE1><ICONX>700</ICONX><ICONY>10</ICONY><X>700</X><Y>10</Y><WIDTH>24</WIDTH><HEIGHT>24</HEIGHT></PICTURE1>\n"
           "      </PICTUREBOXES>\n"
           "      <MENU>\n"
           "        <X>0</X><Y>400</Y><WIDTH>800</WIDTH><HEIGHT>80</HEIGHT>\n"
           "        <BUTTONS>\n"
           "          <BUTTON1><X>10</X><Y>5</Y><WIDTH>100</WIDTH><HEIGHT>70</HEIGHT></BUTTON1>\n"
           "        </BUTTONS>\n"
           "      </MENU>\n"
           "    </MAIN>\n"
           "    <RADIO>\n"
           "      <WIDTH>0800</WIDTH>\n"
           "      <HEIGHT>480</HEIGHT>\n"
           "      <BUTTONS>\n"
           "        <PRESET1><X>20</X><Y>30</Y><WIDTH>60</WIDTH><HEIGHT>40</HEIGHT></PRESET1>\n"
           "      </BUTTONS>\n"
           "    </RADIO>\n"
           "  </SCREENS>\n"
           "  <DIALOGS>\n"
           "    <EXIT>\n"
           "      <WIDTH>400</WIDTH>\n"
           "      <HEIGHT>240</HEIGHT>\n"
           "      <BUTTONS><YES><X>10</X><Y>10</Y><WIDTH>80</WIDTH><HEIGHT>40</HEIGHT></YES></BUTTONS>\n"
           "    </EXIT>\n"
           "  </DIALOGS>\n"
           "</SKIN>\n";
}

QString CopySampleSkin(const QTemporaryDir &dir)
{
    const QString source = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample");
    if (!QFileInfo::exists(source + QStringLiteral("/skin.xml")))
        return {};
    // Walks all subfolders and keeps each file's path relative to the sample. QFile::copy neither
    // creates folders nor overwrites, hence the mkpath before it and the need for an empty target.
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = dir.path() + QLatin1Char('/') + QDir(source).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    return dir.path() + QStringLiteral("/skin.xml");
}

QByteArray WindowsStyleSkin(const QByteArray &skinXml)
{
    const QString text = QString::fromUtf8(skinXml);
    // An element whose children are all one-line values goes on one line.
    static const QRegularExpression valuesOnly(QStringLiteral(
        "(<([A-Z0-9]+)>)((?:\\s*<([A-Z0-9]+)>[^<]*</\\4>)+)\\s*(</\\2>)"));
    // Used only inside an element matched above, so "<A>\\n  <X>1</X>\\n</A>" becomes
    // "<A><X>1</X></A>" while the line breaks elsewhere stay.
    static const QRegularExpression gaps(QStringLiteral(">\\s+<"));
    QString joined;
    // End of the last match: the text between two matches, and after the final one, is copied
    // unchanged.
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : valuesOnly.globalMatch(text)) {
        joined += text.mid(from, match.capturedStart() - from);
        joined += match.captured().replace(gaps, QStringLiteral("><"));
        from = match.capturedEnd();
    }
    joined += text.mid(from);
    // Expects bare LF in the input, as text with CR LF would get a second CR. The declaration is
    // put in front afterwards because it brings its own CR LF.
    joined.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    joined.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"));
    QStringEncoder encoder("windows-1252");
    return encoder.encode(joined);
}

QByteArray FileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works on its own copy of the bytes and returns an empty array when the element or the value is
// not found. It takes the first tag called name after the element's opening tag, so path must lead
// right down to the owner: with SCREENS_MAIN, the first X is that of LOGO.
QByteArray WithValue(QByteArray bytes, const QString &path, const QByteArray &name, const QByteArray &value)
{
    qsizetype at = 0;
    // Each piece is searched from where the one before was found, so BUTTON1 under MENU is not
    // mistaken for the earlier one. Once a piece is missing, at stays -1 through the rest.
    for (const QString &piece : path.split('_'))
        at = bytes.indexOf("<" + piece.toUtf8() + ">", at);
    const QByteArray open = "<" + name + ">";
    // A miss gives -1 plus the length of the tag, one less than the length, which the check below
    // recognises.
    const qsizetype start = bytes.indexOf(open, at) + open.size();
    const qsizetype end = bytes.indexOf("</" + name + ">", start);
    if (at < 0 || start < open.size() || end < 0)
        return {};
    return bytes.replace(start, end - start, value);
}
