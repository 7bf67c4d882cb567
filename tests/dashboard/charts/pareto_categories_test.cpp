// The Pareto categories window's rules without its widgets: the symbol list,
// default symbols, loading, Add and Remove, the date-aspect rows, copy and
// paste, and OK's questions and write-back.
#include "dashboard/charts/pareto_categories.h"

#include <gtest/gtest.h>

#include "chart_test_support.h"
#include "dashboard/core/settings_keys.h"
#include "platform/runtime/locale.h"
#include "platform/services/clipboard.h"

namespace dashboard::charts {
namespace {

using platform::message_answer::kCancel;
using platform::message_answer::kOk;
using platform::message_answer::kYes;

// Maps a symbol's text to its position in the symbol list, so the tests can build rows and compare
// symbols by position.
int Sym(std::string_view text) { return SymbolOfText(text); }

// Pins the whole symbol list: positions 0 to 25 are the letters, 26 to 35 the digits and 36 is
// UNASSIGNED with code -1. Each entry must round-trip through its stored form, the decimal code as
// text, and through its display text.
TEST(ParetoSymbolListTest, EntriesCodesAndStoredReferences) {
    const std::tuple<int, std::string, platform::Long> entries[] = {
        {0, "A", 65}, {25, "Z", 90}, {26, "0", 48}, {35, "9", 57}, {36, "UNASSIGNED", -1}};
    for (const auto& [position, text, code] : entries) {
        EXPECT_EQ(SymbolListText(position), text);
        EXPECT_EQ(SymbolListCode(position), code);
        EXPECT_EQ(SymbolOfStoredReference(std::to_string(code)), position);
        EXPECT_EQ(SymbolOfText(text), position);
    }
    // Stored references that are not a whole listed code give no symbol: non-numbers, a fraction,
    // the codes just outside the letters (64 and 91), an empty string, and -2. Of the negative
    // codes, only -1 is accepted.
    for (const char* stored : {"abc", "65.5", "64", "91", "", "-2"}) {
        EXPECT_EQ(SymbolOfStoredReference(stored), kNoSymbol) << stored;
    }
    // The text lookup ignores case for UNASSIGNED. Any other text longer than one character
    // matches nothing.
    EXPECT_EQ(SymbolOfText("unassigned"), 36);  // a pasted reference, any case
    EXPECT_EQ(SymbolOfText("AB"), kNoSymbol);
    EXPECT_EQ(SymbolListCode(kNoSymbol), 0);
}

// SetUp fixes English date names so the date-aspect row names are predictable. It also clears the
// modified flag, so the tests can check that only a successful OK sets it.
class ParetoCategoriesTest : public testing::ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        platform::SetCurrentDateNames(platform::EnglishDateNames());
        Doc().blnModified = platform::kFalse;
    }
    ParetoSettings& Pareto() { return Doc().Pareto; }
    // Writes a stored category set the way the document holds it: type, type code, count and
    // parallel reference and name arrays. It must run before a model is built, because each model
    // reads the settings when it is constructed.
    void Store(platform::Long type, std::string code,
               const std::vector<std::pair<std::string, std::string>>& rows) {
        Pareto().lngCategoryType = type;
        Pareto().strTypeCode = std::move(code);
        Pareto().intCategoryCount = static_cast<Integer>(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            Pareto().strCategoryReferences[k] = rows[k].first;
            Pareto().strCategoryNames[k] = rows[k].second;
        }
    }
    static std::vector<std::string> SymbolTexts(const ParetoCategoriesModel& model) {
        std::vector<std::string> texts;
        for (const CategoryRow& row : model.Rows()) texts.push_back(SymbolListText(row.symbol));
        return texts;
    }
    static std::vector<std::string> Names(const ParetoCategoriesModel& model) {
        std::vector<std::string> names;
        for (const CategoryRow& row : model.Rows()) names.push_back(row.name);
        return names;
    }
    // Collects the prompts of every message shown so far, in the order they were shown.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& message : Messages().Messages()) prompts.push_back(message.prompt);
        return prompts;
    }
};

// Even with a stored count of 0 the model has one row. In increment mode, which applies when no
// setting is saved, that row gets A. In first-character mode an empty name gives it no symbol.
TEST_F(ParetoCategoriesTest, StoredCountZeroGivesOneRowWithTheModesDefault) {
    ParetoCategoriesModel increment(Pareto());
    ASSERT_EQ(increment.RowCount(), 1);
    EXPECT_EQ(increment.Row(1), (CategoryRow{Sym("A"), "", ""}));
    // The mode is read when the model is built, so a new model is needed to see the saved "0".
    SaveSetting(settings::kIncrementReferences, "0");
    ParetoCategoriesModel firstCharacters(Pareto());
    EXPECT_FALSE(firstCharacters.IncrementReferences());
    EXPECT_EQ(firstCharacters.Row(1).symbol, kNoSymbol);
}

