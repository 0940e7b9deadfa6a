#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mensora {

// Puts the frame's top-left corner of the top-level `window` at
// `frameTopLeft`, as long as every part of the window then lies on some
// screen's available area. Otherwise the window moves inside the area it
// overlaps most, or the primary screen's if it overlaps none; a window
// larger than that area gets its top-left corner. Before the window is
// first shown its frame is not yet known: the window system is asked to put
// the frame, not the inner area, at the point.
void placeWindow(QWidget* window, QPoint frameTopLeft);

// Where a window whose frame would be `size` goes beside the frame `main`,
// within the screen's available `area`, `gap` apart: on the side of it with
// more room, top edges level. Where that room is short, the window is made
// narrower, down to `minimum`, and then overlaps as little as it can. It is
// never larger than the area.
QRect placeBeside(const QRect& main, QSize size, QSize minimum, const QRect& area, int gap);

} // namespace mensora
