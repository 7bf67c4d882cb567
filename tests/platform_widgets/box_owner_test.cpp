// The window a box belongs to: the modal window in front, else the active
// window, else a visible window of the program; the boxes and dialogs of the
// on-screen services take it, so a box made while no window is active still
// stands over the program's window.
#include "platform_widgets/box_owner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/dialogs/message_service.h"
#include "platform_widgets/dialog_driver.h"
#include "platform_widgets/qt_common_dialogs.h"
#include "platform_widgets/qt_message_service.h"

namespace platform {
namespace {

using widgets_test::DialogDriver;

// No window of the program active, as when the window system gave the
// activation to nobody (or to another program) while a box is made.
void DeactivateEveryWindow() {
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
}

// The display: a window of the hidden editor's, the program's only one shown.
struct DisplayOfAHiddenEditor {
    DisplayOfAHiddenEditor() {
        editor.show();
        display->show();
        editor.hide();
    }
    QWidget editor;
    QWidget* display = new QWidget(&editor, Qt::Window);
};

TEST(BoxOwnerTest, NoneWhileNoWindowIsShown) { EXPECT_EQ(BoxOwner(), nullptr); }

TEST(BoxOwnerTest, TheVisibleWindowWhenNoneIsActive) {
    QWidget window;
    window.show();
    DeactivateEveryWindow();
    EXPECT_EQ(BoxOwner(), &window);
}

TEST(BoxOwnerTest, AVisibleWindowOfAHiddenOne) {
    const DisplayOfAHiddenEditor windows;
    DeactivateEveryWindow();
    EXPECT_EQ(BoxOwner(), windows.display);
}

TEST(BoxOwnerTest, NotATooltipPopupOrToolPalette) {
    QWidget tooltip(nullptr, Qt::ToolTip);
    QWidget popup(nullptr, Qt::Popup);
    QWidget palette(nullptr, Qt::Tool);
    for (QWidget* shown : {&tooltip, &popup, &palette}) shown->show();
    DeactivateEveryWindow();
    EXPECT_EQ(BoxOwner(), nullptr);
    popup.hide();
}

TEST(BoxOwnerTest, TheModalWindowInFrontFirst) {
    QWidget window;
    window.show();
    QDialog dialog(&window);
    DialogDriver<QDialog> driver([&](QDialog& shown) {
        DeactivateEveryWindow();
        EXPECT_EQ(BoxOwner(), &shown);
        shown.accept();
    });
    dialog.exec();
    EXPECT_TRUE(driver.Answered());
}

// Each on-screen box and dialog, shown while no window is active.
struct OwnedBoxCase {
    const char* name;
    std::function<void()> show;
};

class OwnedBoxTest : public ::testing::TestWithParam<OwnedBoxCase> {
  protected:
    void SetUp() override { SetUnattendedRun(false); }
    void TearDown() override { SetUnattendedRun(true); }
};

TEST_P(OwnedBoxTest, MadeWhileNoWindowIsActiveItStandsOverTheVisibleWindow) {
    const DisplayOfAHiddenEditor windows;
    DeactivateEveryWindow();
    DialogDriver<QDialog> driver([&](QDialog& box) {
        EXPECT_EQ(box.parentWidget(), windows.display);
        // What Qt's window bookkeeping sees: the box is the display's, not a
        // window of its own.
        ASSERT_NE(box.windowHandle(), nullptr);
        EXPECT_EQ(box.windowHandle()->transientParent(), windows.display->windowHandle());
        box.reject();
    });
    GetParam().show();
    EXPECT_TRUE(driver.Answered());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, OwnedBoxTest,
    ::testing::Values(
        OwnedBoxCase{"MessageBox",
                     [] {
                         MessageRequest request;
                         request.prompt = "Error Printing";
                         QtMessageService().ShowMessage(request);
                     }},
        OwnedBoxCase{"InputBox",
                     [] {
                         QtMessageService().AskInput(InputRequest{"Title", "Title", ""});
                     }},
        OwnedBoxCase{"ColourDialog",
                     [] {
                         QtCommonDialogService().ChooseColour(ColourRequest{"Colour", 255});
                     }}),
    [](const ::testing::TestParamInfo<OwnedBoxCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace platform