// A new row takes the symbol after the one above it in list order. Z is followed by 0, and 9 by
// UNASSIGNED. UNASSIGNED repeats, and a row above with no symbol restarts at A.
TEST_F(ParetoCategoriesTest, IncrementModeDefaultsFollowTheRowAbove) {
    const std::pair<std::string, std::string> cases[] = {
        {"Z", "0"}, {"9", "UNASSIGNED"}, {"UNASSIGNED", "UNASSIGNED"}, {"", "A"}, {"C", "D"}};
    for (const auto& [above, added] : cases) {
        ParetoCategoriesModel model(Pareto());
        model.SetSymbol(1, Sym(above));
        ASSERT_TRUE(model.Add());
        EXPECT_EQ(SymbolListText(model.Row(2).symbol), added) << above;
    }
}

// Leaving a name box sets the symbol from the name's first non-blank character, upper-cased. A
// character outside the list, or an empty name, gives no symbol. "Unassigned" gives U, not the
// UNASSIGNED entry.
TEST_F(ParetoCategoriesTest, FirstCharacterModeTakesTheNamesFirstCharacter) {
    SaveSetting(settings::kIncrementReferences, "0");
    ParetoCategoriesModel model(Pareto());
    const std::pair<std::string, std::string> cases[] = {
        {"  bolts", "B"}, {"7 up", "7"}, {"(loose)", ""}, {"", ""}, {"Unassigned", "U"}};
    for (const auto& [name, symbol] : cases) {
        model.SetSymbol(1, Sym("Q"));
        model.SetName(1, name);
        model.NameLeft(1);
        EXPECT_EQ(SymbolListText(model.Row(1).symbol), symbol) << name;
    }
    ASSERT_TRUE(model.Add());
    EXPECT_EQ(model.Row(2).symbol, kNoSymbol);  // the new name is empty
    // A typed reference is looked up upper-cased: "x" gives the X entry.
    EXPECT_EQ(model.DefaultReferenceListIndex(2, "x"), Sym("X"));
}

// Under the symbol type (0), each stored reference is read as a code. Unreadable or unknown codes
// leave the row without a symbol but keep its name.
TEST_F(ParetoCategoriesTest, LoadReadsStoredReferencesByType) {
    Store(0, "", {{"66", "Bent"}, {"-1", "Rest"}, {"abc", "Odd"}, {"999", "None"}});
    ParetoCategoriesModel symbols(Pareto());
    EXPECT_EQ(SymbolTexts(symbols), (std::vector<std::string>{"B", "UNASSIGNED", "", ""}));
    EXPECT_EQ(Names(symbols), (std::vector<std::string>{"Bent", "Rest", "Odd", "None"}));
    // Under search text (type 2), the code " EXact", with its leading blank and mixed case, still
    // reads as an exact match. References are kept as plain text. Neither load shows a message.
    Store(2, " EXact", {{"scrap", "Scrap"}});
    ParetoCategoriesModel search(Pareto());
    EXPECT_TRUE(search.ExactMatch());
    EXPECT_EQ(search.Row(1), (CategoryRow{kNoSymbol, "scrap", "Scrap"}));
    EXPECT_TRUE(Messages().Messages().empty());
}

// An unknown type number (7) falls back to search text and keeps the references. An unknown date
// code falls back to the weekday aspect, and its rows are generated again.
TEST_F(ParetoCategoriesTest, UnsupportedTypeAndDateCodeAreReplaced) {
    Store(7, "", {{"x", "X"}});
    ParetoCategoriesModel later(Pareto());
    EXPECT_EQ(later.Type(), CategoryType::kSearchText);
    EXPECT_EQ(later.Row(1).reference, "x");
    Store(1, "zz", {{"Weekday Mon", "My own name"}});
    ParetoCategoriesModel date(Pareto());
    EXPECT_EQ(date.Aspect(), DateAspect::kWeekDay);
    EXPECT_EQ(date.RowCount(), 7);
    EXPECT_EQ(date.Row(1).name, "Monday");  // edited names are not kept
    // One message is shown for each replacement, in load order.
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "The Categories must have been made with a leter version of this program. The "
                  "Type of Category is not supported and so will be replaced by 'Search Text'.",
                  "Unknown date type: zz"}));
    EXPECT_EQ(Messages().Messages()[1].buttons, 48);
}

