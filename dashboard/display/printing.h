#pragma once
// Printing the display: the drawing information string the chart views print
// with, and the copy loop of the print progress window (each copy its own
// document; the first error ends the run with one message).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dashboard/core/dashboard_document.h"
#include "platform/runtime/types.h"

namespace gaugery {
class clsDashboard;
}
namespace platform {
class PrinterSurface;
}
namespace dashboard::charts {
class clsChartObject;
}

namespace dashboard::display {

// The program's printer for this run: the one Print Set-up chose, else the
// platform's default ("PDF" without a system printer). The system's default
// is never changed.
std::string ProgramPrinterName();
void SetProgramPrinterName(std::string name);
// Print Set-up: the printer dialog over the printers in its set-up form
// (printer and orientation; the copies are chosen with each print), starting
// from the program's printer and from `orientCode` (1 portrait, 2 landscape;
// 0, a printer that cannot turn its page: the program's printer's own). A
// choice becomes the program's printer, turned as chosen, and its
// orientation code is returned; Cancel changes nothing (std::nullopt).
std::optional<platform::Integer> ChooseProgramPrinter(platform::Integer orientCode);
// The program's printer as a drawing surface, opened afresh when the
// program's printer changes; its orientation holds for the run.
std::shared_ptr<platform::PrinterSurface> ProgramPrinter();
// What the print options show as a printer's port: the file the "PDF"
// printer writes; system printers name none.
std::string PrinterPort(std::string_view printerName);

// The drawing model a print draws from, built afresh from the document:
// for the dials (`blnDials`) on the program's printer with the document's
// margins, orientation and the print set of minimum font sizes; for the
// chart views as their screen drawing builds it. The program's own model is
// never printed from: it keeps the positions of the picture on the screen.
std::shared_ptr<gaugery::clsDashboard> PrintoutModel(const DashboardDocument& document,
                                                     bool blnDials);

// The progress window's caption: "Printing " + the dashboard's title + " ...".
std::string PrintingCaption(std::string_view title);

// Margins in twips, index 0 top, 1 right, 2 bottom, 3 left.
using PrintMargins = std::array<platform::Double, 4>;

// "DrawPicture;v1;0;0;0;" then the four free spaces inside the printable
// area in printer pixels (top, right, bottom, left), then "1;": every field
// closed by a semicolon, numbers in the general format of the user's locale.
std::string PrintDrawingInfo(const PrintMargins& margins, const PrintMargins& minimumMargins,
                             platform::Double twipsPerPixelX, platform::Double twipsPerPixelY);

// What the progress window's run needs: one copy printed (raising a
// platform::RuntimeError on failure, with its document already abandoned),
// the page label shown and events let run before each copy, and whether
// Cancel was pressed.
struct PrintRun {
    platform::Integer intNumberOfCopies = 1;
    std::function<void(const std::string& pageLabel)> ShowPageAndLetEventsRun;
    std::function<bool()> Cancelled;
    std::function<void()> PrintOneCopy;
};

// Prints the copies one after another. The first error shows "Error
// Printing (frmCancelPrint): " with its number and description once and
// ends the run. Returns the copies completed.
platform::Integer RunPrintCopies(const PrintRun& run);

// One copy of the dials: the library draws the page and leaves it open, the
// window's extras are drawn on the same printer, then the document ends.
// When the library fails, nothing more is drawn and the document it began is
// abandoned rather than printed.
void PrintDialsCopy(gaugery::clsDashboard& model,
                    const std::function<void(platform::PrinterSurface&)>& drawExtras);
// The chart views refuse margins that leave no room on the page as the
// drawing library refuses them for the dials ("Margins Leave No Printable
// Area", raised before anything reaches the printer): laid out in less than
// nothing, a chart would print off the page, mirrored or upside down. The
// margins are those of the drawing information string, in printer pixels
// inside the printable area; equality passes, as it does for the dials.
void RefuseChartMarginsWithoutRoom(std::string_view strAdditionalInfo,
                                   const platform::PrinterSurface& printer);
// One copy of a chart view: the margins checked, the document begun (a
// printer that cannot take it raises its own error, not the chart's), the
// chart draws itself on the printer, then the document ends; an error
// abandons the document begun.
void PrintChartCopy(charts::clsChartObject& chart, std::string_view strAdditionalInfo,
                    platform::PrinterSurface& printer);

}  // namespace dashboard::display
