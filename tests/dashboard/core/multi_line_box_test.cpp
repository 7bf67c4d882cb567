/*
 * Checks the multi-line input box and the text helpers it relies on. ConvertvbCrLfToChar and
 * ConvertCharTovbCrLf swap CR LF pairs and a stored break code, and InsertLineBreaks wraps text by
 * inserting that code, measuring through a TextMeasurer. frmMultiLine.MultiLineInputBox shows the
 * box through a scripted presenter whose callback plays the user, so each box test installs that
 * callback first and reads the results once MultiLineInputBox returns. Layout tests call LayOut
 * from inside the callback with a FixedWidthMeasurer, so every expected rectangle follows from
 * fixed character widths.
 */
#include "dashboard/core/multi_line_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dashboard/core/app_core_test_support.h"

namespace dashboard {
namespace {

using app_core_test::FixedWidthMeasurer;
using platform::Long;
using platform::Single;
using ::testing::ElementsAre;

// --- Line-break characters ------------------------------------------------------

TEST(LineBreakCharacterTest, RealLineBreaksToTheCharacterAndBack) {
    // One conversion case: the text, the break code, and what ConvertvbCrLfToChar should return.
    struct Case {
        std::string text;
        std::string code;
        std::string toChar;
    };
    const Case cases[] = {
        {"a\r\nb", "_", "a_b"},    {"a\nb", "_", "a_b"}, {"a\rb", "_", "ab"},
        {"a\r\nb", "", "a\r\nb"},  {"", "_", ""},        {"a\r\nb\r\n", "_x", "a_b_"},
        {"x\xA0y", "_", "x\xA0y"},
    };
    for (const Case& c : cases) {
        // A lone CR is dropped rather than converted ("a\rb" gives "ab"). An empty code leaves the
        // text untouched. Of the two-character code "_x" only the first character is inserted, so
        // "a\r\nb\r\n" becomes "a_b_". The \xA0 byte passes through unchanged.
        EXPECT_EQ(ConvertvbCrLfToChar(c.text, c.code), c.toChar) << c.text;
    }
    // Going back, each occurrence of the code becomes CR LF. This includes a code at the very
    // start and codes next to each other, so "_a__" gives three breaks.
    EXPECT_EQ(ConvertCharTovbCrLf("Aim &_Strategy", "_"), "Aim &\r\nStrategy");
    EXPECT_EQ(ConvertCharTovbCrLf("_a__", "_"), "\r\na\r\n\r\n");
    // An empty code converts nothing, and of "_?" only the first character is looked for.
    EXPECT_EQ(ConvertCharTovbCrLf("a_b", ""), "a_b");
    EXPECT_EQ(ConvertCharTovbCrLf("a_b", "_?"), "a\r\nb");
}

// --- Wrapping by inserting the break character (characters 100 twips wide) --------

TEST(InsertLineBreaksTest, WrapsEachLineAndEndsEveryLineWithTheBreak) {
    // The width is in twips, so at 100 twips a character a line of width 500 holds five
    // characters.
    struct Case {
        const char* name;
        std::string text;
        std::string code;
        Single width;
        bool splitAtWords;
        std::string wrapped;
    };
    // Traced: "hello " is 600 twips and fits, so "world" starts the next line whole. In "abcd
    // efgh" at 400 the blank falls after a full line, so it gets a line of its own. The width 50
    // is raised to the width of "QW", 200, which is two characters. A '-' ends a word, but digits
    // do not. Every line ends with the code, even the last, except that empty text stays empty.
    const Case cases[] = {
        {"at words: the word moves whole", "hello world", "_", 600, true, "hello _world_"},
        {"between characters", "ab cdef", "_", 500, false, "ab cd_ef_"},
        {"one long word is cut where it stops fitting", "abcdefgh", "_", 300, true, "abc_def_gh_"},
        {"a cut before a blank stays there", "abcd efgh", "_", 400, true, "abcd_ _efgh_"},
        {"a width below that of QW is raised to it", "abcd", "_", 50, false, "ab_cd_"},
        {"lines already broken", "ab_cd", "_", 500, true, "ab_cd_"},
        {"CR when no character is given", "ab\rcd", "", 500, true, "ab\rcd\r"},
        {"an empty text", "", "_", 500, true, ""},
        {"digits belong to words", "ab 1234", "_", 500, true, "ab _1234_"},
        {"other characters end words", "ab-cdef", "_", 500, true, "ab-_cdef_"},
    };
    for (const Case& c : cases) {
        // A fresh measurer per case, so every character measures exactly 100 twips.
        FixedWidthMeasurer font;
        EXPECT_EQ(InsertLineBreaks(font, c.text, c.code, c.width, c.splitAtWords), c.wrapped)
            << c.name;
    }
}

// The old routine looped for ever here.
TEST(InsertLineBreaksTest, ACharacterWiderThanTheWidthStillGetsALine) {
    FixedWidthMeasurer font;
    // At 500 twips each 'M' is wider than the whole 300 line, yet each still gets a line of its
    // own, in both word and character mode.
    font.SetCharWidth('M', 500);
    EXPECT_EQ(InsertLineBreaks(font, "MMa", "_", 300, true), "M_M_a_");
    EXPECT_EQ(InsertLineBreaks(font, "aMM", "_", 300, false), "a_M_M_");
}

// Characters handed to the measurer, counted: wrapping must cost in
// proportion to the text, however long (a damaged file's name of megabytes),
// and however little of it fits a line.
class CountingMeasurer final : public TextMeasurer {
  public:
    // Adds the length of every string measured before delegating, so `measured` counts characters
    // handed to the font; heights are not counted.
    Single TextWidth(std::string_view text) override {
        measured += text.size();
        return font.TextWidth(text);
    }
    Single TextHeight(std::string_view text) override { return font.TextHeight(text); }
    FixedWidthMeasurer font;
    std::size_t measured = 0;
};

// A limit of 12 measured characters per text character catches wrapping that re-measures whole
// lines again and again. The cases cover ordinary words, one endless word, and text whose only
// character measures 0, so no line ever fills.
TEST(InsertLineBreaksTest, ALongTextIsMeasuredInProportionToItsLength) {
    struct Case {
        const char* name;
        std::string piece;
        char zeroWidth;  // a character that measures nothing, or NUL for none
    };
    const Case cases[] = {{"words", "rolled sheet scrap ", 0}, {"one long word", "x", 0},
                          {"nothing measures", "\x01", '\x01'}};
    for (const Case& c : cases) {
        for (const std::size_t length : {std::size_t{10000}, std::size_t{100000}}) {
            std::string text;
            while (text.size() < length) text += c.piece;
            CountingMeasurer font;
            // Making '\x01' measure 0 means the whole text fits on one line, and the line search
            // must still stop in linear time.
            if (c.zeroWidth != 0) font.font.SetCharWidth(c.zeroWidth, 0);
            const std::string wrapped = InsertLineBreaks(font, text, "_", 2000, true);
            std::string joined = wrapped;
            // None of the pieces contains '_', so removing every '_' must give back the input,
            // showing that wrapping only inserts breaks.
            std::erase(joined, '_');
            EXPECT_EQ(joined, text) << c.name;
            EXPECT_LT(font.measured, 12 * text.size()) << c.name << " " << length;
        }
    }
}

// --- The box ------------------------------------------------------------------

class MultiLineBoxTest : public app_core_test::AppCoreTest {
  protected:
    // cancel starts true, so a false result shows MultiLineInputBox wrote it. check is preset by
    // Ask so the tests can tell whether the box overwrote it.
    struct Answer {
        std::string text;
        bool cancel = true;
        Long check = 0;
    };
    // Shows the box with the presenter doing `onShow`.
    Answer Ask(const std::string& defaultText, const std::string& code,
               const std::string& nonBreakingSpace, std::function<void(frmMultiLine&)> onShow,
               Long checkValue = 2, bool wrap = false) {
        // The callback runs while the box is shown, so it must be installed before
        // MultiLineInputBox is called.
        InstallScriptedPresenter()->multiLine = std::move(onShow);
        Answer answer;
        answer.check = checkValue;
        answer.text = box_.MultiLineInputBox("Please change the text as required.", answer.cancel,
                                             "Central text", defaultText, -1, -1, code, wrap,
                                             "Show it", answer.check, "Tip", nonBreakingSpace);
        return answer;
    }

