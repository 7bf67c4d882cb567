#pragma once
// The library's printer and its page geometry. The library keeps one current
// printer per thread, shared by every dashboard on it: at first the platform's
// default printer ("PDF" where the system has none), later the one a
// dashboard last selected by name. Choosing a printer, turning its page and
// reading its geometry print nothing.
//
// Lengths are millimetres (25.4 to the inch) computed from the device's
// pixels and its pixels per inch.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gaugery/model/model_types.h"
#include "platform/drawing/surface.h"
#include "platform/printing/print_document.h"

namespace gaugery {

// Device name of the library's current printer.
std::string CurrentPrinterName();
// The device name of the printer the library has opened or selected; unset
// while it has none (its printer is then the system's default).
std::optional<std::string> SelectedPrinterName();
// The library's current printer itself (opened on first use).
std::shared_ptr<platform::PrinterSurface> CurrentPrinter();

// Makes the first installed printer whose device name equals `name` the
// current one, both compared in upper case without leading and trailing
// blanks. False, with nothing changed, when none does. Selecting the printer
// that is already current keeps it, with its page and any open document.
bool SelectPrinterByName(std::string_view name);
// Turns the current printer's page: landscape or portrait.
void SetCurrentPrinterLandscape(bool landscape);

// Logical pixels per inch of a picture box or printer.
Long PixelsPerInchX(const platform::DrawingSurface& device);
Long PixelsPerInchY(const platform::DrawingSurface& device);

// The page of a printer, in millimetres from the paper's edges.
Double PrinterOffsetLeft(const platform::PrinterSurface& printer);
Double PrinterOffsetTop(const platform::PrinterSurface& printer);
Double PrinterUnprintableRight(const platform::PrinterSurface& printer);
Double PrinterUnprintableBottom(const platform::PrinterSurface& printer);
// The same for the current printer, with its printable area and paper.
Double PrintableWidth();
Double PrintableHeight();
Double PageWidth();
Double PageHeight();

// The unprintable strips of the current printer as its page now lies.
struct PrinterStrips {
    Double left = 0;
    Double top = 0;
    Double right = 0;
    Double bottom = 0;
};
PrinterStrips CurrentPrinterStrips();

}  // namespace gaugery
