#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace mensora {

// Where a window's frame goes when `frame` is the place asked for. The
// place stands while every part of it lies on some screen's available area
// (`areas`, the primary screen's first). Otherwise the window moves inside
// the area it overlaps most, or the primary one if it overlaps none; a
// window larger than that area keeps its top-left corner at the area's.
QPoint placeOnScreens(const QRect& frame, const QList<QRect>& areas);

// The available areas of the screens the program sees, the primary first.
QList<QRect> availableScreenAreas();

// Puts the frame's top-left corner of the top-level `window` at
// `frameTopLeft`, or where placeOnScreens moves it. Before the window is
// first shown the frame is not yet known: the window system is asked to
// place the frame, not the inner area, at that point.
void placeWindow(QWidget* window, QPoint frameTopLeft);

} // namespace mensora
