/*
 * Checks the general helpers: WrapTextToWidth and FitFontSize measured through a
 * FixedWidthMeasurer, the yes/no and blank-removing texts, and GetInstallVersion. The version
 * tests write keys into the registry store. OpenWithShellExecute runs with the desktop opener
 * replaced by a recorder, and failures go through the test message box.
 */
#include "dashboard/core/program_helpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dashboard/core/app_core_test_support.h"
#include "platform/runtime/locale.h"
#include "platform/services/shell.h"
#include "platform/stores/registry.h"
#include "platform/stores/registry_store.h"

namespace dashboard {
namespace {

using app_core_test::FixedWidthMeasurer;
using platform::Single;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// --- Wrapping (characters 100 twips wide) -----------------------------------

TEST(WrapTextToWidthTest, BreaksAtTheLastBlankThatFitsElseBetweenCharacters) {
    // What WrapTextToWidth should return: the text with every line ended by CR LF, the widest line
    // in twips, and the line count.
    struct Case {
        const char* name;
        std::string text;
        Single width;
        std::string wrapped;
        Single maxWidth;
        int lines;
    };
    // Traced at 100 twips a character: for "hello world" at 600, "hello " is exactly 600, so the
    // blank ends line one and the widest line is 600. "abcdefghij" at 400 splits 4, 4, 2. A lone
    // CR ends the line and swallows the next character, so "c" is lost. Empty text still counts as
    // one empty line of width 0.
    const Case cases[] = {
        {"empty text: one empty line", "", 500, "\r\n", 0, 1},
        {"ends with CR LF: no extra line", "abc\r\n", 500, "abc\r\n", 300, 1},
        {"at the blank, which ends the line", "hello world", 600, "hello \r\nworld\r\n", 600, 2},
        {"a long word between characters", "abcdefghij", 400, "abcd\r\nefgh\r\nij\r\n", 400, 3},
        {"each source line on its own", "ab\r\ncd", 500, "ab\r\ncd\r\n", 200, 2},
        {"a leading blank is a line of its own", " abcdef", 300, " \r\nabc\r\ndef\r\n", 300, 3},
        {"a lone CR takes the next character with it", "ab\rcd", 500, "ab\r\nd\r\n", 200, 2},
        {"exactly the width fits", "abcd", 400, "abcd\r\n", 400, 1},
    };
    for (const Case& c : cases) {
        FixedWidthMeasurer measurer;
        const WrappedText result = WrapTextToWidth(measurer, c.text, c.width);
        EXPECT_EQ(result.strWrapped, c.wrapped) << c.name;
        EXPECT_EQ(result.sngMaxWidth, c.maxWidth) << c.name;
        EXPECT_EQ(result.intLines, c.lines) << c.name;
    }
}

// The old routine looped for ever here.
TEST(WrapTextToWidthTest, ACharacterWiderThanTheWidthStillGetsALine) {
    FixedWidthMeasurer measurer;
    measurer.SetCharWidth('W', 700);
    // Each 700-twip 'W' gets its own line, and the widest line is reported as the 500 limit, not
    // 700.
    const WrappedText result = WrapTextToWidth(measurer, "WaW", 500);
    EXPECT_EQ(result.strWrapped, "W\r\na\r\nW\r\n");
    EXPECT_EQ(result.intLines, 3);
    EXPECT_EQ(result.sngMaxWidth, 500);
}

TEST(WrapTextToWidthTest, AZeroWidthGivesOneCharacterPerLine) {
    FixedWidthMeasurer measurer;
    // At width 0 no character fits, yet each one still gets a line, so wrapping ends.
    EXPECT_EQ(WrapTextToWidth(measurer, "abc", 0).strWrapped, "a\r\nb\r\nc\r\n");
}

// --- Fitting (5 characters: 50 twips per point) ---------------------------

TEST(FitFontSizeTest, StepsDownByHalfPointsUntilTheTextFits) {
    // At 50 twips per point the five characters are 500 twips at size 10. `tried` lists every size
    // FitFontSize sets, in order.
    struct Case {
        const char* name;
        Single width;
        Single start;
        Single current;
        std::vector<Single> tried;
    };
    // At 400 twips sizes step down by 0.5 from 10 until 8 × 50 = 400 fits. With width 0 nothing
    // fits and stepping stops at 0.5, the last size above 0. A start of 0.3 is tried alone,
    // because the next step would not be above 0.
    const Case cases[] = {
        {"fits at once", 600, 10, 10, {10}},
        {"steps down to 8", 400, 10, 10, {10, 9.5F, 9, 8.5F, 8}},
        {"a negative size starts from the current one", 400, -1, 9, {9, 8.5F, 8}},
        {"nothing fits: the last size above 0", 0, 2, 10, {2, 1.5F, 1, 0.5F}},
        {"a start below half a point", 10, 0.3F, 10, {0.3F}},
    };
    for (const Case& c : cases) {
        FixedWidthMeasurer measurer;
        // sizesSet is cleared after the setup call, so only the sizes set by FitFontSize are
        // recorded.
        measurer.SetFontSize(c.current);
        measurer.sizesSet.clear();
        FitFontSize(measurer, "abcde", c.width, c.start);
        EXPECT_THAT(measurer.sizesSet, ElementsAreArray(c.tried)) << c.name;
        EXPECT_EQ(measurer.FontSize(), c.tried.back()) << c.name;
    }
}

TEST(FitFontSizeTest, ASizeTheFontRefusesIsSkippedQuietly) {
    FixedWidthMeasurer measurer;
    // A start of 0 is never applied to the font and raises nothing, so the size stays at 10.
    FitFontSize(measurer, "abcde", 100, 0);
    EXPECT_EQ(measurer.FontSize(), 10);
}

// --- Small texts ---------------------------------------------------------------

TEST(ProgramHelpersTest, YesNoAndNamesWithoutBlanks) {
    EXPECT_EQ(BoolToYesNo(true), "Yes");
    EXPECT_EQ(BoolToYesNo(false), "No");
    EXPECT_EQ(BoolToYesNo(platform::kTrue), "Yes");
    // Only spaces are removed: the tab and the \xA0 byte stay, and all letters are lowercased.
    EXPECT_EQ(RemoveSpacesLowercase("  My Dial Name\tX "), "mydialname\tx");
    EXPECT_EQ(RemoveSpacesLowercase("\xC4rger \xA0Z"), "\xE4rger\xA0z");  // Ärger, NBSP kept
    EXPECT_EQ(RemoveSpacesLowercase(""), "");
}

// --- Installed versions --------------------------------------------------------

class InstallVersionTest : public app_core_test::AppCoreTest {
  protected:
    // Deleting the whole SOFTWARE key first leaves only this case's version keys, each one a
    // subkey of the product's key.
    static void Install(const std::vector<std::string>& versions) {
        platform::DeleteRegistryKey(platform::kHkeyLocalMachine, "SOFTWARE");
        for (const std::string& version : versions) {
            platform::CreateRegistryKey(platform::kHkeyLocalMachine,
                                        "SOFTWARE\\VALDE Devado\\The Orvane\\" + version);
        }
    }
};

TEST_F(InstallVersionTest, TheHighestNumberAmongTheVersionKeys) {
    struct Case {
        std::vector<std::string> versions;
        std::string expected;
    };
    // Only key names that read as non-negative numbers count, so "abc", "4.0.1", "-3" and "x.y"
    // are skipped. The winner is returned as its key name, which is why "5.10" is returned and not
    // "5.1". With no numeric key the result is empty.
    const Case cases[] = {
        {{"4.2", "5.10", "5.1", "abc", "4.0.1"}, "5.10"},  // 5.10 = 5.1: the first listed
        {{"3", "12", "7"}, "12"},
        {{"0"}, "0"},
        {{"-3", "x.y"}, ""},
        {{}, ""},  // no key at all
    };
    for (const Case& c : cases) {
        Install(c.versions);
        EXPECT_EQ(GetInstallVersion("The Orvane"), c.expected)
            << ::testing::PrintToString(c.versions);
        // Every registry key GetInstallVersion opened must be closed again, including when no
        // version is found.
        EXPECT_EQ(platform::RegistryOpenKeyCount(), 0);
    }
}

TEST_F(InstallVersionTest, VersionsReadInTheUsersNumberFormat) {
    // Under a comma locale "4,5" reads as 4.5 and "3,9" as 3.9, so "4,5" wins.
    const platform::ScopedLocale comma(platform::CommaLocale());
    Install({"4,5", "3,9"});
    EXPECT_EQ(GetInstallVersion("The Orvane"), "4,5");
}

// --- Opening documents -----------------------------------------------------------

class OpenWithShellExecuteTest : public app_core_test::AppCoreTest {
  protected:
    // The recorder stands in for the desktop opener and always reports success. TearDown installs
    // an empty opener, so later tests do not record into a finished fixture.
    void SetUp() override {
        AppCoreTest::SetUp();
        platform::SetDesktopOpener([this](const std::string& target) {
            opened_.push_back(target);
            return true;
        });
    }
    void TearDown() override {
        platform::SetDesktopOpener({});
        AppCoreTest::TearDown();
    }
    std::vector<std::string> opened_;
};

TEST_F(OpenWithShellExecuteTest, OpensADocumentWithTheDesktopsOpener) {
    // The file is created first, because a missing file is refused before the opener is called.
    const std::filesystem::path file = RootFolder() / "report.pdf";
    std::ofstream(file) << "%PDF";
    EXPECT_TRUE(OpenWithShellExecute(file.string()));
    EXPECT_THAT(opened_, ElementsAre(file.string()));
    EXPECT_TRUE(messages_->Messages().empty());
}

TEST_F(OpenWithShellExecuteTest, AFailureIsReportedWithTheReason) {
    // A missing file never reaches the opener. One exclamation message with an empty title gives
    // the path and the reason, set off by blank lines.
    const std::string missing = (RootFolder() / "missing.pdf").string();
    EXPECT_FALSE(OpenWithShellExecute(missing));
    EXPECT_TRUE(opened_.empty());
    ASSERT_EQ(messages_->Messages().size(), 1U);
    EXPECT_EQ(messages_->Messages()[0].prompt, "I was unable to open\r\n\r\n" + missing +
                                                   "\r\n\r\nThe error message is: File not found");
    EXPECT_EQ(messages_->Messages()[0].buttons, platform::message_box::kExclamation);
    EXPECT_EQ(messages_->Messages()[0].title, "");
}

}  // namespace
}  // namespace dashboard
