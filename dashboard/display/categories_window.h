#pragma once
// The Pareto categories window ("Categories"): the category rows of the
// dashboard's Pareto settings, edited in a modal window the tool box opens.
// The rules live in charts::ParetoCategoriesModel; this window shows its rows
// (they scroll, the buttons stay in view) and hands every edit to it.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "dashboard/charts/pareto_categories.h"
#include "dashboard/core/dashboard_document.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpacerItem;
class QTabBar;
class QWidget;

namespace dashboard::display {

class frmCategories final : public QDialog {
    Q_OBJECT

  public:
    explicit frmCategories(DashboardDocument& document, QWidget* parent = nullptr);
    ~frmCategories() override;

    // True unless OK wrote the rows into the document.
    bool blnCancel = true;

    // One row's boxes, numbered from 1.
    struct RowControls {
        QLabel* lblNumber = nullptr;
        QComboBox* cmbReference = nullptr;
        QLineEdit* txtReferenceForNonSymbols = nullptr;
        QLineEdit* txtName = nullptr;
    };
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const RowControls& Row(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }
    const charts::ParetoCategoriesModel& Model() const { return *model_; }

    QTabBar* tbsCategoryTypes = nullptr;
    std::array<QFrame*, 3> fraCategoryTypes{};
    std::array<QRadioButton*, 4> optDateAspect{};  // day of the week, month, four weeks, quarter
    QCheckBox* chkExactMatch = nullptr;
    QLabel* lblCategoryReference = nullptr;
    QScrollArea* rowsArea = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuOptions = nullptr;
    std::array<QAction*, 3> mnuEditCopy{};   // references and names, references, names
    std::array<QAction*, 3> mnuEditPaste{};  // the same order
    QAction* mnuOptionsIncrement = nullptr;
    QAction* mnuOptionsFirstCharacters = nullptr;
    QAction* mnuOptionsReset = nullptr;

    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QMenuBar* BuildMenus();
    QWidget* BuildTypeFrames();
    QWidget* BuildButtons();
    void AddRowControls();
    void ShowCategoryType();
    void ArrangeCategoryRows();
    void FitReferenceColumn();
    void FitWindowToRows();
    int ReferenceColumnLeft() const;
    void ShowRowContents(int row);
    void OKClicked();
    void EnterInName(int row);
    int RowOfWidget(QObject* widget) const;

    DashboardDocument& document_;
    std::unique_ptr<charts::ParetoCategoriesModel> model_;
    std::vector<RowControls> rows_;
    QWidget* rowsWidget_ = nullptr;
    QGridLayout* rowsGrid_ = nullptr;
    QHBoxLayout* headings_ = nullptr;
    QSpacerItem* headingsIndent_ = nullptr;  // the rows' number column and margins
    int referenceWidth_ = 0;
    bool loading_ = true;
};

// Shows a new categories window modally, placed over `opener` (the tool box),
// and returns its `blnCancel`: true when nothing was written to `document`.
bool ShowCategoriesWindow(QWidget& opener, DashboardDocument& document);

}  // namespace dashboard::display
