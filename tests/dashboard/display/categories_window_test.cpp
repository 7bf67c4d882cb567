// The categories window under the offscreen platform: its rows shown from
// the stored settings, 300 rows that scroll below buttons that stay in view,
// Remove, Reset References, copy and paste through the menus, date rows,
// OK's questions, and what Cancel and the close box leave written.
#include "dashboard/display/categories_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include "dashboard/core/settings_keys.h"
#include "display_test_support.h"
#include "platform/services/clipboard.h"

namespace dashboard::display {
namespace {

using platform::message_answer::kCancel;
using platform::message_answer::kOk;
using platform::message_answer::kYes;

// Tests the categories window built directly from the document, or opened through
// ShowCategoriesWindow. Queued answers and texts in Messages() stand in for the person's replies
// to prompts.
class CategoriesWindowTest : public testing::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // Date rows take their texts from the current date names, so English names fix texts such
        // as "Jan to Mar".
        platform::SetCurrentDateNames(platform::EnglishDateNames());
        // Cleared so a test can tell whether OK marked the document as modified.
        Doc().blnModified = platform::kFalse;
    }
    ParetoSettings& Pareto() { return Doc().Pareto; }
    // Writes rows of the symbols type with no type code. References are character codes as text:
    // "66" shows as "B" and "-1" as UNASSIGNED, while "abc" shows blank.
    void StoreSymbols(const std::vector<std::pair<std::string, std::string>>& rows) {
        Pareto().lngCategoryType = 0;
        Pareto().strTypeCode.clear();
        Pareto().intCategoryCount = static_cast<Integer>(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            Pareto().strCategoryReferences[k] = rows[k].first;
            Pareto().strCategoryNames[k] = rows[k].second;
        }
    }
    // Sends one key press per character, with key code 0 and the character as text, so the box
    // handles it as typing.
    static void Type(QWidget* box, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }
    // A Return key press with no text, handled by whatever the box does with Enter.
    static void PressEnter(QWidget* box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
    // Rows are numbered from 1 to RowCount, so the vector's index is the row minus one.
    static std::vector<QString> Symbols(const frmCategories& window) {
        std::vector<QString> texts;
        for (int row = 1; row <= window.RowCount(); ++row)
            texts.push_back(window.Row(row).cmbReference->currentText());
        return texts;
    }
    static std::vector<QString> Names(const frmCategories& window) {
        std::vector<QString> names;
        for (int row = 1; row <= window.RowCount(); ++row)
            names.push_back(window.Row(row).txtName->text());
        return names;
    }
};

// Row 3 shows "abc" as an empty symbol rather than rejecting it. The window opens with focus on
// the first name box.
TEST_F(CategoriesWindowTest, ShowsTheStoredSymbolRows) {
    StoreSymbols({{"66", "Bent"}, {"-1", "Rest"}, {"abc", "Odd"}});
    frmCategories window(Doc());
    EXPECT_EQ(window.windowTitle(), "Categories");
    EXPECT_EQ(window.tbsCategoryTypes->count(), 3);
    EXPECT_EQ(window.tbsCategoryTypes->tabText(2), "Search &Text");
    ASSERT_EQ(window.RowCount(), 3);
    EXPECT_EQ(Symbols(window), (std::vector<QString>{"B", "UNASSIGNED", ""}));
    EXPECT_EQ(Names(window), (std::vector<QString>{"Bent", "Rest", "Odd"}));
    EXPECT_EQ(window.Row(3).lblNumber->text(), "3");
    // 37 choices: the letters A to Z, the digits 0 to 9 and UNASSIGNED, which are 26 + 10 + 1.
    EXPECT_EQ(window.Row(1).cmbReference->count(), 37);
    EXPECT_EQ(window.lblCategoryReference->text(), "Category Symbols");
    window.show();
    EXPECT_TRUE(window.Row(1).cmbReference->isVisible());
    EXPECT_FALSE(window.Row(1).txtReferenceForNonSymbols->isVisible());
    EXPECT_TRUE(window.fraCategoryTypes[0]->isVisible());
    EXPECT_FALSE(window.fraCategoryTypes[1]->isVisible());
    EXPECT_TRUE(window.mnuOptions->menuAction()->isVisible());
    EXPECT_EQ(window.focusWidget(), window.Row(1).txtName);
}

// An empty document opens with one row, so 299 Adds make 300, the limit. A 301st Add shows a
// message and leaves the count at 300.
TEST_F(CategoriesWindowTest, ThreeHundredRowsScrollWhileTheButtonsStayInView) {
    frmCategories window(Doc());
    window.resize(500, 500);
    window.show();
    for (int k = 1; k < 300; ++k) window.cmdAdd->click();
    ASSERT_EQ(window.RowCount(), 300);
    EXPECT_TRUE(Messages().Messages().empty());
    // Each added row takes the next symbol: rows 1 to 26 get A to Z, so row 27 gets "0". Once the
    // 36 symbols are used, rows get UNASSIGNED.
    EXPECT_EQ(window.Row(27).cmbReference->currentText(), "0");
    EXPECT_EQ(window.Row(300).cmbReference->currentText(), "UNASSIGNED");
    window.cmdAdd->click();
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt, "No more categories are allowed.");
    EXPECT_EQ(window.RowCount(), 300);
    // Lets the layout settle before the scroll range and the button's place are read.
    QApplication::processEvents();
    EXPECT_GT(window.rowsArea->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(window.height(), 500);
    EXPECT_TRUE(window.cmdOK->isVisible());
    // The OK button's bottom-right corner lies inside the window, so the button is not scrolled
    // away with the rows.
    EXPECT_TRUE(
        window.rect().contains(window.cmdOK->mapTo(&window, window.cmdOK->rect().bottomRight())));
}

// Enter in the last name box adds a row and focuses its name. The model already holds the typed
// name.
TEST_F(CategoriesWindowTest, EnterInTheLastNameAddsARowAndMovesTheFocus) {
    frmCategories window(Doc());
    window.show();
    Type(window.Row(1).txtName, "Scratches");
    PressEnter(window.Row(1).txtName);
    ASSERT_EQ(window.RowCount(), 2);
    EXPECT_EQ(window.focusWidget(), window.Row(2).txtName);
    EXPECT_EQ(window.Model().Row(1).name, "Scratches");
    EXPECT_TRUE(window.isVisible());  // the key is not OK's
}

// Remove asks for a row number as text. The cases fit rounding half to even: "2.5" removes row 2,
// while "3.5" becomes 4, past the three rows left, and only shows a message.
TEST_F(CategoriesWindowTest, RemoveAskedTwoAndAHalfThenThreeAndAHalf) {
    StoreSymbols({{"65", "a"}, {"66", "b"}, {"67", "c"}, {"68", "d"}});
    frmCategories window(Doc());
    Messages().QueueText("2.5");
    window.cmdRemove->click();
    EXPECT_EQ(Names(window), (std::vector<QString>{"a", "c", "d"}));
    EXPECT_EQ(Symbols(window), (std::vector<QString>{"A", "C", "D"}));
    Messages().QueueText("3.5");
    window.cmdRemove->click();
    EXPECT_EQ(Names(window), (std::vector<QString>{"a", "c", "d"}));
    EXPECT_EQ(Messages().Messages().back().prompt, "Please select an existing category number.");
    Messages().QueueText("3");
    window.cmdRemove->click();
    EXPECT_EQ(Names(window), (std::vector<QString>{"a", "c"}));
    ASSERT_EQ(window.RowCount(), 2);
}

// Clearing a combo's choice leaves the row with no symbol. Reset, after a Yes, hands out A to Z,
// then 0 to 9, then UNASSIGNED, in row order. Index 39 is row 40.
TEST_F(CategoriesWindowTest, ResetReferencesOverFortyRows) {
    frmCategories window(Doc());
    for (int k = 1; k < 40; ++k) window.cmdAdd->click();
    for (int row = 1; row <= 40; ++row) window.Row(row).cmbReference->setCurrentIndex(-1);
    EXPECT_EQ(window.Model().Row(40).symbol, charts::kNoSymbol);
    Messages().QueueAnswer(kYes);
    window.mnuOptionsReset->trigger();
    const std::vector<QString> symbols = Symbols(window);
    EXPECT_EQ(symbols[0], "A");
    EXPECT_EQ(symbols[25], "Z");
    EXPECT_EQ(symbols[26], "0");
    EXPECT_EQ(symbols[35], "9");
    EXPECT_EQ(symbols[39], "UNASSIGNED");
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "Do you want to reset the References to the setting chosen?");
}

