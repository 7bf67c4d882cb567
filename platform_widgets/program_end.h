#pragma once
// How the programs end. Qt's own rule ends a program when its last visible
// primary window closes, and a box shown without an owner is such a window:
// an error box closed while the editor was hidden behind the display (a
// window of the editor's, not a primary one) counted as the last window, and
// Qt's quit then closed the display and the editor with it. The programs end
// by decision instead: their event loop runs without Qt's rule, and the
// window whose closing ends the program (the person closed it, or chose
// Exit) calls EndProgram.
namespace platform {

// The program's event loop, without Qt's last-window rule: returns the
// status EndProgram gives.
int RunProgramLoop();

// The program's last window has closed for good: RunProgramLoop returns
// `status`. Outside RunProgramLoop (a start-up that ends before it, a run
// without a window, a test driving a window) nothing happens.
void EndProgram(int status = 0);

}  // namespace platform
