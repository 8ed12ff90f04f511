#include "main_window_layout.h"

#include <QStatusBar>

#include "editor/canvas_panel.h"
#include "editor/dock_site.h"
#include "editor/editor_state.h"
#include "editor/tool_window_docking.h"
#include "objects/work_area.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

namespace {

// Designed bounds of the window and its controls.
constexpr QPoint kWindowPosition(91, 0);
constexpr QSize kInitialClientSize(857, 429);
constexpr QRect kImagePanelBounds(1, 2, 848, 422);
constexpr QSize kImagePanelMinimum(848, 400);
constexpr QRect kDockPanel1Bounds(847, 0, 0, 424);
constexpr int kDockPanel1MinimumHeight = 424;
constexpr QRect kDockPanel2Bounds(0, 408, 853, 0);
constexpr int kDockPanel2MinimumWidth = 853;

} // namespace

MainWindowLayout::MainWindowLayout(QMainWindow &window, TWorkArea &workArea, CanvasPanel &panel, EditorState &state)
    : QObject(&window)
    , m_window(window)
    , m_workArea(workArea)
    , m_panel(panel)
    , m_state(state)
    , m_client(new QWidget(&window))
    , m_docking(std::make_unique<ToolWindowDocking>(window, *this))
{
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->installEventFilter(this);
    m_window.installEventFilter(this);

    m_panel.setParent(m_client);
    m_panel.setMinimumSize(kImagePanelMinimum);
    m_panel.setGeometry(kImagePanelBounds);
    m_workArea.setMinimumSize(kImagePanelMinimum);
    m_workArea.resize(kImagePanelBounds.size());

    DockPanel1 = new DockSite(QStringLiteral("DockPanel1"), m_client);
    DockPanel1->setMinimumHeight(kDockPanel1MinimumHeight);
    DockPanel1->setGeometry(kDockPanel1Bounds);
    DockPanel1->setBackgroundRole(QPalette::Mid);
    DockPanel1->setAutoFillBackground(true);
    DockPanel2 = new DockSite(QStringLiteral("DockPanel2"), m_client);
    DockPanel2->setMinimumWidth(kDockPanel2MinimumWidth);
    DockPanel2->setGeometry(kDockPanel2Bounds);

    // The client area has no size of its own: the window's fixed size gives
    // it its size, and while a tool window is dragged over an edge the dock
    // manager can narrow it to show where the window would dock.
    m_window.setCentralWidget(m_client);
    setClientSize(kInitialClientSize);

    m_window.move(kWindowPosition);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() > 1)
        m_window.move(screens.last()->geometry().left(), m_window.y());
}

MainWindowLayout::~MainWindowLayout() = default;

void MainWindowLayout::setToolWindows(QDockWidget *objectBar, QDockWidget *navigationBar)
{
    m_objectBar = objectBar;
    m_navigationBar = navigationBar;
    m_docking->attach(objectBar);
    m_docking->attach(navigationBar);
}

bool MainWindowLayout::docked1() const
{
    return DockPanel1->dockedWindow() != nullptr;
}

bool MainWindowLayout::docked2() const
{
    return DockPanel2->dockedWindow() != nullptr;
}

int MainWindowLayout::W() const
{
    return m_panel.width();
}

int MainWindowLayout::H() const
{
    return m_panel.height();
}

QSize MainWindowLayout::clientSize() const
{
    return m_clientSize;
}

void MainWindowLayout::setClientSize(QSize size)
{
    m_clientSize = size;
    applyClientSize();
}

int MainWindowLayout::menuBarHeight(int width) const
{
    const QWidget *menu = m_window.menuWidget();
    if (!menu || menu->isHidden())
        return 0;
    const int height = menu->heightForWidth(width);
    return height >= 0 ? height : menu->sizeHint().height();
}