    frmMultiLine box_;
};

TEST_F(MultiLineBoxTest, TheStoredLineBreakCharacterShowsAsLinesAndComesBack) {
    std::string shown;
    // Session().text shows the stored "_" already turned into CR LF. The second argument of Ok is
    // the text box width used when wrapping is on; it is 5000 here with wrapping off.
    const Answer answer = Ask("Aim &_Strategy", "_", "", [&](frmMultiLine& b) {
        shown = b.Session().text;
        b.Session().checkBoxValue = 1;
        b.Ok("Line one\r\nLine two", 5000);
    });
    EXPECT_EQ(shown, "Aim &\r\nStrategy");
    // The CR LF typed in the answer goes back to the stored code, and the check box value 1 set in
    // the session is returned.
    EXPECT_EQ(answer.text, "Line one_Line two");
    EXPECT_FALSE(answer.cancel);
    EXPECT_EQ(answer.check, 1);
    EXPECT_EQ(box_.Session().title, "Central text");
    EXPECT_EQ(box_.Session().checkBoxCaption, "Show it");
    EXPECT_EQ(box_.Session().checkBoxToolTip, "Tip");
}

TEST_F(MultiLineBoxTest, CancelGivesNothingAndKeepsTheCheckBoxValue) {
    // The callback never calls Ok, so the box ends as a cancel: the text is empty and check keeps
    // its preset 2, even though the session's value was set to 0.
    const Answer answer =
        Ask("Text", "_", "", [](frmMultiLine& b) { b.Session().checkBoxValue = 0; });
    EXPECT_TRUE(answer.cancel);
    EXPECT_EQ(answer.text, "");
    EXPECT_EQ(answer.check, 2);
}

// Ok with empty text still clears cancel and returns the check box value.
TEST_F(MultiLineBoxTest, OkWithAnEmptyTextIsNotACancel) {
    const Answer answer = Ask("Text", "_", "", [](frmMultiLine& b) {
        b.Session().checkBoxValue = 1;
        b.Ok("", 5000);
    });
    EXPECT_FALSE(answer.cancel);
    EXPECT_EQ(answer.text, "");
    EXPECT_EQ(answer.check, 1);
}

TEST_F(MultiLineBoxTest, NonBreakingSpacesShowAsMiddleDots) {
    std::string shown;
    bool mode = false;
    std::string label;
    // The non-breaking space shows as a middle dot and turns on nonBreakingSpaceMode, which adds
    // the Ctrl + Shift + Space hint to the label. On Ok, dots go back to the non-breaking space
    // and CR LF goes to the code.
    const Answer answer = Ask("Dial\xA0One", "_", "\xA0", [&](frmMultiLine& b) {
        shown = b.Session().text;
        mode = b.Session().nonBreakingSpaceMode;
        label = b.LabelCaption();
        b.Ok("Dial\xB7One\r\nTwo", 5000);
    });
    EXPECT_EQ(shown, "Dial\xB7One");
    EXPECT_TRUE(mode);
    EXPECT_EQ(label,
              "Please change the text as required.\r\n(Press Ctrl + Shift + Space to insert "
              "a non-breaking space.)");
    EXPECT_EQ(answer.text, "Dial\xA0One_Two");
}

TEST_F(MultiLineBoxTest, WithoutADefaultTextTheModeStaysOffButDotsStillConvert) {
    bool mode = true;
    std::string label;
    // With an empty default text the mode and the label hint stay off, yet a typed middle dot is
    // still turned back into the non-breaking space.
    const Answer answer = Ask("", "_", "\xA0", [&](frmMultiLine& b) {
        mode = b.Session().nonBreakingSpaceMode;
        label = b.LabelCaption();
        b.Ok(
            "A\xB7"
            "B",
            5000);
    });
    EXPECT_FALSE(mode);
    EXPECT_EQ(label, "Please change the text as required.");
    EXPECT_EQ(answer.text,
              "A\xA0"
              "B");
}

// With wrap on, the answer must equal InsertLineBreaks at the text box width less 60, here 2000 -
// 60 = 1940. The font is the one TextFont builds from TextFontName and TextFontSize.
TEST_F(MultiLineBoxTest, WrapsTheAnswerALittleInsideTheTextBox) {
    box_.TextFontName = "Arial";
    box_.TextFontSize = 10;
    const std::string typed = "The quick brown fox jumps over the lazy dog again and again";
    const Answer answer = Ask(
        "x", "_", "", [&](frmMultiLine& b) { b.Ok(typed, 2000); }, 0, true);
    FontTextMeasurer font(box_.TextFont());
    EXPECT_EQ(answer.text, InsertLineBreaks(font, typed, "_", 2000 - 60, true));
    EXPECT_GT(std::count(answer.text.begin(), answer.text.end(), '_'), 1);
    EXPECT_TRUE(answer.text.ends_with("_"));
}

TEST_F(MultiLineBoxTest, OkKeepsTheTextBoxFontInTheFontVariables) {
    // SetTextFont alone does not reach the TextFont fields: Ok copies the text box font and colour
    // into them. Italic is not set, so it reads back as kFalse.
    Ask("x", "", "", [](frmMultiLine& b) {
        platform::FontAttributes font;
        font.name = "Courier New";
        font.size = 12;
        font.weight = platform::font_weight::kBold;
        font.underline = true;
        b.SetTextFont(font, 0x0000FF);
        b.Ok("x", 5000);
    });
    EXPECT_EQ(box_.TextFontName, "Courier New");
    EXPECT_EQ(box_.TextFontSize, 12);
    EXPECT_EQ(box_.TextFontBold, platform::kTrue);
    EXPECT_EQ(box_.TextFontItalic, platform::kFalse);
    EXPECT_EQ(box_.TextFontUnder, platform::kTrue);
    EXPECT_EQ(box_.TextFontColour, 0x0000FF);
}

TEST_F(MultiLineBoxTest, UnattendedTheBoxAnswersOkWithTheTextAsItStands) {
    // No presenter is installed here, so the box asks through messages_ as a plain input. The
    // prompt is kept and the default text is shown with CR LF. With no reply queued, the default
    // comes back as it stands, cancel is false and check is unchanged.
    frmMultiLine box;
    bool cancel = true;
    Long check = 1;
    EXPECT_EQ(box.MultiLineInputBox("Please change the text as required.", cancel, "",
                                    "Aim &_Strategy", -1, -1, "_", false, "", check, "", ""),
              "Aim &_Strategy");
    EXPECT_FALSE(cancel);
    EXPECT_EQ(check, 1);
    ASSERT_EQ(messages_->Inputs().size(), 1U);
    EXPECT_EQ(messages_->Inputs()[0].prompt, "Please change the text as required.");
    EXPECT_EQ(messages_->Inputs()[0].defaultText, "Aim &\r\nStrategy");

    // A queued reply is converted back, so its CR LF becomes "_".
    messages_->QueueText("X\r\nY");
    EXPECT_EQ(
        box.MultiLineInputBox("Prompt", cancel, "", "Old", -1, -1, "_", false, "", check, "", ""),
        "X_Y");
}

// --- Layout (characters 100 twips wide, lines 200 high) ---------------------------

TEST_F(MultiLineBoxTest, LayoutNumbers) {
    // One layout case, in twips: the inside height, and the label, text box and button top
    // expected for it.
    struct Case {
        const char* name;
        std::string prompt;
        std::string checkCaption;
        Single insideHeight;
        BoxRect label;
        BoxRect textBox;
        Single buttonTop;
    };
    // Traced for a width of 6000 and a margin of 120: the label is 6000 - 240 = 5760 wide, and the
    // text box starts at 120 + 200 + 120 = 440. Buttons are 375 high at 3600 - 120 - 375 = 3105,
    // leaving the text box 3105 - 120 - 440 = 2545. A check box takes 255 + 120 of that (2170).
    // The 70-character prompt needs 7000 > 5760 twips, so it wraps to two lines of 200.
    const Case cases[] = {
        {"as designed",
         "Please change the text as required.",
         "",
         3600,
         {120, 120, 5760, 200},
         {120, 440, 5760, 2545},
         3105},
        {"with a check box",
         "Please change the text as required.",
         "Show it",
         3600,
         {120, 120, 5760, 200},
         {120, 440, 5760, 2170},
         3105},
        {"too low: the text box keeps 500",
         "Prompt",
         "",
         1000,
         {120, 120, 5760, 200},
         {120, 440, 5760, 500},
         1060},
        {"a long prompt wraps and pushes the text down",
         std::string(70, 'p'),
         "",
         3600,
         {120, 120, 5760, 400},
         {120, 640, 5760, 2345},
         3105},
    };
    for (const Case& c : cases) {
        bool cancel = false;
        Long check = 0;
        MultiLineLayout layout;
        // The callback only records the layout; box is a new frmMultiLine for every case, so no
        // earlier layout or activation carries over.
        InstallScriptedPresenter()->multiLine = [&](frmMultiLine& b) {
            FixedWidthMeasurer font;
            layout = b.LayOut(6000, c.insideHeight, font);
        };
        frmMultiLine box;
        box.MultiLineInputBox(c.prompt, cancel, "", "", -1, -1, "", false, c.checkCaption, check,
                              "", "");
        EXPECT_EQ(layout.label, c.label) << c.name;
        EXPECT_EQ(layout.textBox, c.textBox) << c.name;
        EXPECT_EQ(layout.showCheckBox, !c.checkCaption.empty()) << c.name;
        if (layout.showCheckBox) {
            EXPECT_EQ(layout.checkBox, (BoxRect{120, c.textBox.Bottom() + 120, 5760, 255}))
                << c.name;
        }
        // The buttons are right-aligned: OK at 6000 - 120 - 1215 = 4665, and Cancel a 120 gap to
        // its left at 4665 - 120 - 1215 = 3330. The font button keeps its place at the left even
        // while hidden.
        EXPECT_EQ(layout.ok, (BoxRect{4665, c.buttonTop, 1215, 375})) << c.name;
        EXPECT_EQ(layout.cancel, (BoxRect{3330, c.buttonTop, 1215, 375})) << c.name;
        EXPECT_EQ(layout.font, (BoxRect{120, c.buttonTop, 1215, 375})) << c.name;
        EXPECT_FALSE(layout.showFontButton);
    }
}

// Once Session().activated is set, LayOut keeps the label from the first layout even though the
// prompt grew. The rest follows the new size: at 8000 by 2000 the text box is 7760 wide, the
// buttons sit at 2000 - 375 - 120 = 1505, and the text box is 1505 - 120 - 440 = 945 high.
// mblnShowFontButton set inside the callback shows the font button.
TEST_F(MultiLineBoxTest, ThePromptIsLaidOutOnlyUntilTheFirstActivation) {
    bool cancel = false;
    Long check = 0;
    std::vector<MultiLineLayout> layouts;
    InstallScriptedPresenter()->multiLine = [&](frmMultiLine& b) {
        FixedWidthMeasurer font;
        b.mblnShowFontButton = true;
        b.Session().prompt = "Short";
        layouts.push_back(b.LayOut(6000, 3600, font));
        b.Session().activated = true;
        b.Session().prompt = std::string(200, 'p');
        layouts.push_back(b.LayOut(8000, 2000, font));
    };
    box_.MultiLineInputBox("Short", cancel, "", "", -1, -1, "", false, "", check, "", "");
    ASSERT_EQ(layouts.size(), 2U);
    EXPECT_EQ(layouts[1].label, layouts[0].label);
    EXPECT_EQ(layouts[1].textBox, (BoxRect{120, 440, 7760, 945}));
    EXPECT_EQ(layouts[1].ok, (BoxRect{6665, 1505, 1215, 375}));
    EXPECT_TRUE(layouts[1].showFontButton);
}

}  // namespace
}  // namespace dashboard
