// The programs' end rule: their event loop ends when their last window says
// so, never because a box closed while the only window shown was a window of
// a hidden one (as the display is of the hidden editor).
#include "platform_widgets/program_end.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "platform_widgets/dialog_driver.h"
#include "platform_widgets/program_loop.h"

namespace platform {
namespace {

TEST(ProgramEndTest, TheLoopReturnsTheStatusTheProgramEndsWith) {
    QTimer::singleShot(0, [] { EndProgram(3); });
    EXPECT_EQ(RunProgramLoop(), 3);
}

TEST(ProgramEndTest, AnOwnerlessBoxClosedOverAWindowOfAHiddenOneEndsNothing) {
    QWidget editor;
    QPointer<QWidget> display = new QWidget(&editor, Qt::Window);
    editor.show();
    display->show();
    editor.hide();
    const int status = widgets_test::RunProgramLoopWith([] {
        QDialog box;  // no owner
        widgets_test::DialogDriver<QDialog> driver([](QDialog& shown) { shown.close(); });
        box.exec();
        EXPECT_TRUE(driver.Answered());
    });
    EXPECT_EQ(status, widgets_test::kStillRunning);
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->isVisible());
}

// A window driven outside the program's loop (a start-up that ends before
// it, a test) may call EndProgram: the next loop still runs.
TEST(ProgramEndTest, OutsideTheLoopNothingEnds) {
    EndProgram(5);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
    QTimer::singleShot(0, [] { EndProgram(0); });
    EXPECT_EQ(RunProgramLoop(), 0);
}

}  // namespace
}  // namespace platform
