// The dial names grid: filling, copy and paste, OK and Cancel, editing in
// place with the keyboard; and the ranges options dialog.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "dashboard/display/dial_names_dialog.h"
#include "dashboard/display/ranges_options_dialog.h"
#include "display_test_support.h"
#include "platform/services/clipboard.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

class DialNamesTest : public DisplayTest {
  protected:
    // Dials named "n0".."n(count-1)"; the second group's dials come first in
    // the slots so that the grid's group order shows.
    void AddDials(int count) {
        // With six dials, slots 0 and 1 land in group 1 and slots 2 to 5 in group 0, so a grid
        // that lists group 0 first reads n2, n3, n4, n5, n0, n1.
        Doc().intHighestGroup = 1;
        for (int i = 0; i < count; ++i) {
            const Integer slot = Doc().AddDial("/data/c" + std::to_string(i) + ".kvf", i < 2 ? 1 : 0);
            Doc().Dial(slot).strDialName = "n" + std::to_string(i);
        }
        // Clears the modified flag after the dials are added, so later checks see only what the
        // grid or dialog does to it.
        Doc().blnModified = platform::kFalse;
    }
    std::vector<std::string> NewNames(const DialNamesGrid& grid) {
        std::vector<std::string> names;
        for (const auto& row : grid.rows) names.push_back(row.newName);
        return names;
    }
    // Sends only the press, synchronously; the text carries the typed character, which lets the
    // grid start an edit with it.
    void Key(QWidget* widget, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }
};

TEST_F(DialNamesTest, RowsFollowTheGroupsAndPastesFillDownwards) {
    AddDials(6);
    DialNamesGrid grid(Doc());
    EXPECT_EQ(NewNames(grid), (std::vector<std::string>{"n2", "n3", "n4", "n5", "n0", "n1"}));
    EXPECT_EQ(grid.CopyText(3, 2), "n3\r\nn4\r\n");
    grid.Paste("a\r\nb\r\nc\r\n", 5);  // three lines at row 5 of 6 change rows 5 and 6
    EXPECT_EQ(NewNames(grid), (std::vector<std::string>{"n2", "n3", "n4", "n5", "a", "b"}));
    // Pasting at row 1 puts x, y and z in rows 1 to 3; the last name needs no CR LF after it.
    grid.Paste("x\ty\r\nz", 1);  // TAB and CR LF both end a name
    EXPECT_EQ(NewNames(grid), (std::vector<std::string>{"x", "y", "z", "n5", "a", "b"}));
}

// A write with no changed names still marks the dashboard modified and shows nothing; two names
// with double quotes then give apostrophes and a single message.
TEST_F(DialNamesTest, OkReplacesQuotesTellingOnceAndAlwaysMarksModified) {
    AddDials(3);
    DialNamesGrid grid(Doc());
    grid.WriteNames(Doc());
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
    EXPECT_TRUE(Messages().Messages().empty());
    grid.rows[0].newName = "a \"b\"";
    grid.rows[2].newName = "\"c\"";
    grid.WriteNames(Doc());
    EXPECT_EQ(Doc().Dial(grid.rows[0].slot).strDialName, "a 'b'");
    EXPECT_EQ(Doc().Dial(grid.rows[2].slot).strDialName, "'c'");
    EXPECT_EQ(Messages().Messages().size(), 1u);
}

// With 25 dials, 19 rows are shown at once, but the table widget still holds a row for every dial.
TEST_F(DialNamesTest, ManyDialsShowNineteenRowsAndAScrollBar) {
    AddDials(25);
    DialNamesGrid grid(Doc());
    EXPECT_EQ(grid.ShownRows(), 19);
    EXPECT_TRUE(grid.NeedsScrollBar());
    frmChangeNames dialog(Doc());
    EXPECT_EQ(dialog.Grid()->rowCount(), 25);
}

// With three dials the rows are n2, n0, n1: row 0 is slot 2, so after Enter the box moves to row 1
// and shows "n0", and Cancel leaves slot 2 named "n2" although the grid showed "Weld".
TEST_F(DialNamesTest, TypingAWordAndEnterStoresItAndEditsTheNextRow) {
    AddDials(3);
    frmChangeNames dialog(Doc());
    dialog.show();
    QApplication::processEvents();
    dialog.Grid()->setFocus();
    dialog.Grid()->selectRow(0);
    Key(dialog.Grid(), Qt::Key_W, "W");
    ASSERT_TRUE(dialog.EditBox()->isVisible());
    dialog.EditBox()->insert("eld");
    Key(dialog.EditBox(), Qt::Key_Return);
    EXPECT_EQ(dialog.Grid()->item(0, 1)->text(), "Weld");
    EXPECT_TRUE(dialog.EditBox()->isVisible());
    EXPECT_EQ(dialog.EditBox()->text(), "n0");
    Key(dialog.EditBox(), Qt::Key_Escape);  // hides the box without storing
    EXPECT_FALSE(dialog.EditBox()->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    // Cancel leaves the dashboard alone.
    dialog.reject();
    EXPECT_TRUE(dialog.blnCancel);
    EXPECT_EQ(Doc().Dial(2).strDialName, "n2");
    EXPECT_FALSE(platform::IsTrue(Doc().blnModified));
}

// The first paste finds an empty clipboard and only shows a message; the second puts p and q in
// the first two rows, which are slots 0 and 1 because both dials are in group 1.
TEST_F(DialNamesTest, PasteWithoutTextIsRefused) {
    AddDials(2);
    frmChangeNames dialog(Doc());
    platform::ClearClipboard();
    dialog.mnupaste_Click();
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt, "The clipboard does not contain text.");
    platform::SetClipboardText("p\r\nq");
    dialog.mnupaste_Click();
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.blnCancel);
    EXPECT_EQ(Doc().Dial(0).strDialName, "p");
    EXPECT_EQ(Doc().Dial(1).strDialName, "q");
}

class RangesOptionsTest : public DisplayTest {};

TEST_F(RangesOptionsTest, ButtonsByValueAndOk) {
    struct Case {
        platform::Long value;
        int checked;  // -1: none
        platform::Long result;
        bool message;
    };
    // Values 0 to 2 check the matching button and come back unchanged; 5 checks no button, and OK
    // then gives 0 with one message.
    const Case cases[] = {{0, 0, 0, false}, {1, 1, 1, false}, {2, 2, 2, false}, {5, -1, 0, true}};
    for (const Case& c : cases) {
        Messages().Clear();
        frmRangesOptions dialog;
        dialog.intRangesOptions = c.value;
        dialog.Form_Load();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(dialog.OptionButton(k)->isChecked(), k == c.checked);
        dialog.cmdOK_Click();
        EXPECT_FALSE(dialog.blnCancel);
        EXPECT_EQ(dialog.intRangesOptions, c.result);
        EXPECT_EQ(Messages().Messages().size(), c.message ? 1u : 0u);
    }
}

TEST_F(RangesOptionsTest, CancelKeepsTheChoice) {
    // The zero-delay timer fires once the modal dialog's own event loop is running, finds the
    // visible dialog among the top-level windows and rejects it, so the call below returns.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<frmRangesOptions*>(window); dialog && dialog->isVisible()) {
                dialog->reject();
            }
        }
    });
    EXPECT_FALSE(ChooseRangesOptions(1, nullptr).has_value());
}

}  // namespace
}  // namespace dashboard::display
