#include "frame_hider.h"

#include "objects/tcs_shape.h"

#include <QCoreApplication>
#include <QEvent>

FrameHider::FrameHider(QWidget *container)
    : m_container(container)
{
    // Frames are children of children, made and destroyed with every screen
    // load and by the menu strip and mixer rows at any time: watching the
    // paint events of the whole application catches each of them without a
    // list to keep in step.
    QCoreApplication::instance()->installEventFilter(this);
}

FrameHider::~FrameHider()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FrameHider::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    const auto *frame = qobject_cast<const TCSShape *>(watched);
    return frame && m_container->isAncestorOf(frame);
}