int MainWindowLayout::statusBarHeight() const
{
    const auto *bar = m_window.findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

int MainWindowLayout::outerWidth() const
{
    return m_clientSize.width() + m_window.frameGeometry().width() - m_window.width();
}

void MainWindowLayout::setOuterWidth(int width)
{
    setClientWidth(width - (outerWidth() - m_clientSize.width()));
}

void MainWindowLayout::setClientWidth(int width)
{
    m_clientSize.setWidth(width);
}

void MainWindowLayout::setClientHeight(int height)
{
    m_clientSize.setHeight(height);
}

void MainWindowLayout::applyClientSize()
{
    // The recorded sizes can ask for less than is on show (a navigation
    // window narrower than a wide image, a frame border taken off an outer
    // width, a site pushed below the work area's bottom): the client area
    // always shows the whole work area and every docked window.
    QRect shown = m_panel.geometry();
    for (const DockSite *site : {DockPanel1, DockPanel2}) {
        if (site->dockedWindow() && !site->geometry().isEmpty())
            shown |= site->geometry();
    }
    m_clientSize = m_clientSize.expandedTo(QSize(shown.right() + 1, shown.bottom() + 1));
    // A fixed single border: the user cannot resize the window.
    m_window.setFixedSize(m_clientSize.width(),
                          m_clientSize.height() + menuBarHeight(m_clientSize.width()) + statusBarHeight());
    // Lay the client area out now, not when the window next handles events.
    m_window.layout()->invalidate();
    m_window.layout()->activate();
}

void MainWindowLayout::setLeft(QWidget *control, int left)
{
    control->move(left, control->y());
}

void MainWindowLayout::setTop(QWidget *control, int top)
{
    control->move(control->x(), top);
}

void MainWindowLayout::setWidth(QWidget *control, int width)
{
    control->resize(width, control->height());
}

void MainWindowLayout::setHeight(QWidget *control, int height)
{
    control->resize(control->width(), height);
}

void MainWindowLayout::SkinOpened(QSize imageSize)
{
    // The arithmetic below puts the sites at the work area's right and
    // bottom edges, so the work area starts at the client's corner; left at
    // its designed offset it would hide the image's last column and rows.
    m_workArea.resize(imageSize.expandedTo(m_workArea.minimumSize()));
    m_panel.setGeometry(QRect(QPoint(0, 0), m_panel.sizeFor(roomForPanel()).expandedTo(m_panel.minimumSize())));

    setClientHeight(docked2() ? H() + DockPanel2->height() : H());
    if (!docked1() && !docked2()) {
        setLeft(DockPanel1, W());
        setTop(DockPanel2, m_clientSize.height());
        setClientWidth(W());
        setWidth(DockPanel2, m_clientSize.width());
    } else if (docked1()) {
        // A docked window stays at the right of the work area, whose width
        // changes with the image; left where it was it would cover the image.
        setLeft(DockPanel1, W());
        setOuterWidth(W() + DockPanel1->width());
    }
    if (docked2()) {
        setOuterWidth(DockPanel2->width());
        setTop(DockPanel2, H());
    }
    applyClientSize();
    keepOnDesktop();

    // Floating tool windows follow the client area's right edge and the
    // window's bottom edge, below the status bar, which stays in sight.
    const QPoint client = m_client->mapToGlobal(QPoint(0, 0));
    if (!docked1() && m_objectBar)
        m_objectBar->move(client.x() + m_clientSize.width(), m_objectBar->y());
    const int bottomFrame = m_window.frameGeometry().bottom() - m_window.geometry().bottom();
    if (!docked2() && m_navigationBar)
        m_navigationBar->move(m_navigationBar->x(),
                              client.y() + m_clientSize.height() + statusBarHeight() + bottomFrame);
}

void MainWindowLayout::keepOnDesktop()
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    const QRect frame = m_window.frameGeometry();
    // A window grown past the desktop's right or bottom edge moves back in,
    // never past the left or top edge.
    const auto shift = [](int near, int far, int desktopNear, int desktopFar) {
        return far > desktopFar ? std::max(desktopNear - near, desktopFar - far) : 0;
    };
    const QPoint by(shift(frame.left(), frame.right(), desktop.left(), desktop.right()),
                    shift(frame.top(), frame.bottom(), desktop.top(), desktop.bottom()));
    if (!by.isNull())
        m_window.move(m_window.pos() + by);
}

