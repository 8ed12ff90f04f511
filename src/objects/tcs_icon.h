#pragma once

#include "document/skin_document.h"
#include "objects/mouse_reporting_widget.h"
#include "objects/written_values.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <pugixml.hpp>

// A picture on the work area: the logo and the home screen's picture boxes
// standing alone, or a child of a button (its icon and face) or of the menu
// strip (its background). The picture is drawn at its natural size from the
// top-left corner, clipped to the control.
class TCSIcon : public MouseReportingWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Hint MEMBER Hint)
    Q_PROPERTY(QString HelpKeyWord MEMBER HelpKeyWord)
    Q_PROPERTY(QString XPath MEMBER XPath)
    Q_PROPERTY(bool MouseBLeft MEMBER MouseBLeft)
    Q_PROPERTY(bool MouseBRight MEMBER MouseBRight)
    Q_PROPERTY(SkinDocument *XMLDoc MEMBER XMLDoc)
    Q_PROPERTY(bool IsImage MEMBER IsImage)
    Q_PROPERTY(bool IsIcon MEMBER IsIcon)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)

public:
    explicit TCSIcon(QWidget *parent = nullptr);

    void pointerPress(const PointerEvent &event) override;
    void pointerMove(const PointerEvent &event) override;
    void pointerRelease(const PointerEvent &event) override;
    ~TCSIcon() override;

    QString Hint;
    QString HelpKeyWord;
    QString XPath;
    bool MouseBLeft = false;
    bool MouseBRight = false;
    pugi::xml_node Node;
    SkinDocument *XMLDoc = nullptr; // the document the picture edits; none until bound
    bool IsImage = false;           // writes its geometry when a left press is released
    bool IsIcon = false;            // shown and hidden by the icon filter

    // As the panel's: the element the picture reads and writes.
    void bindToElement(SkinDocument &document, const QString &path);

    // As the panels' geometry readers and writers; nothing without a
    // document or with an empty one.
    void ReadGeometry();
    // From `element`, the element at XPath the caller has already looked up.
    void ReadGeometry(pugi::xml_node element);
    // Writes what changed of X, Y, WIDTH and HEIGHT since the picture last
    // read or wrote them.
    void WriteGeometry();
    // The geometry as it stands now is what the element holds.
    void rememberElementValues();

    QPixmap picture() const { return m_picture; }
    // With auto-size on, the control takes the picture's size.
    void setPicture(const QPixmap &picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // Resizes, except that an auto-sizing picture keeps its picture's size
    // (visible or not).
    void setBoxSize(QSize size);

    // Loads a picture file. A file that cannot be decoded leaves the old
    // picture and returns false with a message naming the file.
    bool loadPicture(const QString &fileName, QString *error);
    // Loads a skin-relative file ("phoneicons\headset.png") found whatever
    // its letter case; false (and no change) when there is no such file or it
    // cannot be decoded.
    bool loadSkinPicture(const QString &skinFolder, const QString &relative);
    // The file the picture was last loaded from, so that a change on disk can
    // be shown; empty until a file was loaded.
    QString pictureFile() const { return m_pictureFile; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool hasDocument() const;
    void updateOpacity();

    QPixmap m_picture;
    WrittenValues m_written;
    QString m_pictureFile;
    bool m_autoSize = false;
    QPoint m_anchor;
};
