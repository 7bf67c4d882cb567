#pragma once
// "Printing": the print progress window. Shown modally, it prints the copies
// once (however often it is activated), shows "Page i/n" before each, and its
// Cancel stops the run before the next copy.
#include <memory>
#include <string>

#include <QDialog>

#include "platform/runtime/types.h"

class QLabel;
class QPushButton;

namespace dashboard::charts {
class clsChartObject;
}
namespace gaugery {
class clsDashboard;
}

namespace dashboard::display {

class frmDisplay;

class frmCancelPrint final : public QDialog {
    Q_OBJECT

  public:
    explicit frmCancelPrint(QWidget* parent = nullptr);

    // --- Set by the print command before the window is shown -----------------
    bool blnCancelled = false;
    platform::Integer intNumberOfCopies = 1;
    frmDisplay* frmD = nullptr;
    // The chart that draws itself (Comparator or Pareto) on the program's
    // printer, with the drawing information string, when
    // blnPrintFromOtherObject; else the dials go through the drawing library.
    std::shared_ptr<charts::clsChartObject> objOtherDisplayToPrint;
    bool blnPrintFromOtherObject = false;
    std::string strAdditionalInfoForOther;
    // The drawing model the dials are printed from (not the one the screen's
    // picture left its positions in), when not blnPrintFromOtherObject.
    std::shared_ptr<gaugery::clsDashboard> objDashboardToPrint;

    // "Page 1/" and the copies; call after setting intNumberOfCopies.
    void Form_Load();
    void Form_Activate();
    void CancelButton_Click() { blnCancelled = true; }
    QLabel* PrintingCaption() const { return lblPrintingCaption_; }
    QLabel* PageLabel() const { return lblPage_; }
    QPushButton* CancelButton() const { return CancelButton_; }
    // Copies completed by the run.
    platform::Integer CopiesPrinted() const { return printed_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void PrintOneCopy();

    bool started_ = false;
    platform::Integer printed_ = 0;
    QLabel* lblPrintingCaption_ = nullptr;
    QLabel* lblPage_ = nullptr;
    QPushButton* CancelButton_ = nullptr;
};

}  // namespace dashboard::display
