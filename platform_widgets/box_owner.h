#pragma once
// The window a box or dialog belongs to. A box shown without an owner stands
// on its own: it may open behind the program's window, and while the
// program's only visible window is not a primary one (the display, a window
// of the hidden editor's) the box is the one window Qt counts, so closing it
// looked like closing the program's last window.
class QWidget;

namespace platform {

// The owner of a box shown now: the modal window in front, else the active
// window, else a visible window of the program (not a popup, tooltip, tool
// palette or splash), else none.
QWidget* BoxOwner();

}  // namespace platform