void MainWindowLayout::ZoomChanged()
{
    SkinOpened(m_workArea.size());
}

QSize MainWindowLayout::roomForPanel() const
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return QSize(INT_MAX / 2, INT_MAX / 2);
    const QSize desktop = screen->availableGeometry().size();
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    int width = desktop.width() - frame.width();
    int height = desktop.height() - frame.height() - menuBarHeight(m_clientSize.width()) - statusBarHeight();
    if (docked1())
        width -= DockPanel1->width();
    if (docked2())
        height -= DockPanel2->height();
    return QSize(width, height).expandedTo(m_panel.minimumSize());
}

void MainWindowLayout::GrowToScreen(QSize screen)
{
    const QSize grown = screen.expandedTo(m_workArea.size());
    if (grown != m_workArea.size())
        SkinOpened(grown);
}

void MainWindowLayout::FormResize(const DockSite *sender)
{
    if (sender == DockPanel1) {
        setClientWidth(W() + m_state.objectBarDockWidth);
        if (!docked2() && m_clientSize.height() >= H())
            setClientHeight(DockPanel1->height());
    } else {
        if (docked2())
            setClientHeight(H() + DockPanel2->height());
        if (docked1() && m_clientSize.height() < DockPanel1->height()) {
            setClientHeight(DockPanel1->height() + DockPanel2->height());
            setTop(DockPanel2, DockPanel1->height());
        }
    }
    applyClientSize();
}

bool MainWindowLayout::DockPanel1DockOver(const QWidget *window) const
{
    return window && window == m_objectBar;
}

bool MainWindowLayout::DockPanel2DockOver(const QWidget *window) const
{
    return window && window == m_navigationBar;
}

bool MainWindowLayout::DockPanel1DockDrop(QDockWidget *window)
{
    if (!DockPanel1DockOver(window))
        return false;
    setWidth(DockPanel1, m_state.objectBarDockWidth);
    setHeight(DockPanel1, H() < DockPanel1->height() ? m_state.objectBarDockHeight : H());
    setLeft(DockPanel1, W());
    setTop(DockPanel2, DockPanel1->height());
    DockPanel1->take(window);
    FormResize(DockPanel1);
    return true;
}

bool MainWindowLayout::DockPanel2DockDrop(QDockWidget *window)
{
    if (!DockPanel2DockOver(window))
        return false;
    // The navigation window docks below whichever is taller.
    setTop(DockPanel2, DockPanel1->height() < H() ? H() : DockPanel1->height());
    setHeight(DockPanel2, m_state.navigationBarDockHeight);
    setWidth(DockPanel2, m_state.navigationBarDockWidth);
    if (!docked1()) {
        setLeft(DockPanel1, DockPanel2->width());
        setClientWidth(m_state.navigationBarDockWidth);
    }
    DockPanel2->take(window);
    FormResize(DockPanel2);
    return true;
}

void MainWindowLayout::DockPanel1UnDock()
{
    setWidth(DockPanel1, 0);
    setLeft(DockPanel1, W());
    if (docked2()) {
        setLeft(DockPanel1, DockPanel2->width());
        return;
    }
    setClientWidth(W() + 1);
    setLeft(DockPanel1, outerWidth());
    applyClientSize();
}

void MainWindowLayout::DockPanel2UnDock()
{
    setHeight(DockPanel2, 0);
    if (!docked1()) {
        setClientWidth(W() + 1);
        setLeft(DockPanel1, m_clientSize.width());
        setWidth(DockPanel2, m_clientSize.width());
    }
    setTop(DockPanel2, H());
    FormResize(DockPanel2);
}

bool MainWindowLayout::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the window's own surface brings it to the front.
    if (watched == m_client && event->type() == QEvent::MouseButtonPress) {
        m_window.raise();
        m_window.activateWindow();
    }
    // The menu bar is built after the layout; its height is known by the
    // time the window is shown.
    if (watched == &m_window && event->type() == QEvent::Show)
        applyClientSize();
    return QObject::eventFilter(watched, event);
}
