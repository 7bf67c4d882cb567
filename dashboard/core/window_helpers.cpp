/*
 * Implements the list row finder and window position saving and restoring over the ListBoxView and
 * PlacedWindow interfaces. Saving writes the state, and for a window that is not maximised also
 * its rectangle, under the section WindowSection names. Restoring reads them back from the same
 * section, using the caller's default state, and moves a rectangle that misses the desktop onto
 * its corner.
 */
#include "dashboard/core/window_helpers.h"

#include "dashboard/core/settings_keys.h"
#include "platform/runtime/numbers.h"

namespace dashboard {

using platform::Integer;
using platform::Single;

namespace {

// The comparisons are strict, so rectangles that only touch at an edge do not overlap.
bool Overlaps(const WindowRect& a, const WindowRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

Integer ListIndexAtPoint(const ListBoxView& lstList, Single x, Single y) {
    const Single px = lstList.TwipsPerPixelX();
    const Single py = lstList.TwipsPerPixelY();
    // The border is measured in pixels and turned into twips. At 15 twips per pixel, x below 15, x
    // above Width - 30 or y above Height - 30 gives -1.
    if (x < px || x > lstList.Width() - 2 * px || y > lstList.Height() - 2 * py) return -1;
    // Example: TopIndex 3, y 500 and RowHeight 225 give 3 + Int(2.22) = row 5.
    platform::Double row =
        lstList.TopIndex() + platform::Int(platform::Divide(y, lstList.RowHeight()));
    if (row < 0) row = 0;
    // The comparison is made while the row is still a Double, before it is narrowed to Integer.
    return row > lstList.ListCount() - 1 ? -2 : static_cast<Integer>(row);
}

std::string WindowSection(const PlacedWindow& frmForm, std::string_view strSection) {
    // An empty section falls back to the window's name, so each window keeps its own keys unless
    // the caller shares a section.
    std::string section = strSection.empty() ? frmForm.Name() : std::string(strSection);
    return section.append(settings::kWindowSectionSuffix);
}

void SaveWindowPosition(const PlacedWindow& frmForm, std::string_view strSection) {
    const Integer state = frmForm.WindowState();
    if (!frmForm.IsVisible() || state == window_state::kMinimised) return;
    const std::string section = WindowSection(frmForm, strSection);
    SaveSetting(settings::InSection(settings::kWindowState, section), std::to_string(state));
    // A maximised window keeps the rectangle stored from its last normal state, so restoring it
    // later still has a size to use.
    if (state == window_state::kMaximised) return;
    const WindowRect rect = frmForm.Rect();
    SaveNumberSetting(settings::InSection(settings::kWindowLeft, section), rect.left);
    SaveNumberSetting(settings::InSection(settings::kWindowTop, section), rect.top);
    SaveNumberSetting(settings::InSection(settings::kWindowWidth, section), rect.width);
    SaveNumberSetting(settings::InSection(settings::kWindowHeight, section), rect.height);
}

void RestoreWindowPosition(PlacedWindow& frmForm, Integer intDefaultState,
                           std::string_view strSection) {
    const std::string section = WindowSection(frmForm, strSection);
    const std::string defaultState = std::to_string(intDefaultState);
    SettingKey stateKey = settings::InSection(settings::kWindowState, section);
    stateKey.defaultValue = defaultState;
    const Integer state = ReadIntegerSetting(stateKey);
    // A stored minimised state leaves the window as it is, its state included.
    if (state == window_state::kMinimised) return;
    frmForm.SetWindowState(state);
    if (state == window_state::kMaximised) return;
    WindowRect rect{ReadSingleSetting(settings::InSection(settings::kWindowLeft, section)),
                    ReadSingleSetting(settings::InSection(settings::kWindowTop, section)),
                    ReadSingleSetting(settings::InSection(settings::kWindowWidth, section)),
                    ReadSingleSetting(settings::InSection(settings::kWindowHeight, section))};
    const std::optional<WindowRect> desktop = frmForm.DesktopArea();
    // When the desktop's area is unknown, the stored rectangle is used as it is.
    if (desktop && !Overlaps(rect, *desktop)) {
        // Only the corner moves; the stored width and height are kept.
        rect.left = desktop->left;
        rect.top = desktop->top;
    }
    frmForm.Move(rect);
}

}  // namespace dashboard
