/*
 * Keeps which printer the program prints to and runs the printing steps around it. The chosen name
 * lives in one static string; ProgramPrinterName falls back to the default printer when that name
 * is not installed, and ProgramPrinter caches a surface per thread, making a new one whenever the
 * resolved name changes. ChooseProgramPrinter runs Print Set-up, stores the choice and turns the
 * printer to the chosen orientation. The copy loop, the dials copy and the chart copy share one
 * pattern: on a runtime error the document under way is killed, and the error is rethrown or
 * reported.
 */
#include "dashboard/display/printing.h"

#include <optional>

#include "dashboard/charts/chart_object.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/display/quiet_steps.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/model_errors.h"
#include "platform/dialogs/message_service.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"

namespace dashboard::display {

namespace {
// A function-local static shared by all threads, unlike the thread_local surface in
// ProgramPrinter.
std::string& ChosenPrinter() {
    static std::string chosen;
    return chosen;
}

// The orientation Print Set-up starts from: the code's, else the program's
// printer's own (portrait when it cannot say).
platform::PageOrientation StartingOrientation(platform::Integer orientCode) {
    // Codes 1 and 2 are cast straight to the enum; any other code asks the program's printer, and
    // portrait stays when that raises.
    if (orientCode == 1 || orientCode == 2) {
        return static_cast<platform::PageOrientation>(orientCode);
    }
    platform::PageOrientation own = platform::PageOrientation::kPortrait;
    Quietly([&] { own = ProgramPrinter()->Orientation(); });
    return own;
}
}  // namespace

std::string ProgramPrinterName() {
    // The stored name counts only while it is still among the installed printers, so a removed
    // printer falls back to the default.
    for (const platform::PrinterInfo& printer : platform::Printers()) {
        if (printer.name == ChosenPrinter()) return printer.name;
    }
    return platform::DefaultPrinterName();
}

void SetProgramPrinterName(std::string name) { ChosenPrinter() = std::move(name); }

std::optional<platform::Integer> ChooseProgramPrinter(platform::Integer orientCode) {
    platform::PrinterRequest request;
    request.title = "Print Setup";
    for (const platform::PrinterInfo& printer : platform::Printers()) request.printerNames.push_back(printer.name);
    request.currentPrinter = ProgramPrinterName();
    request.orientation = StartingOrientation(orientCode);
    request.setUpForm = true;
    const auto choice = platform::CurrentCommonDialogService()->ChoosePrinter(request);
    // A cancel returns nullopt and stores nothing.
    if (!choice) return std::nullopt;
    SetProgramPrinterName(choice->printerName);
    // A printer refusing the orientation is passed over; the code returned is still the one
    // chosen.
    Quietly([&] { ProgramPrinter()->SetOrientation(choice->orientation); });
    return static_cast<platform::Integer>(choice->orientation);
}

std::shared_ptr<platform::PrinterSurface> ProgramPrinter() {
    // Each thread keeps its own surface, replaced when the resolved name differs from its device
    // name, so a caller still holding the old pointer keeps the old printer.
    thread_local std::shared_ptr<platform::PrinterSurface> printer;
    const std::string name = ProgramPrinterName();
    if (!printer || printer->DeviceName() != name) {
        printer = std::make_shared<platform::PrinterSurface>(name);
    }
    return printer;
}

std::string PrinterPort(std::string_view printerName) {
    // Only the PDF printer has a port, its output file; every other printer gives an empty string.
    return printerName == platform::kPdfPrinterName ? platform::PdfOutputFile() : std::string();
}

std::string PrintingCaption(std::string_view title) {
    return "Printing " + std::string(title) + " ...";
}

std::string PrintDrawingInfo(const PrintMargins& margins, const PrintMargins& minimumMargins,
                             platform::Double twipsPerPixelX, platform::Double twipsPerPixelY) {
    std::string info = "DrawPicture;v1;0;0;0;";
    for (std::size_t i = 0; i < margins.size(); ++i) {
        // Top and bottom run down the page, right and left across it.
        const platform::Double perPixel = (i % 2 == 0) ? twipsPerPixelY : twipsPerPixelX;
        info += platform::CStr((margins[i] - minimumMargins[i]) / perPixel) + ";";
    }
    return info + "1;";
}

platform::Integer RunPrintCopies(const PrintRun& run) {
    platform::Integer done = 0;
    // Copies are numbered from 1; cancelling is checked after the progress text shows and before
    // each copy, so cancelling while copy 3 of 5 is announced returns 2.
    for (platform::Integer i = 1; i <= run.intNumberOfCopies; ++i) {
        run.ShowPageAndLetEventsRun("Page " + platform::CStr(platform::Long{i}) + "/" +
                                    platform::CStr(platform::Long{run.intNumberOfCopies}));
        if (run.Cancelled()) break;
        try {
            run.PrintOneCopy();
        } catch (const platform::RuntimeError& error) {
            ShowMsgBox("Error Printing (frmCancelPrint): " + platform::CStr(error.Number()) + "\r\n" +
                           error.Description(),
                       platform::message_box::kExclamation);
            // A failed copy is reported once, with its error number, and ends the run without
            // counting it.
            break;
        }
        ++done;
    }
    return done;
}

void PrintDialsCopy(gaugery::clsDashboard& model,
                    const std::function<void(platform::PrinterSurface&)>& drawExtras) {
    try {
        model.PrintOut(false);
        // Without a printer object nothing extra is drawn and no document is ended.
        if (const auto printer = model.GetPrinterObjectUsed()) {
            drawExtras(*printer);
            printer->EndDoc();
        }
    } catch (const platform::RuntimeError&) {
        // On any error the document is killed on whichever printer the model used, then the error
        // goes on to the caller.
        if (const auto printer = model.GetPrinterObjectUsed()) printer->KillDoc();
        throw;
    }
}

void RefuseChartMarginsWithoutRoom(std::string_view strAdditionalInfo,
                                   const platform::PrinterSurface& printer) {
    const std::optional<charts::Margins> margins =
        charts::ReadDrawAddOnInfo(strAdditionalInfo).marg;
    // Info without margins passes unchecked.
    if (!margins) return;
    const platform::PageGeometry page = printer.Geometry();
    const charts::Margins& m = *margins;
    // Opposite margins together must fit the printable size: top 8000 and bottom 8000 against a
    // printable height of 15000 raise the model's error.
    if (m[charts::kTopMargin] + m[charts::kBottomMargin] > page.printableHeight ||
        m[charts::kLeftMargin] + m[charts::kRightMargin] > page.printableWidth) {
        gaugery::RaiseGaugeryError(gaugery::GaugeryError::kMarginsLeaveNoPrintableArea);
    }
}

void PrintChartCopy(charts::clsChartObject& chart, std::string_view strAdditionalInfo,
                    platform::PrinterSurface& printer) {
    try {
        // Checked before any document is started, so a refusal prints nothing.
        RefuseChartMarginsWithoutRoom(strAdditionalInfo, printer);
        // A printer that cannot take the document fails once, here: inside
        // the drawing every step would meet it again as a chart error.
        printer.StartDoc();
        chart.DrawForExternal(strAdditionalInfo);
        printer.EndDoc();
    } catch (const platform::RuntimeError&) {
        // Any failure, the margin refusal included, kills the document and is rethrown for the
        // caller to report.
        printer.KillDoc();
        throw;
    }
}

}  // namespace dashboard::display
