#pragma once

#include "document/skin_document.h"
#include "objects/mouse_reporting_widget.h"
#include "objects/object_dialogs.h"
#include "objects/written_values.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <pugixml.hpp>

class TabOrderList;

// Base of the skin objects that are panels on the work area (buttons, text
// labels, the menu strip, the mixer rows). It binds the panel to one element
// of a skin document by element path, reads and writes the element's
// geometry, and handles the mouse: a press selects (the editor hears of it
// through OnMouseDown), a left drag moves the panel inside its parent, a left
// drag with Shift resizes it.
class TCSPanel : public MouseReportingWidget
{
    Q_OBJECT
    Q_PROPERTY(QString XPath MEMBER XPath)
    Q_PROPERTY(SkinDocument *XMLDoc MEMBER XMLDoc)
    Q_PROPERTY(QString Test MEMBER Test)
    Q_PROPERTY(QString Hint MEMBER Hint)
    Q_PROPERTY(QString HelpKeyWord MEMBER HelpKeyWord)
    Q_PROPERTY(QString MapName MEMBER MapName)
    Q_PROPERTY(bool MouseBLeft MEMBER MouseBLeft)
    Q_PROPERTY(bool MouseBRight MEMBER MouseBRight)
    Q_PROPERTY(QColor SecondColor MEMBER SecondColor)
    Q_PROPERTY(QColor Color MEMBER Color)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)

public:
    explicit TCSPanel(QWidget *parent = nullptr);
    ~TCSPanel() override;

    QString XPath;                // element path of the object's element
    pugi::xml_node Node;          // the element, looked up again by every write
    SkinDocument *XMLDoc = nullptr; // the document the object edits; none until bound
    QString Test;
    QString Hint;                 // display name for the properties page
    QString HelpKeyWord;          // a copy of the element path
    QString MapName;
    bool MouseBLeft = false;      // a left press on the object is in progress
    bool MouseBRight = false;     // a right press on the object is in progress
    QColor SecondColor = Qt::black;
    QColor Color;                 // the panel's colour; panels draw nothing of their own

    // Makes the element at `path` of `document` the one the panel reads and
    // writes.
    void bindToElement(SkinDocument &document, const QString &path);

    // X, Y, WIDTH, HEIGHT into left, top, width and height; nothing while the
    // panel is unbound or its document is empty. Malformed values throw SkinError.
    void ReadGeometry();
    // The same from `element`, the element at XPath that the caller has
    // already looked up (a screen load resolves each path once).
    void ReadGeometry(pugi::xml_node element);
    // Left, top, width and height into X, Y, WIDTH, HEIGHT, those that changed
    // since the panel last read or wrote them, creating the missing elements;
    // nothing while the document is empty.
    virtual void WriteGeometry();

    // The values as they stand now are what the element holds: a later write
    // stores only what changed from them. Reads and presses call it.
    virtual void rememberElementValues();
    // Stores in the element what changed of everything the panel writes.
    void writeChangedValues();
    // The same for what a move, resize or arrange changes, and only that:
    // the box and what moves with it. With a thousand objects aligned at
    // once, the texts of their fonts and colours are most of the work.
    void rememberPlacement();
    void writeChangedPlacement();

    // Position in the parent's tab order (see TabOrderList); -1 without one.
    int tabOrder() const;
    // Moves the panel to `index`, clamped into the parent's list.
    void setTabOrder(int index);

    void pointerPress(const PointerEvent &event) override;
    void pointerMove(const PointerEvent &event) override;
    void pointerRelease(const PointerEvent &event) override;

    // True when the panel is bound to a document that holds a parsed skin.
    bool hasDocument() const;
    // Looks the element up again and stores it in Node, creating it when the
    // document lacks it: for writing.
    pugi::xml_node resolveNode();
    // The element as the document has it, null when it has none: for
    // reading, which never adds to the document.
    pugi::xml_node existingNode() const;

protected:
    // The base mouse handling, shared by the descendants. `area` is the
    // cursor's position in the work area's pixels.
    void panelPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area);
    void panelMove(Qt::KeyboardModifiers modifiers, QPoint area);
    void panelRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area);

    bool event(QEvent *event) override;

    // Everything the panel stores in its element, in the order it stores it.
    virtual ElementValues elementValues() const;
    // What of it a move, resize or arrange can change (all of it unless a
    // kind says less).
    virtual ElementValues placementValues() const;
    // Stores in the element those of `values` that changed.
    void writeChanged(const ElementValues &values);
    ElementValues geometryValues() const;

    // Runs a command that may meet a malformed value and reports the failure
    // instead of letting it escape an event handler.
    template <typename Command>
    void guarded(Command &&command);

    QPoint m_anchor; // the cursor in the work area at the last applied move step
    WrittenValues m_written;

private:
    void joinParentTabOrder();

    QPointer<TabOrderList> m_tabList;
};

template <typename Command>
void TCSPanel::guarded(Command &&command)
{
    try {
        command();
    } catch (const std::exception &error) {
        ObjectDialogs::reportError(this, QString::fromStdString(error.what()));
    }
}