// Each aspect has a fixed row count and its rows carry no symbol. Four-week periods and quarters
// add a running number to the name but not to the reference.
TEST_F(ParetoCategoriesTest, DateAspectRowsInEnglish) {
    const std::tuple<DateAspect, std::size_t, CategoryRow, CategoryRow> cases[] = {
        {DateAspect::kWeekDay,
         7,
         {kNoSymbol, "Weekday Mon", "Monday"},
         {kNoSymbol, "Weekday Sun", "Sunday"}},
        {DateAspect::kMonth,
         12,
         {kNoSymbol, "Month Jan", "January"},
         {kNoSymbol, "Month Dec", "December"}},
        {DateAspect::kFourWeekPeriod,
         13,
         {kNoSymbol, "Weeks 1 to 4", "1-Weeks 1 to 4"},
         {kNoSymbol, "Weeks 49 to 52", "13-Weeks 49 to 52"}},
        {DateAspect::kQuarter,
         4,
         {kNoSymbol, "Jan to Mar", "1-Jan to Mar"},
         {kNoSymbol, "Oct to Dec", "4-Oct to Dec"}},
    };
    for (const auto& [aspect, count, first, last] : cases) {
        const std::vector<CategoryRow> rows = DateAspectRows(aspect);
        ASSERT_EQ(rows.size(), count);
        EXPECT_EQ(rows.front(), first);
        EXPECT_EQ(rows.back(), last);
    }
    EXPECT_EQ(DateAspectRows(DateAspect::kQuarter)[1].name, "2-Apr to Jun");
}

// Choosing the date-aspect type starts on weekdays, with 7 rows that cannot be edited.
TEST_F(ParetoCategoriesTest, QuarterRowsAreStoredAsTheDateType) {
    Pareto().strCategoryNames[10] = "kept";
    ParetoCategoriesModel model(Pareto());
    model.SelectType(CategoryType::kDateAspect);
    EXPECT_EQ(model.RowCount(), 7);
    EXPECT_FALSE(model.RowsEditable());
    model.SelectAspect(DateAspect::kQuarter);
    ASSERT_EQ(model.RowCount(), 4);
    // OK writes type 1, code "qu", the count and both arrays. Entries beyond the new count are
    // left as they were, so index 10 keeps its old name.
    ASSERT_TRUE(model.OK(Doc()));
    EXPECT_EQ(Pareto().lngCategoryType, 1);
    EXPECT_EQ(Pareto().strTypeCode, "qu");
    EXPECT_EQ(Pareto().intCategoryCount, 4);
    EXPECT_EQ(Pareto().strCategoryReferences[0], "Jan to Mar");
    EXPECT_EQ(Pareto().strCategoryNames[0], "1-Jan to Mar");
    EXPECT_EQ(Pareto().strCategoryNames[3], "4-Oct to Dec");
    EXPECT_EQ(Pareto().strCategoryNames[10], "kept");  // beyond the count
    EXPECT_NE(Doc().blnModified, 0);
    // Back to symbols: the generated rows have no symbol.
    model.SelectType(CategoryType::kSymbols);
    EXPECT_EQ(SymbolTexts(model), (std::vector<std::string>(4, "")));
}

// Each row keeps its symbol and its reference text separately. A reference typed under search text
// survives the switch back, and the stored symbols reappear unchanged.
TEST_F(ParetoCategoriesTest, SwitchingTypesKeepsSymbolsAndTexts) {
    Store(0, "", {{"65", "a"}, {"66", "b"}});
    ParetoCategoriesModel model(Pareto());
    model.SelectType(CategoryType::kSearchText);
    model.SetReference(1, "text");
    model.SelectType(CategoryType::kSymbols);
    EXPECT_EQ(SymbolTexts(model), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(model.Row(1).reference, "text");
    EXPECT_EQ(model.ReferenceHeading(), "Category Symbols");
}

// The limit, kMaxCategoryRows, is 300. At the limit, Add returns false and shows a single message.
TEST_F(ParetoCategoriesTest, AddStopsAtThreeHundredRows) {
    ParetoCategoriesModel model(Pareto());
    while (model.RowCount() < kMaxCategoryRows) ASSERT_TRUE(model.Add());
    EXPECT_TRUE(Messages().Messages().empty());
    EXPECT_FALSE(model.Add());
    EXPECT_EQ(model.RowCount(), 300);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"No more categories are allowed."}));
    // Enter in the last name box: the same message, the focus stays.
    EXPECT_EQ(model.EnterInName(300), std::nullopt);
    EXPECT_EQ(model.EnterInName(12), 13);
}

