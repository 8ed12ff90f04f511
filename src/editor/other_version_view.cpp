/*
 * Shows another version's picture against the live work area: blended over it, as a difference, as
 * outlines of its objects, or in a separate window beside it. The setters for the picture and the
 * mode lead to refresh, which prepares the difference and decides which of the two widgets is
 * visible; paintEvent then draws the overlay.
 */
#include "other_version_view.h"

#include "objects/work_area.h"

#include <QPainter>

OtherVersionView::OtherVersionView(TWorkArea &workArea)
    : QWidget(&workArea)
    , m_workArea(workArea)
    , m_side(new QLabel(nullptr, Qt::Tool))
{
    setObjectName(QStringLiteral("OtherVersionView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_side->setObjectName(QStringLiteral("OtherVersionBeside"));
    m_side->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden explicitly, or Qt would show this child together with the work area.
    hide();
}

OtherVersionView::~OtherVersionView()
{
    delete m_side;
}

void OtherVersionView::setOther(const QImage &picture, const QList<QRect> &objects)
{
    m_other = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_objects = objects;
    refresh();
}

void OtherVersionView::setMode(Mode mode)
{
    m_mode = mode;
    refresh();
}

void OtherVersionView::setOpacity(double opacity)
{
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

QImage OtherVersionView::livePicture() const
{
    // The work area as it shows the working copy, without this view on it.
    const bool shown = isVisible();
    // grab() paints child widgets too, so this view has to be hidden or it would appear in its own
    // input.
    const_cast<OtherVersionView *>(this)->setVisible(false);
    const QSize size = m_other.isNull() ? m_workArea.size() : m_other.size();
    const QImage live = m_workArea.grab(QRect(QPoint(0, 0), size)).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    const_cast<OtherVersionView *>(this)->setVisible(shown);
    return live;
}

void OtherVersionView::refresh()
{
    // The difference is a snapshot: later edits show in it only after another refresh.
    m_difference = QImage();
    if (m_mode == Mode::Difference && !m_other.isNull()) {
        m_difference = livePicture();
        QPainter painter(&m_difference);
        // Equal pixels turn black and others show how far apart they are: 200 against 180 in a
        // channel gives 20.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.drawImage(0, 0, m_other);
    }
    if (m_mode == Mode::SideBySide && !m_other.isNull()) {
        m_side->setPixmap(QPixmap::fromImage(m_other));
        m_side->setWindowTitle(QStringLiteral("Other version"));
        m_side->resize(m_other.size());
        const QRect frame = m_workArea.window()->frameGeometry();
        // QRect::right() is the last column inside: a frame at x 100, 800 wide, ends at 899, so
        // the window starts at 900.
        m_side->move(frame.right() + 1, frame.top());
        m_side->show();
    } else {
        m_side->hide();
    }
    setGeometry(m_workArea.rect());
    setVisible(m_mode == Mode::OnionSkin || m_mode == Mode::Difference || m_mode == Mode::Outlines);
    // Child widgets added to the work area after this view are stacked above it until it is raised
    // again.
    raise();
    update();
}

QImage OtherVersionView::picture() const
{
    switch (m_mode) {
    case Mode::Off:
        return {};
    case Mode::SideBySide:
        return m_other;
    case Mode::Difference:
        return m_difference;
    case Mode::OnionSkin:
    case Mode::Outlines: {
        QImage picture = livePicture();
        QPainter painter(&picture);
        // Without the default flags, as drawing the window background would cover the live picture
        // just painted.
        const_cast<OtherVersionView *>(this)->render(&painter, QPoint(), QRegion(), RenderFlags());
        return picture;
    }
    }
    return {};
}

void OtherVersionView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (m_mode) {
    case Mode::OnionSkin:
        painter.setOpacity(m_opacity);
        painter.drawImage(0, 0, m_other);
        break;
    case Mode::Difference:
        painter.drawImage(0, 0, m_difference);
        break;
    case Mode::Outlines: {
        // One device pixel wide, whatever the screen's pixel ratio.
        QPen pen(QColor(255, 0, 255), 0, Qt::DashLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        // drawRect covers one pixel more than the given width and height; less one, a box at x 10,
        // 20 wide, is outlined on columns 10 to 29, inside its own bounds.
        for (const QRect &box : m_objects)
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        break;
    }
    case Mode::Off:
    case Mode::SideBySide:
        break;
    }
}
