/*
 * Declares a modal QDialog that keeps a reference to the display it was opened for and holds raw
 * pointers to its widgets. The paired widgets of the two export types sit in arrays of two, and
 * the hyperlink and insert choices in arrays of three, all indexed the same way. Public accessors
 * hand those widgets out so callers can read or drive the choices. The private handlers react to
 * clicks on options, previews and buttons, and OptionsState gathers the current choices into one
 * ExportOptionsState.
 */
#pragma once
// The "Export Display" window: the choices of a report of the open display
// (export type, template, report file, hyperlinks, insert mode, black and
// white, dimension), small previews of both export types, and OK, which runs
// the export (report_export_run.h) through the display that opened it.
#include <QDialog>
#include <QPixmap>
#include <array>
#include <string>

#include "dashboard/web/report/report_export_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dashboard::display {
class frmDisplay;
}

namespace dashboard::web::report {

class frmRuvedIvevodExport final : public QDialog {
  public:
    frmRuvedIvevodExport(display::frmDisplay& frmD, QWidget* parent = nullptr);

    // The int index becomes an array subscript with no range check, so it must be 0 or 1 here and
    // for Preview and PreviewFrame.
    QRadioButton* ExportTypeOption(int index) const { return optDashboardOrDials_[static_cast<std::size_t>(index)]; }
    // Valid indexes are 0 to 2, as for InsertOption.
    QRadioButton* HyperlinkOption(int index) const { return optHyperlinks_[static_cast<std::size_t>(index)]; }
    QRadioButton* InsertOption(int index) const { return optInsert_[static_cast<std::size_t>(index)]; }
    QLabel* Preview(int index) const { return picDashboardOrDials_[static_cast<std::size_t>(index)]; }
    // The frame behind a preview that shows the highlight while its export
    // type is selected.
    QWidget* PreviewFrame(int index) const { return previewFrames_[static_cast<std::size_t>(index)]; }
    QPushButton* TemplateFindButton() const { return cmdTemplateFind_; }
    QCheckBox* KelvaneChartsBox() const { return chkExportKelvaneJpegs_; }
    QCheckBox* BlackWhiteBox() const { return chkBWInstead_; }
    QCheckBox* RedoWebPagesBox() const { return chkRedoWebPages_; }
    QComboBox* Dimensions() const { return cmbDimensions_; }
    QLineEdit* ReportFileName() const { return txtReportFileName_; }
    QLineEdit* TemplateName() const { return txtTemplateName_; }
    QPushButton* OKButton() const { return okButton_; }
    const std::string& TemplateFile() const { return templateFile_; }

    void OKButton_Click();
    // Closes through QDialog::reject, so exec() returns Rejected and OKButton_Click's export does
    // not run.
    void CancelButton_Click() { reject(); }

  private:
    void BuildControls();
    QWidget* BuildExportTypeBox();
    void Load();
    void DrawPreviews();
    void MakeChartPicture();
    void RefreshOptionsAndPreview();
    void optDashboardOrDials_Click(int index);
    void PlaceHighlight(int index);
    // Qt calls this only for objects on which the dialog is installed as an event filter;
    // returning true stops the event there.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void picDashboardOrDials_Click(int index);
    void picDashboardOrDials_DblClick(int index);
    void FillDimensions();
    void cmdTemplateFind_Click();
    void cmdReportFind_Click();
    void cmdHelp_Click();
    void chkExportKelvaneJpegs_Click();
    ExportOptionsState OptionsState() const;

    // A reference: the display must outlive the dialog, and the dialog cannot be assigned to.
    display::frmDisplay& frmD_;
    std::string programFolder_;
    std::string templateFile_;
    Integer highestExportType_ = 1;
    QPixmap previewDial_;
    QPixmap previewChart_;
    // Value-initialised, so every widget pointer is null until the controls are built, and the
    // accessors return null before then.
    std::array<QRadioButton*, 2> optDashboardOrDials_{};
    std::array<QLabel*, 2> picDashboardOrDials_{};
    std::array<QWidget*, 2> previewFrames_{};
    std::array<QRadioButton*, 3> optHyperlinks_{};
    std::array<QRadioButton*, 3> optInsert_{};
    QCheckBox* chkExportKelvaneJpegs_ = nullptr;
    QCheckBox* chkBWInstead_ = nullptr;
    QCheckBox* chkRedoWebPages_ = nullptr;
    QComboBox* cmbDimensions_ = nullptr;
    QLineEdit* txtTemplateName_ = nullptr;
    QLineEdit* txtReportFileName_ = nullptr;
    QPushButton* cmdTemplateFind_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace dashboard::web::report