// Enter in the last name box adds a row and returns its number. Date-aspect rows are fixed, so
// there it returns no row and the count stays 7.
TEST_F(ParetoCategoriesTest, EnterInTheLastNameAddsARow) {
    ParetoCategoriesModel model(Pareto());
    EXPECT_EQ(model.EnterInName(1), 2);
    EXPECT_EQ(model.RowCount(), 2);
    model.SelectType(CategoryType::kDateAspect);
    EXPECT_EQ(model.EnterInName(7), std::nullopt);
    EXPECT_EQ(model.RowCount(), 7);
}

// Remove asks for a row number, offering the last focused row (3) as the default. The answer is
// rounded half to even: 2.5 gives 2 and removes b, and 3.5 gives 4 and removes d. With four rows,
// 0 and 5 are out of range. Non-numbers get their own message. An empty answer removes nothing and
// says nothing.
TEST_F(ParetoCategoriesTest, RemoveRoundsHalvesToEvenAndChecksTheAnswer) {
    struct Case {
        std::string answer;
        std::vector<std::string> names;
        std::string message;
    };
    const Case cases[] = {
        {"2.5", {"a", "c", "d"}, ""},
        {"3.5", {"a", "b", "c"}, ""},
        {"1", {"b", "c", "d"}, ""},
        {"0", {"a", "b", "c", "d"}, "Please select an existing category number."},
        {"5", {"a", "b", "c", "d"}, "Please select an existing category number."},
        {"two", {"a", "b", "c", "d"}, "Please enter a number."},
        {"", {"a", "b", "c", "d"}, ""},
    };
    Store(2, "nx", {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Messages().Clear();
        ParetoCategoriesModel model(Pareto());
        model.SetLastFocusedRow(3);
        Messages().QueueText(c.answer);
        model.Remove();
        EXPECT_EQ(Names(model), c.names);
        ASSERT_EQ(Messages().Inputs().size(), 1u);
        EXPECT_EQ(Messages().Inputs()[0].defaultText, "3");
        EXPECT_EQ(Messages().Inputs()[0].title, "Remove Category");
        EXPECT_EQ(Prompts(), c.message.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{c.message});
    }
}

// Rows below the removed one move up with their symbols, and the unreadable "x" stays without a
// symbol. With no focused row, the default answer is empty.
TEST_F(ParetoCategoriesTest, RemoveMovesRowsUpAndKeepsTheLastOne) {
    Store(0, "", {{"65", "a"}, {"x", "b"}, {"67", "c"}});
    ParetoCategoriesModel model(Pareto());
    Messages().QueueText("1");
    model.Remove();
    EXPECT_EQ(SymbolTexts(model), (std::vector<std::string>{"", "C"}));
    EXPECT_EQ(Names(model), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Messages().Inputs()[0].defaultText, "");  // no row had the focus
    // With one row left, Remove refuses with a message and the row stays.
    model.RemoveRow(1);
    model.Remove();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{
                             "There is only one category visible, which can not be removed."}));
    EXPECT_EQ(model.RowCount(), 1);
}