// Copy writes one symbol, tab, name line per row, each ending in CR LF. Paste replaces every row,
// so the added row and the typed text are gone. A paste of 301 lines keeps only the first 300.
TEST_F(CategoriesWindowTest, CopyAndPasteRoundTripThroughTheClipboard) {
    StoreSymbols({{"65", "First"}, {"-1", "Rest"}});
    frmCategories window(Doc());
    window.mnuEditCopy[0]->trigger();
    EXPECT_EQ(platform::GetClipboardText(), "A\tFirst\r\nUNASSIGNED\tRest\r\n");
    window.cmdAdd->click();
    Type(window.Row(1).txtName, "-changed");
    window.mnuEditPaste[0]->trigger();
    EXPECT_EQ(Symbols(window), (std::vector<QString>{"A", "UNASSIGNED"}));
    EXPECT_EQ(Names(window), (std::vector<QString>{"First", "Rest"}));
    std::string pairs;
    for (int k = 1; k <= 301; ++k) pairs += "B\tname" + std::to_string(k) + "\r\n";
    platform::SetClipboardText(pairs);
    window.mnuEditPaste[0]->trigger();
    ASSERT_EQ(window.RowCount(), 300);
    EXPECT_EQ(window.Row(300).txtName->text(), "name300");
}

// The date tab makes its own 7 rows and disables Add and Paste. optDateAspect[3] switches to
// quarters, giving 4 rows. OK then writes type 1, code "qu" and the quarter texts, and marks the
// document modified.
TEST_F(CategoriesWindowTest, QuarterRowsWrittenByOk) {
    frmCategories window(Doc());
    window.show();
    window.tbsCategoryTypes->setCurrentIndex(1);
    EXPECT_EQ(window.RowCount(), 7);
    EXPECT_FALSE(window.cmdAdd->isEnabled());
    EXPECT_FALSE(window.mnuEditPaste[0]->isEnabled());
    EXPECT_FALSE(window.mnuOptions->menuAction()->isVisible());
    EXPECT_TRUE(window.Row(1).txtReferenceForNonSymbols->isVisible());
    window.optDateAspect[3]->click();
    ASSERT_EQ(window.RowCount(), 4);
    EXPECT_EQ(window.Row(1).txtReferenceForNonSymbols->text(), "Jan to Mar");
    EXPECT_EQ(window.Row(1).txtName->text(), "1-Jan to Mar");
    window.cmdOK->click();
    EXPECT_FALSE(window.blnCancel);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Pareto().lngCategoryType, 1);
    EXPECT_EQ(Pareto().strTypeCode, "qu");
    EXPECT_EQ(Pareto().intCategoryCount, 4);
    EXPECT_EQ(Pareto().strCategoryReferences[3], "Oct to Dec");
    EXPECT_NE(Doc().blnModified, 0);
}

