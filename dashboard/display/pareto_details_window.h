#pragma once
// The Pareto tool box ("Pareto Toolbox"): a small tool window owned by the
// display, standing on top, that shows the document's Pareto settings and
// changes them at once through ParetoToolBoxModel (each change writes the
// settings, marks the document modified and redraws the display). Its
// input boxes and the categories window are its modal children.
#include <QWidget>
#include <functional>
#include <string_view>

#include "dashboard/charts/pareto_toolbox.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace dashboard::display {

class frmDisplay;

class frmParetoDetails final : public QWidget {
  public:
    static constexpr std::string_view kWindowName = "frmParetoDetails";

    // Opens the categories window over the tool box; true when cancelled.
    using CategoriesOpener = std::function<bool(QWidget& opener, DashboardDocument& document)>;

    explicit frmParetoDetails(frmDisplay& frmD);
    ~frmParetoDetails() override;

    // Fills every control from the Pareto settings.
    void SetDisplay();
    void FillCategoryCombo();
    void SetRowColForReadCharts(platform::Long intReadChartsTemp);

    // The buttons' reactions (also reached by their clicks).
    void cmdSetLimits_Click();
    void cmdSetCategories_Click();
    // Tests put a stand-in in place of the categories window.
    void SetCategoriesOpener(CategoriesOpener opener) { openCategories_ = std::move(opener); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    QWidget* CreateOptions();
    QWidget* CreateMakeTypeGrid();
    QWidget* CreateLimits();
    void ConnectReactions();
    void LayOutMakeTypeGrid();
    void FillCategoryCombo(const charts::ParetoToolBoxView& view);
    bool Form_KeyDown(int key);
    // Runs a reaction unless the window is filling its controls.
    void React(const std::function<void()>& reaction);
    // Runs one of the window's modal dialogs with the display's auto-hide
    // timer held off.
    void WithTimerHeld(const std::function<void()>& dialog);
    void Redraw();

    frmDisplay& frmD_;
    charts::ParetoToolBoxModel model_;
    CategoriesOpener openCategories_;
    bool blnFilling_ = false;

    QRadioButton* optCountPoints_ = nullptr;
    QRadioButton* optSumValues_ = nullptr;
    QRadioButton* optBarsAreCauses_ = nullptr;
    QRadioButton* optBarsAreCharts_ = nullptr;
    QPushButton* cmdSetCategories_ = nullptr;
    QComboBox* cmbCategoryToShow_ = nullptr;
    QTableWidget* fgReadCharts_ = nullptr;
    QCheckBox* chkManualLimits_ = nullptr;
    QPushButton* cmdSetLimits_ = nullptr;
    QLabel* lblUpperLimit_ = nullptr;
    QLabel* lblLowerLimit_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// The display's side: shows the tool box (creating and placing it the first
// time) and starts the auto-hide timer; hides it (its own closing passes
// `blnDoNotCallUnload`, as it is going already); refills it from the settings.
void ShowToolBox(frmDisplay& display);
void HideToolBox(frmDisplay& display, bool blnDoNotCallUnload);
void RefreshToolBox(frmDisplay& display);

}  // namespace dashboard::display