// ResetReferences asks first, and answering No leaves every symbol unset.
TEST_F(ParetoCategoriesTest, ResetReferencesOverFortyRowsThenDuplicatesAreQuestioned) {
    ParetoCategoriesModel model(Pareto());
    for (int row = 2; row <= 40; ++row) model.Add();
    for (int row = 1; row <= 40; ++row) model.SetSymbol(row, kNoSymbol);
    Messages().QueueAnswer(platform::message_answer::kNo);
    model.ResetReferences();
    EXPECT_EQ(model.Row(1).symbol, kNoSymbol);
    EXPECT_EQ(Messages().Messages()[0].buttons, 292);
    // Answering Yes assigns symbols in list order: A to Z, then 0 to 9. Rows 37 to 40 all get
    // UNASSIGNED, which creates the duplicates that OK questions below.
    Messages().QueueAnswer(kYes);
    model.ResetReferences();
    const std::vector<std::string> symbols = SymbolTexts(model);
    EXPECT_EQ(symbols[0], "A");
    EXPECT_EQ(symbols[25], "Z");
    EXPECT_EQ(symbols[26], "0");
    EXPECT_EQ(symbols[35], "9");
    EXPECT_EQ(std::vector<std::string>(symbols.begin() + 36, symbols.end()),
              (std::vector<std::string>(4, "UNASSIGNED")));
    for (int row = 1; row <= 40; ++row) model.SetName(row, "n" + std::to_string(row));
    Messages().Clear();
    // Cancelling the duplicate question makes OK return false. It writes nothing and leaves the
    // document unmodified.
    Messages().QueueAnswer(kCancel);
    EXPECT_FALSE(model.OK(Doc()));
    EXPECT_EQ(
        Prompts(),
        (std::vector<std::string>{"There are duplicate references - do you want to continue?"}));
    EXPECT_EQ(Messages().Messages()[0].buttons, 49);
    EXPECT_EQ(Pareto().intCategoryCount, 0);
    EXPECT_EQ(Doc().blnModified, 0);
    // Accepting writes all 40 rows. Symbols are stored as codes and UNASSIGNED as -1, and the
    // symbol type stores an empty type code.
    Messages().QueueAnswer(kOk);
    ASSERT_TRUE(model.OK(Doc()));
    EXPECT_EQ(Pareto().intCategoryCount, 40);
    EXPECT_EQ(Pareto().strCategoryReferences[0], "65");
    EXPECT_EQ(Pareto().strCategoryReferences[26], "48");
    EXPECT_EQ(Pareto().strCategoryReferences[39], "-1");
    EXPECT_EQ(Pareto().strCategoryNames[39], "n40");
    EXPECT_EQ(Pareto().strTypeCode, "");
}

// OK first asks about empty names, and Cancel stops it.
TEST_F(ParetoCategoriesTest, OkQuestionsBlankNamesAndRefusesBlankSymbols) {
    Store(0, "", {{"65", ""}, {"66", " "}});
    ParetoCategoriesModel model(Pareto());
    Messages().QueueAnswer(kCancel);
    EXPECT_FALSE(model.OK(Doc()));
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"There are some blank names - do you want to continue?"}));
    EXPECT_EQ(Messages().Messages()[0].buttons, 49);
    // After that question is accepted, a row without a symbol refuses OK outright, with no choice
    // given, and nothing is written.
    model.SetSymbol(2, kNoSymbol);
    Messages().Clear();
    Messages().QueueAnswer(kOk);
    EXPECT_FALSE(model.OK(Doc()));
    EXPECT_EQ(Prompts().back(),
              "There are some blank references - please assign references where needed");
    EXPECT_EQ(Messages().Messages().back().buttons, 48);
    EXPECT_EQ(Doc().blnModified, 0);
    EXPECT_EQ(Pareto().strCategoryNames[1], " ");  // nothing written
    // Once row 1 has a name, OK passes silently, so a name of one blank is not treated as blank.
    model.SetSymbol(2, Sym("B"));
    model.SetName(1, "A name");
    Messages().Clear();
    ASSERT_TRUE(model.OK(Doc()));
    EXPECT_TRUE(Messages().Messages().empty());  // a blank counts as a name
}

// Search text is stored as type 2, with code "nx" or, once exact match is set, "ex". An empty
// reference is accepted under this type.
TEST_F(ParetoCategoriesTest, SearchTextStoresItsMatchCode) {
    ParetoCategoriesModel model(Pareto());
    model.SelectType(CategoryType::kSearchText);
    model.SetName(1, "Anything");
    ASSERT_TRUE(model.OK(Doc()));
    EXPECT_EQ(Pareto().lngCategoryType, 2);
    EXPECT_EQ(Pareto().strTypeCode, "nx");
    EXPECT_EQ(Pareto().strCategoryReferences[0], "");  // an empty reference passes
    model.SetExactMatch(true);
    ASSERT_TRUE(model.OK(Doc()));
    EXPECT_EQ(Pareto().strTypeCode, "ex");
    EXPECT_TRUE(Messages().Messages().empty());
}

