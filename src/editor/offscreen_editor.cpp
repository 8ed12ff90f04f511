#include "offscreen_editor.h"

#include "editor/screen_loader.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/tcs_mixer_row.h"
#include "objects/work_area.h"
#include "support/decoded_image.h"

#include <QCoreApplication>
#include <QPixmap>

namespace {

QStringList pathsOf(const QVector<CatalogueEntry> &entries)
{
    QStringList paths;
    for (const CatalogueEntry &entry : entries)
        paths.append(entry.path);
    return paths;
}

QString captionOf(QWidget *object)
{
    QString text;
    if (auto *button = qobject_cast<TCSButton *>(object))
        text = button->textEnable() ? button->buttonText() : QString();
    else if (auto *label = qobject_cast<TCSLabel2 *>(object))
        text = label->textEnable() ? label->labelText() : QString();
    // One object a line, one field a column.
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString pathOf(QWidget *object)
{
    if (auto *panel = qobject_cast<TCSPanel *>(object))
        return panel->XPath;
    if (auto *picture = qobject_cast<TCSIcon *>(object))
        return picture->XPath;
    return {};
}

void append(QList<ScreenObject> &list, QWidget *object, const TWorkArea &workArea)
{
    list.append({object->objectName(), QString::fromLatin1(object->metaObject()->className()), pathOf(object),
                 captionOf(object), object->geometry(),
                 QRect(object->mapTo(&workArea, QPoint(0, 0)), object->size())});
}

} // namespace

OffscreenEditor::OffscreenEditor(const ObjectFilters &filters)
    : m_link(filters)
    , m_workArea(std::make_unique<TWorkArea>())
{
    m_session.setToolWindowLink(&m_link);
    // Never put on a screen, but laid out and painted as if it were.
    m_workArea->setAttribute(Qt::WA_DontShowOnScreen);
    m_workArea->show();
}

OffscreenEditor::~OffscreenEditor()
{
    // The objects go first: closing a work area that still holds them would
    // send every one of its widgets a hide first.
    m_workArea->clearObjects();
}

void OffscreenEditor::openCopy(const SkinDocument &document, const QString &skinFile, const QString &skinFolder)
{
    m_session.TempXML.copyFrom(document);
    m_session.state.currentSkinFile = skinFile;
    m_session.state.currentSkinFolder = skinFolder;
}

void OffscreenEditor::show(const CatalogueEntry &entry)
{
    const QString file = m_session.imageFileOf(entry);
    const DecodedImage decoded = file.isEmpty() ? DecodedImage() : DecodedImage::read(file);
    const QImage &picture = decoded.image;
    m_backgroundFailure = file.isEmpty() || decoded.failure.isEmpty()
                              ? QString()
                              : QStringLiteral("%1 cannot be decoded: %2")
                                    .arg(ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile, decoded.failure);
    m_session.shown.picture = picture;
    m_session.shown.key = entry.key;
    m_session.shown.sectionPath = entry.path;
    m_session.state.currentThumbnail = entry.key;
    m_workArea->Image->setPicture(QPixmap::fromImage(picture));
    if (!picture.isNull()) {
        m_workArea->Image->resize(picture.size());
        m_workArea->resize(picture.size());
    }

    const bool screen = entry.key.startsWith(QLatin1String("Screen_"));
    const auto &list = screen ? m_session.catalogue.screens() : m_session.catalogue.dialogs();
    {
        ScreenLoader loader(m_session, *m_workArea, {});
        loader.LoadScreen(entry.path, pathsOf(list));
        if (entry.key == QLatin1String("Screen_0"))
            loader.LoadMainMenu(QStringLiteral("Menu_"), TCSMenu::Buttons::Now);
    }
    m_session.state.currentObject = nullptr;
    // The editor's event loop delivers what building the objects posted; here
    // no loop runs, and every object destroyed with events still queued would
    // search the whole queue: quadratic in the number of objects. The paint
    // the load asked for is dropped: nothing here is on a screen, and
    // render() paints the objects afresh.
    QCoreApplication::removePostedEvents(m_workArea.get(), QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents();
}

QList<ScreenObject> OffscreenEditor::objects() const
{
    QList<ScreenObject> list;
    for (QWidget *object : m_workArea->objects()) {
        append(list, object, *m_workArea);
        if (auto *row = qobject_cast<TCSMixerRow *>(object)) {
            append(list, row->prototype(), *m_workArea);
            for (TCSPanel *copy : row->copies())
                append(list, copy, *m_workArea);
        } else if (auto *strip = qobject_cast<TCSMenu *>(object)) {
            for (TCSButton *button : strip->buttons())
                append(list, button, *m_workArea);
        }
    }
    return list;
}

QImage OffscreenEditor::render(Look look) const
{
    const QImage &background = m_session.shown.picture;
    if (background.isNull())
        return {};
    const bool previewBefore = m_workArea->devicePreview();
    m_workArea->setDevicePreview(look == Look::Device);
    QImage image = m_workArea->grab(QRect(QPoint(0, 0), background.size())).toImage();
    m_workArea->setDevicePreview(previewBefore);
    return image;
}
