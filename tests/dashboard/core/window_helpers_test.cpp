/*
 * Tests two helpers against fakes: the list row under a point, and saving and restoring window
 * positions. FakeList supplies fixed twip sizes and a settable top row. FakeWindow records its
 * state and rectangle and counts Move and SetWindowState calls, so a test can tell whether
 * restoring touched the window at all. Positions go into the "Vedivurev" settings under the
 * window's name, or under an override name, with "Window" appended.
 */
#include "dashboard/core/window_helpers.h"

#include <gtest/gtest.h>

#include <optional>

#include "dashboard/core/app_core_test_support.h"
#include "platform/stores/settings.h"

namespace dashboard {
namespace {

using platform::Integer;
using platform::Single;

// --- The row under the mouse ---------------------------------------------------

// A list 3000 by 2000 twips, rows 200 twips high, 15 twips per pixel.
struct FakeList final : ListBoxView {
    // Index of the first visible row, set per case to model scrolling.
    Integer top = 0;
    // Five items, indices 0 to 4. A row at or past the count gives -2.
    Integer count = 5;
    Single Width() const override { return 3000; }
    Single Height() const override { return 2000; }
    Integer TopIndex() const override { return top; }
    Integer ListCount() const override { return count; }
    Single RowHeight() const override { return 200; }
};

// A hit inside the list gives top plus y / 200. For "scrolled down", 3 + 250 / 200 = 4. For "below
// the last item", y 1000 gives row 5, which is not below the count of 5, so the result is -2.
// Inside runs from x 15 to 2970 and up to y 1970, and points beyond those on the left, right or
// bottom give -1. A y above the list gives 0.
TEST(ListIndexAtPointTest, RowsBorderAndBelowTheLastItem) {
    struct Case {
        const char* name;
        Integer top;
        Single x;
        Single y;
        Integer row;
    };
    const Case cases[] = {
        {"first row", 0, 100, 0, 0},
        {"last pixel of the first row", 0, 100, 199, 0},
        {"second row", 0, 100, 200, 1},
        {"scrolled down", 3, 100, 250, 4},
        {"below the last item", 0, 100, 1000, -2},
        {"scrolled past the end", 3, 100, 400, -2},
        {"left border", 0, 14, 100, -1},
        {"first pixel inside", 0, 15, 100, 0},
        {"right border", 0, 2971, 100, -1},
        {"last pixel inside on the right", 0, 2970, 100, 0},
        {"bottom border", 0, 100, 1971, -1},
        {"above the list: the top row", 2, 100, -500, 0},
    };
    for (const Case& c : cases) {
        // A fresh list per case, so only top changes between cases.
        FakeList list;
        list.top = c.top;
        EXPECT_EQ(ListIndexAtPoint(list, c.x, c.y), c.row) << c.name;
    }
    // With no items every point gives -2.
    FakeList empty;
    empty.count = 0;
    EXPECT_EQ(ListIndexAtPoint(empty, 100, 0), -2) << "an empty list";
}

// --- Window positions ---------------------------------------------------------

struct FakeWindow final : PlacedWindow {
    // Used to build the settings section when no override name is passed.
    std::string name = "frmMainInterface";
    bool visible = true;
    Integer state = window_state::kNormal;
    // Left, top, width, height in twips, the order the Left, Top, Width and Height keys are
    // written from.
    WindowRect rect{1200, 900, 8000, 6000};
    // Empty means no desktop area is known, so a restore keeps the stored place as it is.
    std::optional<WindowRect> desktop;
    // Counts Move calls: zero after a restore means the rectangle was left alone.
    int moves = 0;
    // Counts SetWindowState calls: zero means the restore did not set any state.
    int stateChanges = 0;