// Copied text puts a tab between reference and name and ends each row with CR LF. Symbols are
// copied as their list text.
TEST_F(ParetoCategoriesTest, CopyAndPasteRoundTrip) {
    Store(0, "", {{"65", "First cause"}, {"-1", "The rest"}});
    ParetoCategoriesModel model(Pareto());
    EXPECT_EQ(model.CopyText(ClipboardPart::kReferencesAndNames),
              "A\tFirst cause\r\nUNASSIGNED\tThe rest\r\n");
    EXPECT_EQ(model.CopyText(ClipboardPart::kReferences), "A\r\nUNASSIGNED\r\n");
    EXPECT_EQ(model.CopyText(ClipboardPart::kNames), "First cause\r\nThe rest\r\n");
    const std::vector<CategoryRow> before = model.Rows();
    // Pasting both parts replaces every row, so the added row and the edited name vanish and the
    // rows match the copy exactly.
    model.Copy(ClipboardPart::kReferencesAndNames);
    model.Add();
    model.SetName(1, "changed");
    model.Paste(ClipboardPart::kReferencesAndNames);
    EXPECT_EQ(model.Rows(), before);
    EXPECT_TRUE(Messages().Messages().empty());
}

// Pasting 301 pairs keeps the first 300. Under search text, the pasted references stay as plain
// text without a symbol.
TEST_F(ParetoCategoriesTest, PasteOfThreeHundredAndOnePairsKeepsThreeHundred) {
    std::string text;
    for (int k = 1; k <= 301; ++k)
        text += "ref" + std::to_string(k) + "\tname" + std::to_string(k) + "\r\n";
    Store(2, "nx", {{"old", "old"}});
    ParetoCategoriesModel model(Pareto());
    model.PasteText(ClipboardPart::kReferencesAndNames, text);
    ASSERT_EQ(model.RowCount(), 300);
    EXPECT_EQ(model.Row(300), (CategoryRow{kNoSymbol, "ref300", "name300"}));
    // Pasting empty text leaves one empty row, never none.
    model.PasteText(ClipboardPart::kReferencesAndNames, "");
    EXPECT_EQ(model.Rows(), (std::vector<CategoryRow>{{}}));  // always one row
}

// Pasting a single part overwrites that part in as many leading rows as there are items and leaves
// the rest unchanged.
TEST_F(ParetoCategoriesTest, PasteOnlyOnePartChangesTheFirstRows) {
    Store(0, "", {{"65", "a"}, {"66", "b"}, {"67", "c"}, {"68", "d"}, {"69", "e"}});
    ParetoCategoriesModel model(Pareto());
    model.PasteText(ClipboardPart::kNames, "one\r\ntwo\r\n");
    EXPECT_EQ(Names(model), (std::vector<std::string>{"one", "two", "c", "d", "e"}));
    // References may also be separated by tabs. "z" becomes Z, "NOPE" gives no symbol, and "7"
    // gives the digit.
    model.PasteText(ClipboardPart::kReferences, "z\tNOPE\t7");
    EXPECT_EQ(SymbolTexts(model), (std::vector<std::string>{"Z", "", "7", "D", "E"}));
    // Empty text counts as one empty item, so only the first name is cleared.
    model.PasteText(ClipboardPart::kNames, "");
    EXPECT_EQ(Names(model), (std::vector<std::string>{"", "two", "c", "d", "e"}));
    // No text at all means the clipboard held no text: a message is shown and the rows stay as
    // they were.
    model.PasteText(ClipboardPart::kNames, std::nullopt);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Data on clipboard in not in text format."}));
    EXPECT_EQ(model.RowCount(), 5);
}

// An emptied system clipboard takes the same path as pasting no text.
TEST_F(ParetoCategoriesTest, ClipboardWithoutTextIsRefused) {
    platform::ClearClipboard();
    ParetoCategoriesModel model(Pareto());
    model.Paste(ClipboardPart::kReferencesAndNames);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Data on clipboard in not in text format."}));
    EXPECT_EQ(model.RowCount(), 1);
}

// The mode is saved as "-1" when on and "0" when off. When read back, any other value, such as
// "3", also means on.
TEST_F(ParetoCategoriesTest, TheModeIsSavedAsMinusOneOrZero) {
    ParetoCategoriesModel model(Pareto());
    EXPECT_TRUE(model.IncrementReferences());
    model.SetIncrementReferences(false);
    model.SaveIncrementReferences();
    EXPECT_EQ(ReadSetting(settings::kIncrementReferences), "0");
    model.SetIncrementReferences(true);
    model.SaveIncrementReferences();
    EXPECT_EQ(ReadSetting(settings::kIncrementReferences), "-1");
    SaveSetting(settings::kIncrementReferences, "3");
    EXPECT_TRUE(ParetoCategoriesModel(Pareto()).IncrementReferences());
}

}  // namespace
}  // namespace dashboard::charts
