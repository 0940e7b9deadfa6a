#pragma once

#include <QPoint>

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

} // namespace mensora
