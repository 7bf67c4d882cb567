/*
 * Checks three Qt adapters against real widgets. ListIndexAtPoint maps a point in a QListWidget to
 * a row index. QtPlacedWindow carries a widget's geometry through SaveWindowPosition and
 * RestoreWindowPosition. QLabelPictureHolder lets Recolour rewrite the pixmap a QLabel shows.
 */
#include "dashboard/ui/widget_adapters.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "dashboard/core/window_helpers.h"
#include "support/isolated_environment.h"

namespace dashboard {
namespace {

TEST(QtListBoxViewTest, FindsTheRowUnderThePoint) {
    QListWidget list;
    list.resize(200, 300);
    list.addItems({"One", "Two", "Three"});
    list.show();
    // The row height comes from sizeHintForRow(0), and each point sits one pixel below a row's top
    // edge. With height h, y 1 gives row 0, h+1 gives row 1 and 2h+1 gives row 2. The point at
    // 3h+1 lies below the three items and must give -2.
    const int row = list.sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_EQ(ui::ListIndexAtPoint(list, QPoint(10, 1)), 0);
    EXPECT_EQ(ui::ListIndexAtPoint(list, QPoint(10, row + 1)), 1);
    EXPECT_EQ(ui::ListIndexAtPoint(list, QPoint(10, 2 * row + 1)), 2);
    EXPECT_EQ(ui::ListIndexAtPoint(list, QPoint(10, 3 * row + 1)), -2);
    // The test expects -1, not -2, for a point at x 0.
    EXPECT_EQ(ui::ListIndexAtPoint(list, QPoint(0, 1)), -1);
}

// Runs under IsolatedTest, so the position that SaveWindowPosition writes goes into the
// environment this fixture sets up for each test.
class QtPlacedWindowTest : public test_support::IsolatedTest {};

TEST_F(QtPlacedWindowTest, APositionSavedIsRestored) {
    QWidget window;
    window.setGeometry(100, 80, 400, 300);
    window.show();
    ui::QtPlacedWindow placed(window, "frmTest");
    const WindowRect saved = placed.Rect();
    SaveWindowPosition(placed);

    // The window is moved and shrunk after saving, so the restore has a visible effect. Restoring
    // with kMaximised still leaves the window normal at exactly the saved rectangle.
    window.setGeometry(10, 10, 200, 150);
    RestoreWindowPosition(placed, window_state::kMaximised);
    EXPECT_EQ(placed.WindowState(), window_state::kNormal);
    EXPECT_EQ(placed.Rect(), saved);
}

TEST(QLabelPictureHolderTest, RecoloursTheLabelsPicture) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixel(0, 0, qRgb(0, 0, 255));
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    ui::QLabelPictureHolder holder(label);
    // Colours are in 0x00BBGGRR form, so 0x0000FF is red and 0x00FF00 is green. Only the red
    // pixels change: (1,1) turns green, while the blue pixel at (0,0) and the 3 by 2 size stay as
    // they were.
    Recolour(holder, holder, 0, 0x0000FF, 0x00FF00);  // red to green
    const QImage result = label.pixmap().toImage();
    EXPECT_EQ(result.size(), QSize(3, 2));
    EXPECT_EQ(QColor(result.pixel(1, 1)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(result.pixel(0, 0)), QColor(0, 0, 255));
}

}  // namespace
}  // namespace dashboard