    std::string Name() const override { return name; }
    bool IsVisible() const override { return visible; }
    Integer WindowState() const override { return state; }
    void SetWindowState(Integer s) override {
        state = s;
        ++stateChanges;
    }
    WindowRect Rect() const override { return rect; }
    void Move(const WindowRect& r) override {
        rect = r;
        ++moves;
    }
    std::optional<WindowRect> DesktopArea() const override { return desktop; }
};

class WindowPositionTest : public app_core_test::AppCoreTest {
  protected:
    // "(none)" marks a key that was never written, which is different from an empty stored value.
    static std::string Stored(std::string_view section, std::string_view key) {
        return platform::GetSetting("Vedivurev", section, key, "(none)");
    }
};

// An empty override name falls back to the window's own name. Top keeps its fraction: 900.5 is
// stored as "900.5".
TEST_F(WindowPositionTest, SavesStateAndPlaceUnderTheWindowsName) {
    FakeWindow window;
    window.rect = {1200, 900.5F, 8000, 6000};
    SaveWindowPosition(window, "");
    EXPECT_EQ(Stored("frmMainInterfaceWindow", "WindowState"), "0");
    EXPECT_EQ(Stored("frmMainInterfaceWindow", "Left"), "1200");
    EXPECT_EQ(Stored("frmMainInterfaceWindow", "Top"), "900.5");
    EXPECT_EQ(Stored("frmMainInterfaceWindow", "Width"), "8000");
    EXPECT_EQ(Stored("frmMainInterfaceWindow", "Height"), "6000");

    SaveWindowPosition(window, "frmDisplay");
    EXPECT_EQ(Stored("frmDisplayWindow", "Left"), "1200");
}

// A maximised window stores state "2" and no rectangle. Restoring it applies that state in place
// of the default passed in and never moves the window.
TEST_F(WindowPositionTest, AMaximisedWindowStoresOnlyItsState) {
    FakeWindow window;
    window.state = window_state::kMaximised;
    SaveWindowPosition(window);
    EXPECT_EQ(Stored("frmMainInterfaceWindow", "WindowState"), "2");
    EXPECT_EQ(Stored("frmMainInterfaceWindow", "Left"), "(none)");

    FakeWindow restored;
    RestoreWindowPosition(restored, window_state::kNormal);
    EXPECT_EQ(restored.state, window_state::kMaximised);
    EXPECT_EQ(restored.moves, 0);
}

// Neither a hidden window nor a minimised one writes any key, so the section stays empty.
TEST_F(WindowPositionTest, HiddenOrMinimisedWindowsStoreNothing) {
    FakeWindow hidden;
    hidden.visible = false;
    SaveWindowPosition(hidden);
    FakeWindow minimised;
    minimised.state = window_state::kMinimised;
    SaveWindowPosition(minimised);
    EXPECT_TRUE(platform::GetAllSettings("Vedivurev", "frmMainInterfaceWindow").empty());
}

// Position saved under "frmDisplay" is read back onto a window with another name. The stored
// normal state overrides the kMaximised default.
TEST_F(WindowPositionTest, RestoresWhatWasSaved) {
    FakeWindow saved;
    saved.rect = {300, 450, 7000, 5000};
    SaveWindowPosition(saved, "frmDisplay");
    FakeWindow window;
    window.name = "frmMainInterface";
    RestoreWindowPosition(window, window_state::kMaximised, "frmDisplay");
    EXPECT_EQ(window.state, window_state::kNormal);
    EXPECT_EQ(window.rect, (WindowRect{300, 450, 7000, 5000}));
}

// With nothing stored, a normal default moves the window to 0, 0, 6400 by 6000. A maximised
// default sets the state without moving.
TEST_F(WindowPositionTest, NothingStoredUsesTheDefaults) {
    FakeWindow normal;
    RestoreWindowPosition(normal, window_state::kNormal);
    EXPECT_EQ(normal.state, window_state::kNormal);
    EXPECT_EQ(normal.rect, (WindowRect{0, 0, 6400, 6000}));

    FakeWindow maximised;
    RestoreWindowPosition(maximised, window_state::kMaximised);
    EXPECT_EQ(maximised.state, window_state::kMaximised);
    EXPECT_EQ(maximised.moves, 0);
}

// A stored state of "1" makes the restore skip both the state and the stored Left.
TEST_F(WindowPositionTest, AStoredMinimisedStateRestoresNothing) {
    platform::SaveSetting("Vedivurev", "frmMainInterfaceWindow", "WindowState", "1");
    platform::SaveSetting("Vedivurev", "frmMainInterfaceWindow", "Left", "5");
    FakeWindow window;
    RestoreWindowPosition(window, window_state::kMaximised);
    EXPECT_EQ(window.stateChanges, 0);
    EXPECT_EQ(window.moves, 0);
}

// Each unreadable field falls back on its own: the state to the default, and Left to 0. The
// readable Width of 7000 is still used, and Top and Height take their defaults.
TEST_F(WindowPositionTest, NumbersThatAreNotNumbersReadAsTheirDefaults) {
    platform::SaveSetting("Vedivurev", "frmMainInterfaceWindow", "WindowState", "normal");
    platform::SaveSetting("Vedivurev", "frmMainInterfaceWindow", "Left", "left");
    platform::SaveSetting("Vedivurev", "frmMainInterfaceWindow", "Width", "7000");
    FakeWindow window;
    RestoreWindowPosition(window, window_state::kNormal);
    EXPECT_EQ(window.rect, (WindowRect{0, 0, 7000, 6000}));
}

// A position saved on a screen that is no longer attached.
TEST_F(WindowPositionTest, APositionOffTheDesktopComesBackOntoIt) {
    struct Case {
        const char* name;
        WindowRect stored;
        WindowRect restored;
    };
    // 28800 by 16200 twips at 15 twips per pixel.
    const WindowRect desktop{0, 0, 28800, 16200};  // 1920 by 1080 pixels
    // A rectangle wholly outside the desktop is moved to 0, 0 with its size kept. Any overlap
    // keeps it as stored. For example, left 25000 + width 8000 reaches past 28800 but starts
    // inside the desktop.
    const Case cases[] = {
        {"wholly right of the desktop", {30000, 900, 8000, 6000}, {0, 0, 8000, 6000}},
        {"wholly above it", {1200, -7000, 8000, 6000}, {0, 0, 8000, 6000}},
        {"wholly left of it", {-9000, 900, 8000, 6000}, {0, 0, 8000, 6000}},
        {"partly on it: kept", {25000, 900, 8000, 6000}, {25000, 900, 8000, 6000}},
        {"on it: kept", {1200, 900, 8000, 6000}, {1200, 900, 8000, 6000}},
    };
    for (const Case& c : cases) {
        FakeWindow saved;
        saved.rect = c.stored;
        // Each case saves under the same section, overwriting the previous case's keys.
        SaveWindowPosition(saved);
        FakeWindow window;
        window.desktop = desktop;
        RestoreWindowPosition(window, window_state::kNormal);
        EXPECT_EQ(window.rect, c.restored) << c.name;
    }
}

}  // namespace
}  // namespace dashboard
