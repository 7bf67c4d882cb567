// The minimum font sizes dialog: entries for stored sizes, OK storing the
// positions, the defaults answered Yes and No, Cancel.
#include <QComboBox>

#include "dashboard/display/min_font_sizes_dialog.h"
#include "display_test_support.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// The cases pin the entry's rounding and clamping: 7.4 rounds down to 7 and 7.6 up to 8, while -3
// is raised to 0 and 40 and 16.4 both end at 16, so every entry lies from 0 to 16.
TEST(MinFontSizeEntryTest, WholeNumbersInTheListsRange) {
    const std::pair<platform::Single, int> cases[] = {
        {0, 0}, {7, 7}, {16, 16}, {7.4f, 7}, {7.6f, 8}, {-3, 0}, {40, 16}, {16.4f, 16},
    };
    // Streaming the size names the failing case in the report.
    for (const auto& [size, entry] : cases) EXPECT_EQ(MinFontSizeEntry(size), entry) << size;
}

class MinFontSizesDialogTest : public DisplayTest {};

TEST_F(MinFontSizesDialogTest, OkStoresTheSelectedPositions) {
    // 40 lies above the list's last entry, so the dialog has to clamp it rather than show it as it
    // is.
    Doc().minFontSizes.screen = {7, 8, 9, 10, 40};
    // -1 lies below the first entry and is clamped to 0.
    Doc().minFontSizes.print = {0, 1, 2, 3, -1};
    frmMinSizeFonts dialog(Doc());
    // blnCancel starts true and only OK clears it.
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_EQ(dialog.SizeList(4, 0)->currentIndex(), 16);
    EXPECT_EQ(dialog.SizeList(4, 1)->currentText(), "(Auto sized)");
    dialog.SizeList(0, 0)->setCurrentIndex(0);  // "(Auto sized)"
    dialog.OKButton_Click();
    EXPECT_FALSE(dialog.blnCancel);
    // OK stores the list positions, not the sizes it was given, so the 40 comes back as 16 and the
    // -1 as 0.
    EXPECT_EQ(Doc().minFontSizes.screen, (std::array<platform::Single, 5>{0, 8, 9, 10, 16}));
    EXPECT_EQ(Doc().minFontSizes.print, (std::array<platform::Single, 5>{0, 1, 2, 3, 0}));
    const MinFontSizes stored = Doc().minFontSizes;
    // Reading back must give what OK left in the document, which shows that OK also saved the
    // sizes.
    Doc().ReadMinFontSizes();
    EXPECT_EQ(Doc().minFontSizes, stored);
}

TEST_F(MinFontSizesDialogTest, DefaultsOnlyAfterYes) {
    Doc().minFontSizes.screen = {9, 9, 9, 9, 9};
    Doc().minFontSizes.print = {3, 3, 3, 3, 3};
    Doc().SaveMinFontSizes();
    frmMinSizeFonts dialog(Doc());
    // This changes a list without pressing OK, so the No answer below has something it must leave
    // alone.
    dialog.SizeList(1, 1)->setCurrentIndex(12);
    Messages().QueueAnswer(platform::message_answer::kNo);
    dialog.cmdDefaults_Click();
    EXPECT_TRUE(dialog.blnCancel);
    // After No, the defaults are not applied and the list keeps the hand-made choice.
    EXPECT_EQ(dialog.SizeList(1, 1)->currentIndex(), 12);
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].buttons, 292);
    Messages().QueueAnswer(platform::message_answer::kYes);
    dialog.cmdDefaults_Click();
    EXPECT_FALSE(dialog.blnCancel);
    // After Yes, the screen sizes return to 7 and the print sizes to 0.
    EXPECT_EQ(Doc().minFontSizes.screen, (std::array<platform::Single, 5>{7, 7, 7, 7, 7}));
    EXPECT_EQ(Doc().minFontSizes.print, (std::array<platform::Single, 5>{0, 0, 0, 0, 0}));
}

TEST_F(MinFontSizesDialogTest, CancelChangesNothing) {
    Doc().minFontSizes.screen = {9, 9, 9, 9, 9};
    frmMinSizeFonts dialog(Doc());
    dialog.SizeList(0, 0)->setCurrentIndex(3);
    // reject() is the dialog's Cancel path, so blnCancel stays true and the stored size of 9 is
    // kept.
    dialog.reject();
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_EQ(Doc().minFontSizes.screen[0], 9);
}

}  // namespace
}  // namespace dashboard::display
