#pragma once
// Window helpers over small interfaces, so that the rules are tested without
// widgets: the list row under the mouse, and saving and restoring a window's
// position in the main program's settings (section = the window's name, or
// the caller's section, followed by "Window"; keys WindowState, Left, Top,
// Width, Height in twips).
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace dashboard {

// A list box as the row finder sees it. Sizes in twips.
class ListBoxView {
  public:
    virtual ~ListBoxView() = default;
    virtual platform::Single Width() const = 0;
    virtual platform::Single Height() const = 0;
    virtual platform::Integer TopIndex() const = 0;  // the first row shown
    virtual platform::Integer ListCount() const = 0;
    // The height of one row: that of "Xg" in the editor window's font.
    virtual platform::Single RowHeight() const = 0;
    virtual platform::Single TwipsPerPixelX() const { return 15; }
    virtual platform::Single TwipsPerPixelY() const { return 15; }
};

// The row under (x, y), twips relative to the list: -1 on the list's border
// (left of its first pixel, within two pixels of its right or bottom edge),
// -2 below the last row, else the row from 0.
platform::Integer ListIndexAtPoint(const ListBoxView& lstList, platform::Single x,
                                   platform::Single y);

namespace window_state {
inline constexpr platform::Integer kNormal = 0;
inline constexpr platform::Integer kMinimised = 1;
inline constexpr platform::Integer kMaximised = 2;
}  // namespace window_state

struct WindowRect {
    platform::Single left = 0;
    platform::Single top = 0;
    platform::Single width = 0;
    platform::Single height = 0;

    bool operator==(const WindowRect&) const = default;
};

// A window as the position helpers see it. Positions in twips.
class PlacedWindow {
  public:
    virtual ~PlacedWindow() = default;
    virtual std::string Name() const = 0;  // "frmMainInterface"
    virtual bool IsVisible() const = 0;
    virtual platform::Integer WindowState() const = 0;
    virtual void SetWindowState(platform::Integer state) = 0;
    virtual WindowRect Rect() const = 0;
    virtual void Move(const WindowRect& rect) = 0;
    // The desktop's area, when known.
    virtual std::optional<WindowRect> DesktopArea() const { return std::nullopt; }
};

// The settings section of a window's position.
std::string WindowSection(const PlacedWindow& frmForm, std::string_view strSection);

// Stores the state, and the position and size unless maximised; a hidden or
// minimised window stores nothing.
void SaveWindowPosition(const PlacedWindow& frmForm, std::string_view strSection = {});

// Gives the window its stored state (`intDefaultState` when none is stored)
// and, unless maximised, its stored position and size (0, 0, 6400 by 6000
// when none). A stored minimised state restores nothing. A stored position
// that lies wholly outside the desktop (a screen no longer attached) moves to
// the desktop's top-left corner with its size.
void RestoreWindowPosition(PlacedWindow& frmForm, platform::Integer intDefaultState,
                           std::string_view strSection = {});

}  // namespace dashboard
