#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A small skin folder written by a test: its skin.xml and background images
// of chosen sizes, spelled the way a Windows-authored skin spells them.
class FixtureSkin
{
public:
    explicit FixtureSkin(const QByteArray &skinXml);

    QString folder() const { return m_dir.path(); }
    QString skinFile() const { return m_dir.filePath(QStringLiteral("skin.xml")); }
    // Writes a flat-coloured PNG at `relative` ("Screens/main_off.png").
    void addImage(const QString &relative, QSize size);
    QByteArray skinText() const;

private:
    QTemporaryDir m_dir;
};

// A home screen and a radio screen with a few objects of every kind the
// loader builds there, and a dialog.
QByteArray HomeAndRadioSkin();

// Copies the bundled sample skin into `dir`; returns its skin.xml, or an
// empty string when the sample is not there.
QString CopySampleSkin(const QTemporaryDir &dir);

// The text of a skin written the way Windows tools write them: CR LF line
// ends, a declared windows-1252 encoding, and every object whose children
// are all values on one line.
QByteArray WindowsStyleSkin(const QByteArray &skinXml);

// The bytes of a file; empty when it cannot be read.
QByteArray FileBytes(const QString &fileName);

// `bytes` with the value of `name` inside the element at `path` set to
// `value`: the bytes a save may write after an edit of that one value.
QByteArray WithValue(QByteArray bytes, const QString &path, const QByteArray &name, const QByteArray &value);