// OK asks about blank names first, then about duplicate references. A Cancel at either question
// leaves the window open with nothing written. Across the three clicks the prompts run blank,
// blank, duplicate, blank, duplicate, so prompts[1] and prompts[2] show the order.
TEST_F(CategoriesWindowTest, OkQuestionsKeepTheWindowOpenUntilAnswered) {
    StoreSymbols({{"65", "a"}, {"65", ""}});
    frmCategories window(Doc());
    window.show();
    Messages().QueueAnswer(kCancel);  // blank names
    window.cmdOK->click();
    EXPECT_TRUE(window.isVisible());
    Messages().QueueAnswer(kOk);      // blank names
    Messages().QueueAnswer(kCancel);  // duplicates
    window.cmdOK->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Doc().blnModified, 0);
    EXPECT_EQ(Pareto().strCategoryReferences[1], "65");
    Messages().QueueAnswer(kOk);
    Messages().QueueAnswer(kOk);
    window.cmdOK->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.blnCancel);
    std::vector<std::string> prompts;
    for (const auto& message : Messages().Messages()) prompts.push_back(message.prompt);
    EXPECT_EQ(prompts[1], "There are some blank names - do you want to continue?");
    EXPECT_EQ(prompts[2], "There are duplicate references - do you want to continue?");
}

