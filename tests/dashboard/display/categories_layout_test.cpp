// The Categories window as a person sees it on a Linux desktop (the Fusion
// style with DejaVu Sans, at the desktop's 9 points and at 11): opened over
// the tool box the way the program opens it, on each of its three tabs, it
// shows every heading, instruction, option and button text whole, and its
// buttons lie below the rows, inside the window, never over the last row or
// the rows' scroll bar.
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dashboard/display/categories_window.h"
#include "display_test_support.h"
#include "tests/platform_widgets/desktop_look.h"
#include "tests/platform_widgets/shown_texts.h"

namespace dashboard::display {
namespace {

enum class Tab { kSymbols = 0, kDate = 1, kSearchText = 2 };
// How the tab came to be shown: stored in the settings the window opens
// from, or clicked by the person after it opened on the symbols.
enum class Chosen { kStored, kClicked };

struct LayoutCase {
    Tab tab;
    int points;
    int rows;  // stored rows (the date tab makes its own)
    Chosen chosen = Chosen::kStored;
};

std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    const char* tabs[] = {"Symbols", "Date", "SearchText"};
    const LayoutCase& c = info.param;
    return std::string(tabs[static_cast<int>(c.tab)]) + "At" + std::to_string(c.points) + "Points" +
           std::to_string(c.rows) + "Rows" + (c.chosen == Chosen::kClicked ? "Clicked" : "Stored");
}

QRect InWindow(const QWidget& window, const QWidget& control) {
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

class CategoriesLayoutTest : public testing::DisplayTest,
                             public ::testing::WithParamInterface<LayoutCase> {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        platform::SetCurrentDateNames(platform::EnglishDateNames());
        look_.emplace(GetParam().points);
        Store(GetParam());
    }
    void TearDown() override {
        look_.reset();
        DisplayTest::TearDown();
    }

    void Store(const LayoutCase& c) {
        ParetoSettings& pareto = Doc().Pareto;
        const bool stored = c.chosen == Chosen::kStored;
        pareto.lngCategoryType = stored ? static_cast<platform::Long>(c.tab) : 0;
        pareto.strTypeCode = stored && c.tab == Tab::kDate ? "wd" : "";
        pareto.intCategoryCount = static_cast<platform::Integer>(c.rows);
        for (int k = 0; k < c.rows; ++k) {
            pareto.strCategoryReferences[static_cast<std::size_t>(k)] = "65";
            pareto.strCategoryNames[static_cast<std::size_t>(k)] = "Cause " + std::to_string(k + 1);
        }
    }

    // Opens the window over a tool box as the program does and hands it,
    // laid out and on the case's tab, to `look` before closing it.
    void OpenAndLook(const std::function<void(frmCategories&)>& look) {
        QWidget opener;
        opener.setGeometry(300, 200, 260, 420);
        opener.show();
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmCategories*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            if (GetParam().chosen == Chosen::kClicked) {
                window->tbsCategoryTypes->setCurrentIndex(static_cast<int>(GetParam().tab));
            }
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            look(*window);
            looked = true;
            window->close();
        });
        ShowCategoriesWindow(opener, Doc());
        EXPECT_TRUE(looked);
    }

  private:
    std::optional<widgets_test::DesktopLook> look_;
};

const QLabel& NameHeading(const frmCategories& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == "Category Name") return *label;
    }
    throw std::runtime_error("no name heading");
}

const QWidget& ReferenceBox(const frmCategories& window, int row) {
    const frmCategories::RowControls& controls = window.Row(row);
    if (controls.cmbReference->isVisible()) return *controls.cmbReference;
    return *controls.txtReferenceForNonSymbols;
}

// The headings stand over their columns; the reference column is as wide as
// designed (2,175 twips) unless its heading needs more.
void ExpectHeadingsOverTheirColumns(const frmCategories& window) {
    const QRect reference = InWindow(window, *window.lblCategoryReference);
    const QRect referenceBox = InWindow(window, ReferenceBox(window, 1));
    const int headingNeed = window.lblCategoryReference->fontMetrics()
                                .size(Qt::TextSingleLine, window.lblCategoryReference->text())
                                .width();
    EXPECT_EQ(referenceBox.width(), std::max(145, headingNeed));
    EXPECT_EQ(reference.left(), referenceBox.left());
    EXPECT_EQ(reference.width(), referenceBox.width());
    EXPECT_EQ(InWindow(window, NameHeading(window)).left(),
              InWindow(window, *window.Row(1).txtName).left());
    EXPECT_LT(reference.bottom(), InWindow(window, *window.rowsArea).top());
}

