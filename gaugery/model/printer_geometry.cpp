/*
 * Keeps one current printer per thread and reports its page sizes in millimetres. The printer is
 * opened lazily: CurrentPrinter opens the default when none is chosen, while CurrentPrinterName
 * and SelectedPrinterName only read the state and never open one. Selecting by name ignores case
 * and surrounding spaces, and reuses the open printer when it already has that device name. Each
 * size reads the geometry afresh and converts pixels using that axis's pixels per inch.
 */
#include "gaugery/model/printer_geometry.h"

#include "platform/printing/printers.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace gaugery {

namespace {

constexpr Double kMillimetresPerInch = 25.4;

// Module state: one current printer per thread.
struct PrinterState {
    std::shared_ptr<platform::PrinterSurface> printer;  // nullptr: not opened yet
};

PrinterState& State() {
    // thread_local: each thread starts with no printer and never sees another thread's choice.
    thread_local PrinterState state;
    return state;
}

// Upper-cased and trimmed, so " hp laser " and "HP LASER" compare equal.
std::string ComparableName(std::string_view name) { return platform::Trim(platform::UCase(name)); }

void MakeCurrent(const std::string& deviceName) {
    PrinterState& state = State();
    // The same device is already open, so it is kept along with any orientation already set on it.
    if (state.printer && state.printer->DeviceName() == deviceName) return;
    // The new surface replaces the held one; shared_ptr copies callers already hold still point at
    // the old printer.
    state.printer = std::make_shared<platform::PrinterSurface>(deviceName);
}

Double Millimetres(Long pixels, Long pixelsPerInch) {
    // Pixels over pixels per inch gives inches, times 25.4 gives millimetres; e.g. 2400 pixels at
    // 600 per inch is 4 inches, or 101.6 mm.
    return platform::Divide(pixels, pixelsPerInch) * kMillimetresPerInch;
}

platform::PageGeometry CurrentGeometry() { return CurrentPrinter()->Geometry(); }

}  // namespace

std::string CurrentPrinterName() {
    const PrinterState& state = State();
    // With no selection this names the default printer but leaves the state empty.
    return state.printer ? state.printer->DeviceName() : platform::DefaultPrinterName();
}

std::optional<std::string> SelectedPrinterName() {
    const PrinterState& state = State();
    // An empty result tells "nothing chosen yet" apart from a chosen printer, which
    // CurrentPrinterName cannot do.
    if (!state.printer) return std::nullopt;
    return state.printer->DeviceName();
}

std::shared_ptr<platform::PrinterSurface> CurrentPrinter() {
    PrinterState& state = State();
    if (!state.printer) {
        state.printer = std::make_shared<platform::PrinterSurface>(platform::DefaultPrinterName());
    }
    return state.printer;
}

bool SelectPrinterByName(std::string_view name) {
    const std::string wanted = ComparableName(name);
    // The first match wins, and MakeCurrent receives the listed name, not the caller's spelling.
    for (const platform::PrinterInfo& printer : platform::Printers()) {
        if (ComparableName(printer.name) == wanted) {
            MakeCurrent(printer.name);
            return true;
        }
    }
    // With no match, the current printer stays as it was.
    return false;
}

void SetCurrentPrinterLandscape(bool landscape) {
    // Opens the default printer first if none is current.
    CurrentPrinter()->SetOrientation(landscape ? platform::PageOrientation::kLandscape
                                               : platform::PageOrientation::kPortrait);
}

Long PixelsPerInchX(const platform::DrawingSurface& device) { return device.PixelsPerInchX(); }

Long PixelsPerInchY(const platform::DrawingSurface& device) { return device.PixelsPerInchY(); }

Double PrinterOffsetLeft(const platform::PrinterSurface& printer) {
    const platform::PageGeometry page = printer.Geometry();
    // The horizontal offset uses the X resolution, as the vertical one below uses Y.
    return Millimetres(page.offsetLeft, page.pixelsPerInchX);
}

Double PrinterOffsetTop(const platform::PrinterSurface& printer) {
    const platform::PageGeometry page = printer.Geometry();
    return Millimetres(page.offsetTop, page.pixelsPerInchY);
}

Double PrintableWidth() {
    const platform::PageGeometry page = CurrentGeometry();
    return Millimetres(page.printableWidth, page.pixelsPerInchX);
}

Double PrintableHeight() {
    const platform::PageGeometry page = CurrentGeometry();
    return Millimetres(page.printableHeight, page.pixelsPerInchY);
}

Double PageWidth() {
    const platform::PageGeometry page = CurrentGeometry();
    return Millimetres(page.pageWidth, page.pixelsPerInchX);
}

Double PageHeight() {
    const platform::PageGeometry page = CurrentGeometry();
    return Millimetres(page.pageHeight, page.pixelsPerInchY);
}

// The page and printable sizes are the current printer's, as the old module
// read them, whichever printer's offsets are given.
Double PrinterUnprintableRight(const platform::PrinterSurface& printer) {
    // The part of the page width that is neither the left strip nor printable; e.g. 210 - 4 - 202
    // leaves 4 mm.
    return PageWidth() - PrinterOffsetLeft(printer) - PrintableWidth();
}

Double PrinterUnprintableBottom(const platform::PrinterSurface& printer) {
    return PageHeight() - PrinterOffsetTop(printer) - PrintableHeight();
}

PrinterStrips CurrentPrinterStrips() {
    // The current printer is fetched once, so every strip reads its offsets from the same surface.
    const platform::PrinterSurface& printer = *CurrentPrinter();
    PrinterStrips strips;
    strips.left = PrinterOffsetLeft(printer);
    strips.top = PrinterOffsetTop(printer);
    strips.bottom = PrinterUnprintableBottom(printer);
    strips.right = PrinterUnprintableRight(printer);
    return strips;
}

}  // namespace gaugery
