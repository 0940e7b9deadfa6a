#pragma once

namespace mensora {

// Publishes the page controls whose Qt classes would show a screen reader
// the wrong kind of control: shape list items as radio buttons (they are
// never auto-exclusive, so Qt would call them check boxes) and pictures as
// images (Qt would call a plain widget a filler, which readers skip).
// Safe to call more than once.
void installAccessibleControls();

} // namespace mensora