std::vector<const QPushButton*> Buttons(const frmCategories& window) {
    return {window.cmdAdd, window.cmdRemove, window.cmdCancel, window.cmdOK};
}

// As opened, and made as small as the window allows.
TEST_P(CategoriesLayoutTest, EveryTextIsWholeAndTheButtonsLieBelowTheRows) {
    OpenAndLook([](frmCategories& window) {
        ASSERT_EQ(window.tbsCategoryTypes->currentIndex(), static_cast<int>(GetParam().tab));
        for (const bool smallest : {false, true}) {
            if (smallest) {
                window.resize(1, 1);
                QCoreApplication::processEvents();
            }
            // The introduction, the instruction, the headings and the tabs
            // among the texts looked at.
            EXPECT_EQ(widgets_test::ShownTextFaults(window), std::vector<std::string>{})
                << "at " << window.width() << " x " << window.height();
            ExpectHeadingsOverTheirColumns(window);
            const QRect rowsArea = InWindow(window, *window.rowsArea);
            for (const QPushButton* button : Buttons(window)) {
                const QRect place = InWindow(window, *button);
                EXPECT_GT(place.top(), rowsArea.bottom()) << button->text().toStdString();
                EXPECT_TRUE(window.rect().contains(place)) << button->text().toStdString();
            }
        }
    });
}

TEST_P(CategoriesLayoutTest, TheLastRowAndTheScrollBarAreNeverUnderAButton) {
    OpenAndLook([](frmCategories& window) {
        QScrollBar& scrollBar = *window.rowsArea->verticalScrollBar();
        if (GetParam().rows >= 20) {
            EXPECT_TRUE(scrollBar.isVisible());
        }
        scrollBar.setValue(scrollBar.maximum());
        QCoreApplication::processEvents();
        const QRect lastRow =
            InWindow(window, *window.Row(window.RowCount()).txtName)
                .united(InWindow(window, *window.Row(window.RowCount()).lblNumber));
        const QRect viewport = InWindow(window, *window.rowsArea->viewport());
        EXPECT_TRUE(viewport.contains(lastRow))
            << "last row " << lastRow.left() << "," << lastRow.top() << " " << lastRow.width()
            << "x" << lastRow.height() << ", view " << viewport.left() << "," << viewport.top()
            << " " << viewport.width() << "x" << viewport.height();
        EXPECT_FALSE(window.rowsArea->horizontalScrollBar()->isVisible());
        std::vector<QRect> mustShow = {lastRow};
        if (scrollBar.isVisible()) mustShow.push_back(InWindow(window, scrollBar));
        for (const QPushButton* button : Buttons(window)) {
            for (const QRect& place : mustShow) {
                EXPECT_FALSE(InWindow(window, *button).intersects(place))
                    << button->text().toStdString();
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    TabsAndFonts, CategoriesLayoutTest,
    ::testing::Values(LayoutCase{Tab::kSymbols, 9, 1}, LayoutCase{Tab::kDate, 9, 1},
                      LayoutCase{Tab::kSearchText, 9, 1}, LayoutCase{Tab::kSymbols, 11, 1},
                      LayoutCase{Tab::kDate, 11, 1}, LayoutCase{Tab::kSearchText, 11, 1},
                      LayoutCase{Tab::kDate, 9, 1, Chosen::kClicked},
                      LayoutCase{Tab::kDate, 11, 1, Chosen::kClicked},
                      LayoutCase{Tab::kSearchText, 11, 1, Chosen::kClicked},
                      LayoutCase{Tab::kSymbols, 11, 20}, LayoutCase{Tab::kSearchText, 11, 20},
                      LayoutCase{Tab::kSymbols, 11, 300}, LayoutCase{Tab::kSearchText, 11, 300}),
    CaseName);

}  // namespace
}  // namespace dashboard::display
