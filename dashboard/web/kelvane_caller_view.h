#pragma once
// What frmKelvaneMultiCaller shows while the charting program works: a small
// progress window. The caller's logic talks to it only through this
// interface, so it runs the same with the Qt window, a test's fake, or no
// window at all (the base class shows nothing).
#include <functional>
#include <memory>
#include <string>

#include "platform/drawing/colour.h"
#include "platform/runtime/types.h"

namespace dashboard::web {

// The Cancel button's colour when the window stands in for the caller's
// button: light cyan, colour 11 of the 16-colour palette.
inline constexpr platform::Long kCancelOverButtonColour = platform::ColourFromRgb(0x55, 0xFF, 0xFF);

// A rectangle in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The window laid over the caller's button: the whole window on screen, and
// the Cancel button inside it, which covers the caller's button exactly.
struct OverButtonPlacement {
    PixelRect window;
    PixelRect cancelButton;
    bool operator==(const OverButtonPlacement&) const = default;
};

// The window covers the button (screen pixels) with a 3-pixel margin on
// every side.
OverButtonPlacement PlaceOverButton(platform::Single left, platform::Single top,
                                    platform::Single width, platform::Single height);

class KelvaneCallerView {
  public:
    virtual ~KelvaneCallerView() = default;

    // lblInfo: what is being made.
    virtual void SetInfo(const std::string& /*text*/) {}
    // lblCurrent: the current chart file, or an explanation.
    virtual void SetCurrent(const std::string& /*text*/) {}
    // lblProgress: the file counter.
    virtual void SetProgressText(const std::string& /*text*/) {}
    // ProgressBar1.
    virtual void SetProgressRange(int /*minimum*/, int /*maximum*/) {}
    virtual void SetProgressValue(int /*value*/) {}
    // CancelButton: its caption, and its background (a colour value, or the
    // system's button face).
    virtual void SetCancelCaption(const std::string& /*text*/) {}
    virtual void SetCancelColour(platform::Long /*colour*/) {}
    // The one-call layout: no progress bar, the window cut just below where
    // it was.
    virtual void UseMultiOpenLayout() {}
    // Button mode: no caption, the window and its Cancel button where the
    // placement says, no progress bar.
    virtual void ShowOverButton(const OverButtonPlacement& /*placement*/) {}
    // Draws the changes now: the work does not return to the event loop
    // between files.
    virtual void Repaint() {}
    // Shows the window modally for the work, which runs while it is open; a
    // click on Cancel, or a mouse press on it, calls `cancel`. Never waits.
    virtual void Open(std::function<void()> /*cancel*/) {}
    // Closes the window once the work is over.
    virtual void Close() {}
};

// The Qt window when the program has a widgets application, else a view
// that shows nothing.
std::unique_ptr<KelvaneCallerView> MakeKelvaneCallerWindow();

}  // namespace dashboard::web