// The close box after a stopped OK acts as a cancel and leaves the categories and the modified
// flag as they were. The reference mode chosen from the menu is still written, here as "0".
TEST_F(CategoriesWindowTest, TheCloseBoxWritesOnlyTheMode) {
    StoreSymbols({{"65", "a"}});
    const ParetoSettings before = Pareto();
    frmCategories window(Doc());
    window.show();
    Type(window.Row(1).txtName, "bc");
    window.mnuOptionsFirstCharacters->trigger();
    Messages().QueueAnswer(kCancel);  // an OK stopped by its question...
    window.Row(1).txtName->setText("");
    // setText raises no textEdited signal, so it is emitted by hand for the window to see the
    // blank name.
    emit window.Row(1).txtName->textEdited("");
    window.cmdOK->click();
    window.close();  // ...then the close box
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.blnCancel);
    EXPECT_EQ(Pareto(), before);
    EXPECT_EQ(Doc().blnModified, 0);
    EXPECT_EQ(ReadSetting(settings::kIncrementReferences), "0");
}

// Added rows and a tab change are dropped. The mode is written unchanged, as "-1".
TEST_F(CategoriesWindowTest, CancelWritesNothingButTheMode) {
    StoreSymbols({{"65", "a"}});
    const ParetoSettings before = Pareto();
    frmCategories window(Doc());
    window.show();
    window.cmdAdd->click();
    window.tbsCategoryTypes->setCurrentIndex(2);
    window.cmdCancel->click();
    EXPECT_TRUE(window.blnCancel);
    EXPECT_EQ(Pareto(), before);
    EXPECT_EQ(Doc().blnModified, 0);
    EXPECT_EQ(ReadSetting(settings::kIncrementReferences), "-1");
}

// The single-shot timer runs inside the modal loop ShowCategoriesWindow starts. The call returns
// false after OK, and true when the window is closed without OK. A new row takes reference "65".
TEST_F(CategoriesWindowTest, ShowCategoriesWindowIsAModalChildOfItsOpener) {
    QWidget opener;
    opener.setGeometry(300, 200, 400, 300);
    opener.show();
    bool wasModalChild = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmCategories*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        wasModalChild = window->parentWidget() == &opener && window->isModal();
        Type(window->Row(1).txtName, "Cause");
        window->cmdOK->click();
    });
    EXPECT_FALSE(ShowCategoriesWindow(opener, Doc()));
    EXPECT_TRUE(wasModalChild);
    EXPECT_EQ(Pareto().intCategoryCount, 1);
    EXPECT_EQ(Pareto().strCategoryNames[0], "Cause");
    EXPECT_EQ(Pareto().strCategoryReferences[0], "65");
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_TRUE(ShowCategoriesWindow(opener, Doc()));
}

// 300 stored rows would be taller than the screen. The window opens within the screen's available
// area, centred across on its opener to within 2 pixels.
TEST_F(CategoriesWindowTest, ThreeHundredStoredRowsOpenWithinTheScreen) {
    std::vector<std::pair<std::string, std::string>> rows(300, {"65", "name"});
    StoreSymbols(rows);
    QWidget opener;
    opener.setGeometry(300, 200, 400, 300);
    opener.show();
    QRect place;
    QRect screen;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        place = window->frameGeometry();
        screen = window->screen()->availableGeometry();
        window->close();
    });
    EXPECT_TRUE(ShowCategoriesWindow(opener, Doc()));
    EXPECT_LE(place.bottom(), screen.bottom());
    EXPECT_GE(place.top(), 0);
    EXPECT_NEAR(place.center().x(), opener.frameGeometry().center().x(), 2);
}

}  // namespace
}  // namespace dashboard::display
