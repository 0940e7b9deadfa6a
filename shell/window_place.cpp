#include "shell/window_place.h"

#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace mensora {
namespace {

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return qint64(common.width()) * common.height();
}

// Where a window whose frame would be `frame` goes, among the screens'
// available `areas`, the primary's first.
QPoint placeOnScreens(const QRect& frame, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return frame.topLeft();
    QRegion outside(frame);
    for (const QRect& area : areas)
        outside -= area;
    if (outside.isEmpty())
        return frame.topLeft();

    QRect area = areas.front();
    qint64 most = 0;
    for (const QRect& each : areas) {
        if (const qint64 shared = overlap(frame, each); shared > most) {
            most = shared;
            area = each;
        }
    }
    if (frame.width() > area.width() || frame.height() > area.height())
        return area.topLeft();
    return {std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1),
            std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1)};
}

// The available areas of the screens, the primary's first.
QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    }
    return areas;
}

} // namespace

void placeWindow(QWidget* window, QPoint frameTopLeft)
{
    // Made now, so that a frame the platform knows before showing counts.
    window->winId();
    // A stored place may be anywhere in 32 bits. That far out it is off
    // every screen all the same, and the frame's far corner must not
    // overflow.
    constexpr int farOut = 1 << 24;
    const QPoint bounded(std::clamp(frameTopLeft.x(), -farOut, farOut), std::clamp(frameTopLeft.y(), -farOut, farOut));
    const QPoint place = placeOnScreens(QRect(bounded, window->frameGeometry().size()), availableScreenAreas());
    if (window->isVisible()) {
        // A shown window's position is its frame's.
        if (place != window->frameGeometry().topLeft())
            window->move(place);
        return;
    }
    // Before its first showing Qt would put the inner area at the point;
    // asked for the frame's position, the window manager puts the frame
    // there.
    window->move(place);
    window->windowHandle()->setFramePosition(place);
}

QRect placeBeside(const QRect& main, QSize size, QSize minimum, const QRect& area, int gap)
{
    const int roomRight = area.right() - main.right() - gap;
    const int roomLeft = main.left() - area.left() - gap;
    const bool right = roomRight >= roomLeft;
    const int room = std::max(right ? roomRight : roomLeft, 0);
    const int width = std::min({size.width(), std::max(room, minimum.width()), area.width()});
    const int height = std::min(size.height(), area.height());
    const int left = right ? std::min(main.right() + 1 + gap, area.right() + 1 - width)
                           : std::max(main.left() - gap - width, area.left());
    const int top = std::clamp(main.top(), area.top(), area.bottom() + 1 - height);
    return {left, top, width, height};
}

} // namespace mensora
