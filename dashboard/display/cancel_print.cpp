/*
 * Runs a modal print progress dialog that prints the requested copies once and lets Cancel stop
 * the run between copies. The caller sets the public fields and calls Form_Load before showing the
 * dialog. showEvent then queues Form_Activate, and started_ keeps a second activation from
 * printing again. RunPrintCopies drives the run through three callbacks: one updates the page
 * label, one reports blnCancelled, and one prints a copy either from the other chart object or as
 * dials with their program links.
 */
#include "dashboard/display/cancel_print.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dashboard/charts/chart_object.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/printing.h"
#include "dashboard/display/special_dials.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::display {

frmCancelPrint::frmCancelPrint(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Printing");
    auto* layout = new QVBoxLayout(this);
    lblPrintingCaption_ = new QLabel("Printing ...", this);
    lblPage_ = new QLabel("Page 1/1", this);
    CancelButton_ = new QPushButton("Cancel", this);
    connect(CancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    layout->addWidget(lblPrintingCaption_);
    layout->addWidget(lblPage_);
    layout->addWidget(CancelButton_, 0, Qt::AlignHCenter);
}

void frmCancelPrint::Form_Load() {
    blnCancelled = false;
    started_ = false;
    // With 3 copies the label starts as "Page 1/3".
    lblPage_->setText(platform::ToQString("Page 1/" + platform::CStr(platform::Long{intNumberOfCopies})));
}

// The run starts once the window is on screen, inside its modal loop.
void frmCancelPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A zero-delay timer runs Form_Activate from the event loop after the show finishes, so the
    // dialog is painted before the blocking run starts.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmCancelPrint::Form_Activate() {
    if (started_) return;
    started_ = true;
    PrintRun run;
    run.intNumberOfCopies = intNumberOfCopies;
    run.ShowPageAndLetEventsRun = [this](const std::string& page) {
        lblPage_->setText(platform::ToQString(page));
        lblPage_->repaint();
        // Pumping events here is what lets a Cancel click reach CancelButton_Click while the run
        // is still going.
        QCoreApplication::processEvents();
    };
    run.Cancelled = [this] { return blnCancelled; };
    run.PrintOneCopy = [this] { PrintOneCopy(); };
    printed_ = RunPrintCopies(run);
    // The dialog closes as Accepted whether the run finished or was cancelled; CopiesPrinted tells
    // the two apart.
    done(QDialog::Accepted);
}

void frmCancelPrint::PrintOneCopy() {
    if (blnPrintFromOtherObject) {
        if (!objOtherDisplayToPrint) return;
        PrintChartCopy(*objOtherDisplayToPrint, strAdditionalInfoForOther, *ProgramPrinter());
        return;
    }
    if (frmD == nullptr || !objDashboardToPrint) return;
    PrintDialsCopy(*objDashboardToPrint, [this](platform::PrinterSurface& printer) {
        DrawOtherProgramLinksDials(*frmD, *objDashboardToPrint, printer, true);
    });
}

}  // namespace dashboard::display
