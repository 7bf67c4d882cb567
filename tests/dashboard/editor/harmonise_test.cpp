// Harmonising dashboard files in a temporary folder: each row's rule (turns,
// an empty first group, letter case, repeated occurrences), the exact
// preview, the file loop (new names, taken names, names that meet,
// unreadable files), the colours and fonts, and the closing rule.
#include "dashboard/editor/logic/harmonise.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dashboard/core/dashboard_file.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"

namespace dashboard::editor {
namespace {

namespace fs = std::filesystem;
namespace answer = platform::message_answer;

// Grid rows of the replacement fields. Row 0 holds the headings, so the first named entry, the
// title, is row 1; these indices match the names checked in TheGridHasItsHeadingsNamesAndSpacers.
constexpr int kTitleRow = 1;
constexpr int kFileNameRow = 4;
constexpr int kHyperlinkTitleRow = 5;
constexpr int kGroupTitlesRow = 8;
constexpr int kDialNamesRow = 9;
constexpr int kDialFileNamesRow = 11;

class HarmoniseTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        // Every prompt from the dialogs and from the dashboard reader goes to this recorder;
        // queued answers are handed out in order to the questions asked.
        platform::InstallMessageService(messages);
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // A dashboard of two groups: "North" with dials "North a"/"North b" of
    // chart files, "South" with one dial.
    std::string MakeDashboard(const std::string& name, const std::string& title,
                              Long colour = 100) {
        DashboardDocument d;
        d.InitVars();
        d.intHighestGroup = 1;
        d.strTitle = title;
        d.strCentralText = "Centre";
        d.centralHyperlink = {"site.htm", "Site", platform::kFalse};
        d.Group(0).strName = "North group";
        d.Group(1).strName = "South group";
        // Colours are colour, colour + 1 and colour + 2, so the colour test can tell from which
        // dashboard each value was copied.
        d.Group(0).lngColour = colour;
        d.Group(1).lngColour = colour + 1;
        d.lngTitleColour = colour + 2;
        d.titleFont.Name = "Arial";
        d.titleFont.Size = 20;
        // Dials 0 and 1 go to group 0 and dial 2 to group 1, in that order; later tests index
        // Dial(0..2) by this order.
        const Integer a = d.AddDial("charts\\north.kvf", 0);
        d.Dial(a).strDialName = "North north";
        d.Dial(a).strDescriptiveDialText = "text";
        const Integer b = d.AddDial("charts\\other.kvf", 0);
        d.Dial(b).strDialName = "Other";
        const Integer c = d.AddDial("south.kvf", 1);
        d.Dial(c).strDialName = "South";
        d.strFilePath = (RootFolder() / name).string();
        // Saved into the test's root folder; the returned full path is what the dialogs take as a
        // list entry.
        EXPECT_TRUE(SaveData(d, ""));
        return d.strFilePath;
    }
    DashboardDocument Read(const std::string& path) {
        DashboardDocument d;
        d.InitVars();
        EXPECT_TRUE(OpenData(d, path)) << path;
        return d;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as raw bytes, so comparisons catch any difference in what was
        // written, line endings included.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : messages->Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    frmHarmoniseDashboards Dialog(std::vector<std::string> files) {
        // The first file is passed as the source dashboard, or an empty source when the list is
        // empty.
        HarmoniseList list{files, files.empty() ? std::string() : files.front()};
        return frmHarmoniseDashboards(document, list);
    }

