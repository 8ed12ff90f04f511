#include "zoom_levels.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array kLevels{25, 33, 50, 100, 200, 300, 400, 600, 800};
constexpr int kWheelNotch = 120;

} // namespace

double ZoomLevels::scale(int percent)
{
    return percent == 33 ? 1.0 / 3.0 : percent / 100.0;
}

int ZoomLevels::zoomedIn(int percent)
{
    for (int level : kLevels) {
        if (level > percent)
            return level;
    }
    return kLevels.back();
}

int ZoomLevels::zoomedOut(int percent)
{
    for (auto level = kLevels.rbegin(); level != kLevels.rend(); ++level) {
        if (*level < percent)
            return *level;
    }
    return kLevels.front();
}

QSize ZoomLevels::zoomedSize(QSize screen, int percent)
{
    const double factor = scale(percent);
    // A third of 3 pixels is one pixel, not a hair over it.
    const auto side = [factor](int pixels) { return int(std::ceil(pixels * factor - 1e-9)); };
    return {side(screen.width()), side(screen.height())};
}

int ZoomLevels::fitting(QSize screen, QSize room)
{
    for (auto level = kLevels.rbegin(); level != kLevels.rend(); ++level) {
        const QSize size = zoomedSize(screen, *level);
        if (size.width() <= room.width() && size.height() <= room.height())
            return *level;
    }
    return kLevels.front();
}

int WheelZoomSteps::add(int angleDelta)
{
    // A turn the other way starts afresh: half a notch one way does not
    // cancel a step the other way.
    if ((angleDelta > 0) != (m_pending > 0))
        m_pending = 0;
    m_pending += angleDelta;
    const int steps = m_pending / kWheelNotch;
    m_pending -= steps * kWheelNotch;
    return steps;
}
