// The display window's File > Print: the dials printed on the program's
// printer ("PDF" without a system printer), copy after copy.
#include <QCoreApplication>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/drawing_model.h"
#include "dashboard/display/later_features.h"
#include "dashboard/display/printing.h"
#include "dashboard/display/quiet_steps.h"
#include "gaugery/model/dashboard.h"
#include "platform/printing/printers.h"
#include "platform/runtime/dates.h"

namespace dashboard::display {

// Readies the drawing model for the program's printer with the document's
// margins and orientation. A setting the library refuses is passed over and
// the command goes on, as an unknown printer name leaves its printer as it was.
void frmDisplay::PreparePrinterModel(gaugery::clsDashboard& model) {
    const PrintSettings& print = document_.print;
    Quietly([&] { model.SetPrinterName(ProgramPrinterName()); });
    Quietly([&] { model.SetPrintLandscape(print.intOrientation == 2); });
    Quietly([&] { model.SetMarginTop(print.sngTopMargin); });
    Quietly([&] { model.SetMarginLeft(print.sngLeftMargin); });
    Quietly([&] { model.SetMarginRight(print.sngRightMargin); });
    Quietly([&] { model.SetMarginBottom(print.sngBottomMargin); });
    ModelBuildOptions options;
    options.blnForPrinter = true;
    options.PrintingFontShrinkSent = 1;
    options.now = platform::Now();
    FillDrawingModelFromDashboard(document_, model, options);
    QCoreApplication::processEvents();
}

void frmDisplay::mnuOptionsPrint_Click() {
    const Long view = document_.DashboardDisplay;
    const auto model = DrawingModel();
    if (view != display_kind::kDials && view != display_kind::kRuvedIvevod) {
        NotAvailableYet("Printing the Comparator and Pareto views");
        return;
    }
    if (!model) return;
    blnIgnorePaintUpdate = true;
    PreparePrinterModel(*model);
    PrintRun run;
    run.intNumberOfCopies = document_.print.intCopies < 1 ? 1 : document_.print.intCopies;
    run.ShowPageAndLetEventsRun = [this](const std::string& page) {
        SetStatusBarSimpleText("Printing " + document_.strTitle + " ... " + page);
        QCoreApplication::processEvents();
    };
    run.Cancelled = [] { return false; };
    run.PrintOneCopy = [&] {
        PrintDialsCopy(*model, [this](platform::PrinterSurface& printer) {
            DrawOtherProgramLinksDials(*this, printer, true);
        });
    };
    RunPrintCopies(run);
    SetStatusBarSimpleText("");
    blnIgnorePaintUpdate = false;
}

}  // namespace dashboard::display
