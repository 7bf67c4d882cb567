// The display window's File > Print: the print options, then the copies on
// the program's printer ("PDF" without a system printer) through the print
// progress window: the dials through the drawing library, the Comparator and
// Pareto views drawn by a chart object of their own.
#include <QCoreApplication>
#include <QLabel>

#include "dashboard/charts/chart_object.h"
#include "dashboard/display/cancel_print.h"
#include "dashboard/display/chart_views.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/drawing_model.h"
#include "dashboard/display/print_options.h"
#include "dashboard/display/printing.h"
#include "dashboard/display/program_objects.h"
#include "dashboard/display/special_dials.h"
#include "dashboard/display/quiet_steps.h"
#include "gaugery/model/dashboard.h"
#include "platform/printing/print_document.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/qt_text.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

// The program's constant: 56.7 twips to the millimetre.
constexpr Single kTwipsPerMillimetre = 56.7f;

// The dialog's choices kept in the document for the rest of the run.
void StorePrintChoices(PrintSettings& print, const frmprintopt& options) {
    print.sngLeftMargin = options.LeftMargin() / kTwipsPerMillimetre;
    print.sngTopMargin = options.TopMargin() / kTwipsPerMillimetre;
    print.sngRightMargin = options.RightMargin() / kTwipsPerMillimetre;
    print.sngBottomMargin = options.BottomMargin() / kTwipsPerMillimetre;
    print.intCopies = options.NumberOfCopies;
    print.intOrientation = options.OrientCode;
}

Integer PrintBoldWidthSetting() {
    return platform::GetSettingInteger("Kelvane", "StartUp", "PrintBoldWidth", 4);
}

// The chart views' drawing information string: the free space inside the
// printable area of the program's printer, in its pixels.
std::string ChartPrintInfo(const frmprintopt& options, const platform::PrinterSurface& printer) {
    PrintMargins margins{};
    PrintMargins minimum{};
    for (Integer side = 0; side < static_cast<Integer>(margins.size()); ++side) {
        margins[static_cast<std::size_t>(side)] = options.GetMargins(side);
        minimum[static_cast<std::size_t>(side)] = options.GetMinMargins(side);
    }
    return PrintDrawingInfo(margins, minimum, printer.TwipsPerPixelX(), printer.TwipsPerPixelY());
}

}  // namespace

// A model of the printout's own: the hit test, the tooltips, the image map
// and the double-click read their positions in the program's model, and a
// print laid out there in printer pixels, or one that failed half-way, would
// leave the display answering the mouse from the page until its next redraw.
// A setting the library refuses is passed over and the command goes on, as an
// unknown printer name leaves its printer as it was.
std::shared_ptr<gaugery::clsDashboard> PrintoutModel(const DashboardDocument& document,
                                                     bool blnDials) {
    const std::shared_ptr<gaugery::clsDashboard> model = CreateDashboardObject()->DrawingModel();
    ModelBuildOptions options;
    options.now = platform::Now();
    if (blnDials) {
        const PrintSettings& print = document.print;
        Quietly([&] { model->SetPrinterName(ProgramPrinterName()); });
        Quietly([&] { model->SetPrintLandscape(print.intOrientation == 2); });
        Quietly([&] { model->SetMarginTop(print.sngTopMargin); });
        Quietly([&] { model->SetMarginLeft(print.sngLeftMargin); });
        Quietly([&] { model->SetMarginRight(print.sngRightMargin); });
        Quietly([&] { model->SetMarginBottom(print.sngBottomMargin); });
        options.blnForPrinter = true;
        options.blnMicroChartsInColour =
            MicroChartInColour(true, ListedPrinterColour(*ProgramPrinter()));
    }
    FillDrawingModelFromDashboard(document, *model, options);
    QCoreApplication::processEvents();
    return model;
}

void frmDisplay::mnuOptionsPrint_Click() {
    const auto printer = ProgramPrintOptionsPrinter();
    frmprintopt options(*printer, this);
    options.OrientCode = document_.print.intOrientation;
    blnIgnorePaintUpdate = true;
    options.ShowModal();
    blnIgnorePaintUpdate = false;
    if (!options.blnOkayToPrint) return;
    StorePrintChoices(document_.print, options);
    const Long view = document_.DashboardDisplay;
    const bool chartView = view == display_kind::kComparator || view == display_kind::kPareto;
    std::shared_ptr<gaugery::clsDashboard> model;
    Quietly([&] { model = PrintoutModel(document_, !chartView); });
    if (!model) return;

    frmCancelPrint progress(this);
    progress.frmD = this;
    progress.blnPrintFromOtherObject = chartView;
    if (chartView) {
        const auto surface = ProgramPrinter();
        ChartViewDrawing drawing{*surface, *picTemp1_, *picTemp2_, document_, *model,
                                 ChartPrintInfo(options, *surface)};
        drawing.blnDrawPictureIsPrinter = true;
        drawing.PrintBlackWhite = options.blnPrintBlackWhite;
        drawing.PrintBold = options.blnPrintBold;
        drawing.PrintBoldWidth = PrintBoldWidthSetting();
        progress.objOtherDisplayToPrint = MakeChartViewObject(drawing, view);
        progress.strAdditionalInfoForOther = drawing.strAdditionalInfo;
    } else {
        progress.objDashboardToPrint = model;
    }
    progress.PrintingCaption()->setText(platform::ToQString(PrintingCaption(document_.strTitle)));
    progress.intNumberOfCopies = document_.print.intCopies;
    progress.Form_Load();
    blnIgnorePaintUpdate = true;
    progress.exec();
    blnIgnorePaintUpdate = false;
}

// The chosen orientation becomes the document's, which the next print starts
// its options from. Like the other print settings it is kept for the run and
// never saved in the dashboard file, so the document is not marked changed.
void frmDisplay::mnuOptionsPrintSetup_Click() {
    blnIgnorePaintUpdate = true;
    Quietly([&] {
        if (const auto chosen = ChooseProgramPrinter(document_.print.intOrientation)) {
            document_.print.intOrientation = *chosen;
        }
    });
    blnIgnorePaintUpdate = false;
}

}  // namespace dashboard::display
