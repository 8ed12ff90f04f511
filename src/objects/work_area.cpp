#include "work_area.h"

#include "objects/frame_hider.h"
#include "objects/tab_order_list.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_panel.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

TWorkArea::TWorkArea(QWidget *parent)
    : QWidget(parent)
{
    setFont(defaultFont());
    setMouseTracking(true);

    // The hidden text buffer is the first windowed child, so the skin panels'
    // tab positions start at 1.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    TabOrderList::of(this)->append(Memo1);

    Image = new TCSIcon(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAutoSize(true);
    Image->setEnabled(false);
    Image->move(0, 0);
    Image->resize(0, 0);
    Image->lower();
}

TWorkArea::~TWorkArea() = default;

void TWorkArea::setDevicePreview(bool on)
{
    if (on == devicePreview())
        return;
    m_frameHider = on ? std::make_unique<FrameHider>(this) : nullptr;
    update();
}

QFont TWorkArea::defaultFont()
{
    QFont font(QStringLiteral("Century Gothic"));
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}

QList<QWidget *> TWorkArea::objects() const
{
    QList<QWidget *> found;
    found.reserve(qsizetype(m_children.size()));
    for (const QPointer<QObject> &child : m_children) {
        auto *widget = qobject_cast<QWidget *>(child.data());
        if (!widget || widget == Image || widget->parent() != this)
            continue;
        if (qobject_cast<TCSPanel *>(widget) || qobject_cast<TCSIcon *>(widget))
            found.append(widget);
    }
    return found;
}

void TWorkArea::clearObjects()
{
    const QList<QWidget *> found = objects();
    TabOrderList::of(this)->removeAll(found);
    // Qt looks for a deleted child among its parent's children from the
    // first and drops the first one without moving the others: the oldest
    // first, a clear of thousands of objects searches nothing.
    for (QWidget *object : found)
        delete object;
}

bool TWorkArea::event(QEvent *event)
{
    // Children are noted as they arrive; their kind is only known once they
    // are fully built, so objects() sorts them out when asked.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (!m_arrivalOf.contains(child))
            m_arrivalOf.insert(child, m_children.insert(m_children.end(), child));
    } else if (event->type() == QEvent::ChildRemoved) {
        if (const auto arrival = m_arrivalOf.constFind(static_cast<QChildEvent *>(event)->child());
            arrival != m_arrivalOf.cend()) {
            m_children.erase(*arrival);
            m_arrivalOf.erase(arrival);
        }
    }
    return QWidget::event(event);
}

void TWorkArea::mousePressEvent(QMouseEvent *event)
{
    m_input.press(WorkAreaInput::fromMouseEvent(*event));
}

void TWorkArea::mouseMoveEvent(QMouseEvent *event)
{
    m_input.move(WorkAreaInput::fromMouseEvent(*event));
}

void TWorkArea::mouseReleaseEvent(QMouseEvent *event)
{
    m_input.release(WorkAreaInput::fromMouseEvent(*event));
}