    DashboardDocument document;
    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
};

TEST_F(HarmoniseTest, TheGridHasItsHeadingsNamesAndSpacers) {
    auto dialog = Dialog({});
    // Row 0 holds the headings; across the tests, column 1 takes the search text and column 2 the
    // replacement.
    EXPECT_EQ(dialog.CellText(0, 0), "Entry to Change");
    EXPECT_EQ(dialog.CellText(0, 2), "Replace with");
    const std::vector<std::string> names = {"Vedivurev Title",
                                            "Central Logo Title",
                                            "",
                                            "Vedivurev File Name",
                                            "Hyperlink Title",
                                            "Hyperlink Address",
                                            "",
                                            "Objective Group Titles",
                                            "Dial Names",
                                            "Descriptive Text inside dial",
                                            "Dial File Names"};
    // Rows 3 and 7 are spacers with empty names; names[row - 1] lines the vector up with grid
    // rows, which start at 1.
    for (int row = 1; row < kHarmoniseGridRows; ++row) {
        EXPECT_EQ(dialog.CellText(row, 0), names[static_cast<std::size_t>(row - 1)]);
    }
    // Spacers, heading cells and the name column refuse edits, while the replacement cell of a
    // named row takes them.
    EXPECT_FALSE(dialog.CellEditable(3, 1));
    EXPECT_FALSE(dialog.CellEditable(0, 1));
    EXPECT_FALSE(dialog.CellEditable(1, 0));
    EXPECT_TRUE(dialog.CellEditable(1, 2));
    dialog.SetCell(3, 1, "x");  // a spacer takes nothing
    EXPECT_EQ(dialog.CellText(3, 1), "");
    EXPECT_FALSE(dialog.FileNameNoteShown());
    // Any search text in the file-name row marks that row and shows the note; clearing the text
    // hides the note again.
    dialog.SetCell(kFileNameRow, 1, "a");
    EXPECT_TRUE(dialog.RowMarked(kFileNameRow));
    EXPECT_TRUE(dialog.FileNameNoteShown());
    dialog.SetCell(kFileNameRow, 1, "");
    EXPECT_FALSE(dialog.FileNameNoteShown());
}

struct ReplaceCase {
    const char* text;
    const char* search;
    const char* replacement;
    bool caseSensitive;
    const char* result;
};

TEST_F(HarmoniseTest, ReplacingFollowsTheCaseRuleAndEveryOccurrence) {
    // A case-insensitive search replaces every match, and a case-sensitive one only exact-case
    // matches. Matches do not overlap, so "aa" in "aaa" gives "ba", and an empty search leaves the
    // text unchanged.
    const ReplaceCase cases[] = {
        {"North north", "NORTH", "West", false, "West West"},
        {"North north", "NORTH", "West", true, "North north"},
        {"North north", "north", "West", true, "North West"},
        {"\xC9t\xE9 \xE9t\xE9", "\xC9T\xC9", "x", false, "x x"},  // accented letters too
        {"aaa", "aa", "b", false, "ba"},
        {"abc", "", "x", false, "abc"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(ReplaceText(c.text, c.search, c.replacement, c.caseSensitive), c.result)
            << c.text << " / " << c.search;
    }
}

TEST_F(HarmoniseTest, RowsApplyOnTheirTurns) {
    const std::string file = MakeDashboard("a.dsh", "North title");
    document.InitVars();
    ASSERT_TRUE(OpenData(document, file));
    auto dialog = Dialog({file});
    // Title row: "North title" becomes "West title". In the group titles row, "group" becomes
    // "team" in both groups.
    dialog.SetCell(kTitleRow, 1, "North");
    dialog.SetCell(kTitleRow, 2, "West");
    dialog.SetCell(kGroupTitlesRow, 1, "group");
    dialog.SetCell(kGroupTitlesRow, 2, "team");
    dialog.SetCell(kDialNamesRow, 1, "north");
    dialog.SetCell(kDialNamesRow, 2, "West");
    // With false, matching ignores case: "north" also matches "North", so "North north" becomes
    // "West West", and "Other", with no match, stays as it is.
    dialog.ApplyTextChanges(false);
    EXPECT_EQ(document.strTitle, "West title");
    EXPECT_EQ(document.Group(0).strName, "North team");
    EXPECT_EQ(document.Group(1).strName, "South team");
    EXPECT_EQ(document.Dial(0).strDialName, "West West");
    EXPECT_EQ(document.Dial(1).strDialName, "Other");
}

TEST_F(HarmoniseTest, AnEmptyFirstGroupGetsNoDashboardChangesAndAnEmptyGroupKeepsItsTitle) {
    document.InitVars();
    document.intHighestGroup = 2;
    document.strTitle = "Title";
    document.Group(0).strName = "group zero";
    document.Group(1).strName = "group one";
    document.Group(2).strName = "group two";
    // Only group 1 has a dial. The test expects the title and the titles of the empty groups 0 and
    // 2 to stay, while only group 1 changes.
    document.AddDial("x.kvf", 1);
    auto dialog = Dialog({});
    dialog.SetCell(kTitleRow, 1, "Title");
    dialog.SetCell(kTitleRow, 2, "New");
    dialog.SetCell(kGroupTitlesRow, 1, "group");
    dialog.SetCell(kGroupTitlesRow, 2, "team");
    dialog.ApplyTextChanges(false);
    EXPECT_EQ(document.strTitle, "Title");
    EXPECT_EQ(document.Group(0).strName, "group zero");
    EXPECT_EQ(document.Group(1).strName, "team one");
    EXPECT_EQ(document.Group(2).strName, "group two");
}

TEST_F(HarmoniseTest, ThePreviewReportsEveryNamedRowExactly) {
    const std::string file = MakeDashboard("a.dsh", "North title");
    auto dialog = Dialog({file});
    dialog.SetCell(kTitleRow, 1, "North");
    dialog.SetCell(kTitleRow, 2, "West");
    // The preview lists the changed entries with their old and new texts, then every unchanged
    // entry, walking the groups and each group's dials in order; every line ends in CR LF.
    const auto report = dialog.Preview();
    ASSERT_TRUE(report);
    const std::string expected =
        "THE FOLLOWING WILL BE MODIFIED:\r\n"
        "Vedivurev Title:\r\n(Search for: \"North\"  Replace with: \"West\" )\r\n"
        "Old: \"North title\"\r\nNew: \"West title\"\r\n\r\n"
        "\r\n\r\n"
        "NO CHANGES TO THE FOLLOWING:\r\n"
        "Central Logo Title:\r\nCentre\r\n\r\n"
        "Vedivurev File Name:\r\n" +
        file +
        "\r\n\r\n"
        "Hyperlink Title:\r\nSite\r\n\r\n"
        "Hyperlink Address:\r\nsite.htm\r\n\r\n"
        "Objective Group Titles:\r\nNorth group\r\n\r\n"
        "Dial Names:\r\nNorth north\r\n\r\n"
        "Descriptive Text inside dial:\r\ntext\r\n\r\n"
        "Dial File Names:\r\ncharts\\north.kvf\r\n\r\n"
        "Dial Names:\r\nOther\r\n\r\n"
        "Descriptive Text inside dial:\r\n\r\n\r\n"
        "Dial File Names:\r\ncharts\\other.kvf\r\n\r\n"
        "Objective Group Titles:\r\nSouth group\r\n\r\n"
        "Dial Names:\r\nSouth\r\n\r\n"
        "Descriptive Text inside dial:\r\n\r\n\r\n"
        "Dial File Names:\r\nsouth.kvf\r\n\r\n";
    EXPECT_EQ(*report, expected);
    // The preview read the dashboard: closing starts a new one.
    EXPECT_TRUE(dialog.Close());
    // A successful close leaves harmonise mode.
    EXPECT_EQ(document.blnHarmoniseMode, platform::kFalse);
}

TEST_F(HarmoniseTest, APreviewOfAnUnreadableDashboardKeepsTheList) {
    const std::string missing = (RootFolder() / "missing.dsh").string();
    document.blnHarmoniseMode = platform::kTrue;
    auto dialog = Dialog({missing});
    // The missing file makes Preview return no report; the only recorded prompt is the one the
    // reader shows.
    EXPECT_FALSE(dialog.Preview());
    EXPECT_EQ(messages->Messages().size(), 1u);  // the reader's own message
    // Close then returns false and harmonise mode stays on.
    EXPECT_FALSE(dialog.Close());
    EXPECT_EQ(document.blnHarmoniseMode, platform::kTrue);
}

TEST_F(HarmoniseTest, NothingChosenIsRefusedAndNothingRead) {
    const std::string file = MakeDashboard("a.dsh", "T");
    document.blnHarmoniseMode = platform::kTrue;
    auto dialog = Dialog({file});
    // No row has search text, so Harmonise refuses with a single prompt and asks no question.
    EXPECT_FALSE(dialog.Harmonise());
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Please select at least one feature to harmonise."}));
    EXPECT_FALSE(dialog.Close());  // the editor keeps its list
    EXPECT_EQ(document.blnHarmoniseMode, platform::kTrue);
}

TEST_F(HarmoniseTest, CancelAtTheQuestionChangesNothing) {
    const std::string file = MakeDashboard("a.dsh", "North");
    auto dialog = Dialog({file});
    dialog.SetCell(kTitleRow, 1, "North");
    // The first question is the confirmation that lists the chosen features; answering Cancel
    // leaves the file's title as it was and blnCancel set.
    messages->QueueAnswer(answer::kCancel);
    EXPECT_FALSE(dialog.Harmonise());
    EXPECT_EQ(Prompts().back(),
              "The following features will be harmonised for all the dashboards:\r\n\r\n"
              "Vedivurev Title\r\n\r\n"
              "Click on OK to harmonise, or cancel to return to the Harmonise window.");
    EXPECT_EQ(Read(file).strTitle, "North");
    EXPECT_TRUE(dialog.blnCancel);
}

TEST_F(HarmoniseTest, FilesAreRewrittenAndNewNamesWrittenBesideTheOldFiles) {
    const std::string first = MakeDashboard("north_a.dsh", "North A");
    const std::string second = MakeDashboard("plain.dsh", "Plain");
    auto dialog = Dialog({first, second});
    // The file-name row turns north_a.dsh into west_a.dsh. plain.dsh has no match, so it keeps its
    // name and is rewritten in place with the dial file change.
    dialog.SetCell(kFileNameRow, 1, "north_");
    dialog.SetCell(kFileNameRow, 2, "west_");
    dialog.SetCell(kDialFileNamesRow, 1, "charts\\");
    dialog.SetCell(kDialFileNamesRow, 2, "graphs\\");
    // Only the confirmation is queued: no new name is taken, so no second question follows.
    messages->QueueAnswer(answer::kOk);
    ASSERT_TRUE(dialog.Harmonise());
    EXPECT_FALSE(dialog.blnCancel);
    EXPECT_EQ(Prompts().back(), "The dashboards have been harmonised.");
    // The old file is kept; the new one sits beside it with the changes.
    EXPECT_EQ(Read(first).Dial(0).strFileName, "charts\\north.kvf");
    const DashboardDocument renamed = Read((RootFolder() / "west_a.dsh").string());
    EXPECT_EQ(renamed.Dial(0).strFileName, "graphs\\north.kvf");
    EXPECT_EQ(renamed.Dial(2).strFileName, "south.kvf");  // written as it stands
    EXPECT_EQ(Read(second).Dial(1).strFileName, "graphs\\other.kvf");
    EXPECT_TRUE(dialog.Close());
    // After closing, the editor's document is left unmodified.
    EXPECT_EQ(document.blnModified, platform::kFalse);
}

TEST_F(HarmoniseTest, TakenNamesAreAskedOnceAndListedFilesNeverOverwritten) {
    const std::string a = MakeDashboard("a_one.dsh", "A");
    const std::string b = MakeDashboard("b_one.dsh", "B");
    const std::string other = MakeDashboard("a_two.dsh", "Other");  // not listed
    // a_one -> a_two (taken by another file); b_one -> b_two (free);
    // a second list entry renamed onto a listed, unprocessed file is refused.
    auto dialog = Dialog({a, b});
    dialog.SetCell(kFileNameRow, 1, "_one");
    dialog.SetCell(kFileNameRow, 2, "_two");
    dialog.SetCell(kTitleRow, 1, "A");
    dialog.SetCell(kTitleRow, 2, "Z");
    // Answers in order: OK to the confirmation, then No to the taken-names question, so a_one is
    // left out while b_one becomes b_two.
    messages->QueueAnswer(answer::kOk);
    messages->QueueAnswer(answer::kNo);  // leave those out
    ASSERT_TRUE(dialog.Harmonise());
    const auto prompts = Prompts();
    // Three prompts: the confirmation, the taken-names question naming a_two.dsh, and the closing
    // summary.
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_NE(prompts[1].find(other), std::string::npos);
    EXPECT_EQ(Read(other).strTitle, "Other");
    EXPECT_EQ(Read((RootFolder() / "b_two.dsh").string()).strTitle, "B");
    EXPECT_NE(prompts[2].find("These dashboards were not harmonised:\r\n" + a +
                              " (its new name is taken)"),
              std::string::npos);

    // Here first_dash.dsh would be renamed onto second_dash.dsh, the next listed file. Even with
    // Yes to writing over taken names, this is refused, so second gets its own change (Beta to
    // Gamma) and first stays Alpha.
    const std::string first = MakeDashboard("first_dash.dsh", "Alpha");
    const std::string second = MakeDashboard("second_dash.dsh", "Beta");
    auto onto = Dialog({first, second});
    onto.SetCell(kFileNameRow, 1, "first_");
    onto.SetCell(kFileNameRow, 2, "second_");  // onto the listed file after it
    onto.SetCell(kTitleRow, 1, "Beta");
    onto.SetCell(kTitleRow, 2, "Gamma");
    // Clear empties the recorded prompts before the second run, so Prompts().back() is that run's
    // summary.
    messages->Clear();
    messages->QueueAnswer(answer::kOk);
    messages->QueueAnswer(answer::kYes);  // overwrite whatever is taken
    ASSERT_TRUE(onto.Harmonise());
    // The second dashboard was harmonised itself, not overwritten by the first.
    EXPECT_EQ(Read(second).strTitle, "Gamma");
    EXPECT_EQ(Read(first).strTitle, "Alpha");
    EXPECT_NE(Prompts().back().find(first + " (its new name is a dashboard of the list"),
              std::string::npos);
}

// Two dashboards whose new names meet (X.dsh and x.dsh both become y.dsh,
// letter case ignored): the first keeps the name, the second is never
// written over it and is named with the reason, whatever the answer to
// writing over taken names, which is asked only about a y.dsh that was there
// before the run; a y.dsh of the list harmonised where it is keeps its place
// the same way. The listed files themselves stay as they were.
TEST_F(HarmoniseTest, ANewNameGivenToAnEarlierDashboardIsNeverWrittenOver) {
    const std::string upper = MakeDashboard("X.dsh", "Upper");
    const std::string lower = MakeDashboard("x.dsh", "Lower");
    const std::string target = (RootFolder() / "y.dsh").string();
    const std::string upperBytes = Bytes(upper);
    const std::string lowerBytes = Bytes(lower);
    // What harmonising one dashboard alone gives, written apart.
    const auto harmonisedAlone = [this](const std::string& path, const std::string& title) {
        DashboardDocument alone = Read(path);
        alone.strTitle = title;
        alone.strFilePath = (RootFolder() / "expected.dsh").string();
        EXPECT_TRUE(SaveData(alone, ""));
        return Bytes(alone.strFilePath);
    };
    // Search "er" and replace "ER" with case ignored turns "Upper" into "UppER".
    const std::string upperResult = harmonisedAlone(upper, "UppER");
    const auto givenTo = [](const std::string& file, const std::string& holder) {
        return file + " (its new name was already given to " + holder + ")\r\n";
    };
    const std::string some =
        "Some of the dashboards have been harmonised.\r\n\r\nThese dashboards were not "
        "harmonised:\r\n";
    const std::string question =
        "The new file names of some dashboards are already taken:\r\n\r\n" + target +
        "\r\n\r\nClick on Yes to write over these files, No to leave those dashboards "
        "unchanged, or Cancel to stop.";
    // What y.dsh should hold afterwards: upper's harmonised bytes, its earlier bytes, or its own
    // harmonised result.
    enum class Target { kUpperResult, kAsBefore, kItsOwnResult };
    struct Case {
        const char* name;
        bool takenBefore;  // y.dsh was there before the run
        bool listedFirst;  // and is the first dashboard of the list
        Long takenAnswer;  // to the taken-names question, 0 when none is asked
        std::string message;
        Target target;  // what y.dsh holds afterwards
    };
    const Case cases[] = {
        {"NewNameFree", false, false, 0, some + givenTo(lower, upper), Target::kUpperResult},
        {"NewNameTakenAndYes", true, false, answer::kYes, some + givenTo(lower, upper),
         Target::kUpperResult},
        {"NewNameTakenAndNo", true, false, answer::kNo,
         "No dashboard has been harmonised.\r\n\r\nThese dashboards were not harmonised:\r\n" +
             upper + " (its new name is taken)\r\n" + lower + " (its new name is taken)\r\n",
         Target::kAsBefore},
        {"NewNameListedFirstAndYes", true, true, answer::kYes,
         some + givenTo(upper, target) + givenTo(lower, target), Target::kItsOwnResult},
    };
    for (const Case& c : cases) {
        // Each case starts without y.dsh and creates it only when the case needs it taken.
        fs::remove(target);
        if (c.takenBefore) MakeDashboard("y.dsh", "Earlier");
        const std::string before = c.takenBefore ? Bytes(target) : "";
        // When y.dsh is there before the run, its own harmonised bytes, title "Earlier" to
        // "EarliER", are computed before the run changes it.
        const std::string ownResult = c.takenBefore ? harmonisedAlone(target, "EarliER") : "";
        std::vector<std::string> files = {upper, lower};
        // Listing y.dsh first means it is harmonised in place before X and x, so both of their new
        // names meet a name already given.
        if (c.listedFirst) files.insert(files.begin(), target);
        auto dialog = Dialog(files);
        dialog.SetCell(kTitleRow, 1, "er");
        dialog.SetCell(kTitleRow, 2, "ER");
        // Both X.dsh and x.dsh contain "x.dsh" when case is ignored, so each gets the new name
        // y.dsh in the same folder.
        dialog.SetCell(kFileNameRow, 1, "x.dsh");
        dialog.SetCell(kFileNameRow, 2, "y.dsh");
        messages->Clear();
        messages->QueueAnswer(answer::kOk);
        if (c.takenAnswer != 0) messages->QueueAnswer(c.takenAnswer);
        ASSERT_TRUE(dialog.Harmonise()) << c.name;
        const std::vector<std::string> prompts = Prompts();
        // A third prompt appears only when the taken-names question is asked.
        ASSERT_EQ(prompts.size(), c.takenAnswer != 0 ? 3u : 2u) << c.name;
        if (c.takenAnswer != 0) {
            EXPECT_EQ(prompts[1], question) << c.name;
        }
        EXPECT_EQ(prompts.back(), c.message) << c.name;
        // kIconMask keeps only the icon bits of the buttons value; every case here ends with a
        // partial or empty result and expects the exclamation icon.
        EXPECT_EQ(messages->Messages().back().buttons & platform::message_box::kIconMask,
                  platform::message_box::kExclamation)
            << c.name;
        const std::string expected = c.target == Target::kUpperResult ? upperResult
                                     : c.target == Target::kAsBefore  ? before
                                                                      : ownResult;
        EXPECT_EQ(Bytes(target), expected) << c.name;
        // The listed files keep their bytes in every case, whatever happens to y.dsh.
        EXPECT_EQ(Bytes(upper), upperBytes) << c.name;
        EXPECT_EQ(Bytes(lower), lowerBytes) << c.name;
    }
}

TEST_F(HarmoniseTest, AnUnreadableFileIsListedAndNotWritten) {
    const std::string good = MakeDashboard("good.dsh", "Good");
    const std::string bad = (RootFolder() / "bad.dsh").string();
    // A text file that is not a dashboard, which the test expects the reader to refuse.
    std::ofstream(bad) << "not a dashboard\r\n";
    auto dialog = Dialog({bad, good});
    dialog.SetCell(kTitleRow, 1, "Good");
    dialog.SetCell(kTitleRow, 2, "Fine");
    messages->QueueAnswer(answer::kOk);
    ASSERT_TRUE(dialog.Harmonise());
    EXPECT_EQ(Read(good).strTitle, "Fine");
    std::ifstream in(bad);
    std::string line;
    std::getline(in, line);
    // getline stops at the LF and leaves the CR, so this shows the file's first line is unchanged.
    EXPECT_EQ(line, "not a dashboard\r");
    EXPECT_EQ(Prompts().back(),
              "Some of the dashboards have been harmonised.\r\n\r\nThese dashboards were not "
              "harmonised:\r\n" +
                  bad + " (it could not be read)\r\n");
}

// The closing message says what was done: the old sentence only when every
// dashboard was harmonised.
TEST_F(HarmoniseTest, TheClosingMessageSaysHowManyWereHarmonised) {
    const std::string good = MakeDashboard("good.dsh", "Good");
    const std::string taken = MakeDashboard("good_taken.dsh", "Taken");
    const std::string bad = (RootFolder() / "bad.dsh").string();
    std::ofstream(bad) << "not a dashboard\r\n";
    const std::string notHarmonised = "\r\n\r\nThese dashboards were not harmonised:\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> files;
        const char* search;  // in the file-name row ("" for the title row)
        const char* replace;
        Long takenAnswer;  // to the taken-names question, 0 when none is asked
        std::string message;
        Long icon;
    };
    // All: "o" becomes "0" in the title and nothing is renamed. NoneNameTakenAndNo: good.dsh would
    // become the existing good_taken.dsh, and the answer is No. NoneWriteFailed: the new name lies
    // in a folder that does not exist. Some: bad cannot be read while good is written.
    const Case cases[] = {
        {"All",
         {good},
         "",
         "",
         0,
         "The dashboards have been harmonised.",
         platform::message_box::kInformation},
        {"NoneNameTakenAndNo",
         {good},
         "good.dsh",
         "good_taken.dsh",
         answer::kNo,
         "No dashboard has been harmonised." + notHarmonised + good +
             " (its new name is taken)\r\n",
         platform::message_box::kExclamation},
        {"NoneWriteFailed",
         {good},
         "good.dsh",
         "missing/good.dsh",
         0,
         "No dashboard has been harmonised." + notHarmonised + good +
             " (it could not be written)\r\n",
         platform::message_box::kExclamation},
        {"Some",
         {bad, good},
         "",
         "",
         0,
         "Some of the dashboards have been harmonised." + notHarmonised + bad +
             " (it could not be read)\r\n",
         platform::message_box::kExclamation},
    };
    for (const Case& c : cases) {
        auto dialog = Dialog(c.files);
        // Every case also changes the title, so each readable dashboard has something to write.
        dialog.SetCell(kTitleRow, 1, "o");
        dialog.SetCell(kTitleRow, 2, "0");
        dialog.SetCell(kFileNameRow, 1, c.search);
        dialog.SetCell(kFileNameRow, 2, c.replace);
        messages->Clear();
        messages->QueueAnswer(answer::kOk);
        // A second answer is queued only for the case where the new name is already taken.
        if (c.takenAnswer != 0) messages->QueueAnswer(c.takenAnswer);
        ASSERT_TRUE(dialog.Harmonise()) << c.name;
        const platform::MessageRequest closing = messages->Messages().back();
        EXPECT_EQ(closing.prompt, c.message) << c.name;
        EXPECT_EQ(closing.buttons & platform::message_box::kIconMask, c.icon) << c.name;
    }
    EXPECT_EQ(Read(taken).strTitle, "Taken");  // never written over
    // The failed write does not create the missing folder.
    EXPECT_FALSE(fs::exists(RootFolder() / "missing"));
}

// A dashboard the file-name row writes to another folder keeps its dial
// file names as they stand; the closing message names it with the dials
// that found their files from the old folder and do not from the new one.
TEST_F(HarmoniseTest, DashboardsMovedToAnotherFolderAreNamedWithTheDialsThatLostTheirFiles) {
    const std::string moving = MakeDashboard("a.dsh", "A");
    const std::string staying = MakeDashboard("b.dsh", "B");
    fs::create_directories(RootFolder() / "charts");
    fs::create_directories(RootFolder() / "moved");
    std::ofstream(RootFolder() / "charts" / "north.kvf") << "x";
    std::ofstream(RootFolder() / "south.kvf") << "x";  // charts\other.kvf is missing anyway
    auto dialog = Dialog({moving, staying});
    dialog.SetCell(kFileNameRow, 1, "a.dsh");
    // Only a.dsh moves, into moved/. charts\north.kvf and south.kvf were found beside the old file
    // but not beside the new one, so they are listed; charts\other.kvf, found in neither place, is
    // not.
    dialog.SetCell(kFileNameRow, 2, "moved/a.dsh");
    messages->QueueAnswer(answer::kOk);
    ASSERT_TRUE(dialog.Harmonise());
    const std::string moved = (RootFolder() / "moved" / "a.dsh").string();
    const platform::MessageRequest closing = messages->Messages().back();
    EXPECT_EQ(closing.prompt,
              "The dashboards have been harmonised.\r\n\r\nThese dashboards were written to "
              "another folder, where some of their dials no longer find their files (the dial "
              "file names are kept as they stand):\r\n" +
                  moved + " (charts\\north.kvf, south.kvf)\r\n");
    EXPECT_EQ(closing.buttons & platform::message_box::kIconMask,
              platform::message_box::kExclamation);
    const DashboardDocument written = Read(moved);
    EXPECT_EQ(written.Dial(0).strFileName, "charts\\north.kvf");
    EXPECT_EQ(written.Dial(2).strFileName, "south.kvf");
}

TEST_F(HarmoniseTest, ColoursAndFontsComeFromTheChosenDashboardAndTextsStay) {
    const std::string source = MakeDashboard("source.dsh", "Source", 5000);
    const std::string target = MakeDashboard("target.dsh", "Target", 100);
    // The second field is the source: colours and fonts are copied from source.dsh into
    // target.dsh.
    HarmoniseList list{{target}, source};
    frmHarmoniseDashboards dialog(document, list);
    // Set directly, with no grid row filled; this option alone counts as a feature to harmonise.
    dialog.chkColoursFonts = true;
    EXPECT_EQ(dialog.FeaturesList(), "The Colours and Fonts\r\n");
    messages->QueueAnswer(answer::kOk);
    ASSERT_TRUE(dialog.Harmonise());
    DashboardDocument result = Read(target);
    // The texts stay; colours 5000..5002 and the title font come from the source.
    EXPECT_EQ(result.strTitle, "Target");
    EXPECT_EQ(result.Group(0).lngColour, 5000);
    EXPECT_EQ(result.Group(1).lngColour, 5001);
    EXPECT_EQ(result.lngTitleColour, 5002);
    EXPECT_EQ(result.titleFont.Name, "Arial");
    EXPECT_EQ(result.titleFont.Size, 20);
}

TEST_F(HarmoniseTest, TheListComesFromTheEditorsFirstGroup) {
    document.InitVars();
    document.strFilePath = (RootFolder() / "list.dsh").string();
    const Integer x = document.AddDial("x.dsh", 0);
    // The relative dial file name is resolved against the folder of the editor's document, while
    // the absolute one is kept as it stands.
    const Integer y = document.AddDial("/abs/y.dsh", 0);
    GroupList list;
    list.rows = {{x, false}, {y, true}};
    const HarmoniseList files = HarmoniseFilesOf(document, list);
    EXPECT_EQ(files.files,
              (std::vector<std::string>{(RootFolder() / "x.dsh").string(), "/abs/y.dsh"}));
    // The selected row gives the source; with no row selected, the first file is used.
    EXPECT_EQ(files.source, "/abs/y.dsh");
    list.rows[1].selected = false;
    EXPECT_EQ(HarmoniseFilesOf(document, list).source, (RootFolder() / "x.dsh").string());
}

}  // namespace
}  // namespace dashboard::editor
