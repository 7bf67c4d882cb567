// Printing the dashboard on one page of the library's printer.
#include "gaugery/model/dashboard.h"
#include "gaugery/model/model_errors.h"
#include "gaugery/model/printer_geometry.h"
#include "gaugery/render/drawing_pass.h"
#include "platform/runtime/errors.h"

namespace gaugery {

namespace {

// The margins against the printer's unprintable strips and the page, in the
// order they are checked; equality passes.
void CheckMargins(const clsDashboard& d, const platform::PrinterSurface& printer) {
    // Each check raises as soon as it fails, so only the first failing margin is reported, in the
    // order left, right, top, bottom, then the page as a whole.
    if (PrinterOffsetLeft(printer) > d.MarginLeft()) {
        RaiseGaugeryError(GaugeryError::kLeftMarginOutsidePrintableArea);
    }
    if (PrinterUnprintableRight(printer) > d.MarginRight()) {
        RaiseGaugeryError(GaugeryError::kRightMarginOutsidePrintableArea);
    }
    if (PrinterOffsetTop(printer) > d.MarginTop()) {
        RaiseGaugeryError(GaugeryError::kTopMarginOutsidePrintableArea);
    }
    if (PrinterUnprintableBottom(printer) > d.MarginBottom()) {
        RaiseGaugeryError(GaugeryError::kBottomMarginOutsidePrintableArea);
    }
    // The two margins of an axis together may equal the page size and still pass, which leaves a
    // drawing area of 0 in that direction.
    if (d.MarginTop() + d.MarginBottom() > PageHeight() ||
        d.MarginRight() + d.MarginLeft() > PageWidth()) {
        RaiseGaugeryError(GaugeryError::kMarginsLeaveNoPrintableArea);
    }
}

// Moves the origin to the top left margin corner and returns the drawing area:
// the page less the margins, in printer pixels.
DrawingArea PlaceOriginAtMargins(const clsDashboard& d, platform::PrinterSurface& printer,
                                 DrawingArea area) {
    const Double px = PixelsPerInchX(printer);
    const Double py = PixelsPerInchY(printer);
    // Margins and offsets are turned into pixels by px / 25.4; for example, an offset of 5 and a
    // margin of 15 at 600 pixels per inch give ScaleLeft (5 - 15) * 600 / 25.4, about -236.2,
    // which puts x = 0 about 236 pixels in from the printable edge.
    printer.SetScaleLeft(
        static_cast<Single>((PrinterOffsetLeft(printer) - d.MarginLeft()) * px / 25.4));
    printer.SetScaleTop(
        static_cast<Single>((PrinterOffsetTop(printer) - d.MarginTop()) * py / 25.4));
    // ScaleTop is negative here, so adding it takes off the top margin beyond the printer's
    // offset, and the subtraction takes off the bottom margin beyond the unprintable strip.
    area.height = printer.ScaleTop() + area.height -
                  (d.MarginBottom() - PrinterUnprintableBottom(printer)) * py / 25.4;
    area.width = printer.ScaleLeft() + area.width -
                 (d.MarginRight() - PrinterUnprintableRight(printer)) * px / 25.4;
    return area;
}

}  // namespace

void clsDashboard::PrintOut(bool blnCallEndDocAtEnd) {
    try {
        if (!SelectPrinterByName(PrinterName())) {
            RaiseGaugeryError(GaugeryError::kUnknownPrinterDevice);
        }
        const std::shared_ptr<platform::PrinterSurface> printer = CurrentPrinter();
        // Pixel mode is set before ScaleWidth and ScaleHeight are read and before ScaleLeft and
        // ScaleTop are set, so every number below is in printer pixels.
        printer->SetScaleMode(platform::scale_mode::kPixels);
        SetCurrentPrinterLandscape(printLandscape_);
        DrawingArea area{printer->ScaleWidth(), printer->ScaleHeight()};
        SetDrawingArea(area.width, area.height);
        CheckMargins(*this, *printer);
        area = PlaceOriginAtMargins(*this, *printer, area);
        SetDrawingArea(area.width, area.height);
        // The whole drawing area is filled with the background colour before the dashboard is
        // drawn over it.
        printer->Line(0, 0, static_cast<Single>(area.width), static_cast<Single>(area.height),
                      BackColour(), platform::LineShape::kFilledBox);
        Destination dest(*printer);
        DrawDashboard(*this, dest);
        // The printer is kept on the dashboard so that a caller who passes false can end the
        // document itself.
        printerObjectUsed_ = printer;
        if (blnCallEndDocAtEnd) printer->EndDoc();
    } catch (const platform::RuntimeError&) {
        CurrentPrinter()->KillDoc();
        throw;
    }
}

}  // namespace gaugery
