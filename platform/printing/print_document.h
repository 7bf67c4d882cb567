#pragma once
// The printer as the rendering code uses it (the old Printer object): a
// drawing surface over one printer's page, with the page's orientation, the
// number of copies and the document operations.
//
// A document begins with the first drawing on the surface (or StartDoc or
// NewPage), not before: choosing a printer, turning the page and reading its
// geometry print nothing. EndDoc writes or sends the document; KillDoc throws
// it away (the "PDF" printer writes into a temporary file beside its output
// file and replaces the output file only when the document ends, so an
// abandoned document leaves the previous file as it was and no partial file
// behind).
//
// The surface's pixels are the printer's device pixels: (0, 0) is the top left
// corner of the printable area, PixelWidth x PixelHeight its size, and
// TwipsPerPixelX = 1440 / PixelsPerInchX. Setting BackColor does not erase a
// page. There is no pixel memory: Point reads -1 and the flood fills do
// nothing.
#include <memory>
#include <string>
#include <string_view>

#include "platform/dialogs/common_dialogs.h"  // PageOrientation
#include "platform/drawing/surface.h"
#include "platform/runtime/types.h"

namespace platform {

// The page of a printer in its device pixels, as the device-capability query
// of the old platform reported it.
struct PageGeometry {
    Long pixelsPerInchX = 0;   // LOGPIXELSX
    Long pixelsPerInchY = 0;   // LOGPIXELSY
    Long pageWidth = 0;        // PHYSICALWIDTH: the whole paper
    Long pageHeight = 0;       // PHYSICALHEIGHT
    Long printableWidth = 0;   // HORZRES: the printable area
    Long printableHeight = 0;  // VERTRES
    Long offsetLeft = 0;       // PHYSICALOFFSETX: from the paper's left edge
    Long offsetTop = 0;        // PHYSICALOFFSETY

    Long UnprintableRight() const { return pageWidth - offsetLeft - printableWidth; }
    Long UnprintableBottom() const { return pageHeight - offsetTop - printableHeight; }
    // Lengths across and down in twips (1440 to the inch).
    Double TwipsX(Long pixels) const { return pixels * 1440.0 / pixelsPerInchX; }
    Double TwipsY(Long pixels) const { return pixels * 1440.0 / pixelsPerInchY; }

    bool operator==(const PageGeometry&) const = default;
};

class PrinterSurface final : public DrawingSurface {
  public:
    // The printer of that name, exactly as Printers() lists it; another name
    // raises error 482 (error_number::kPrinterError). The page is portrait, one copy.
    explicit PrinterSurface(std::string_view printerName);
    // Abandons a document still open.
    ~PrinterSurface() override;

    const std::string& DeviceName() const { return deviceName_; }

    // Turning the page changes the geometry at once; in an open document the
    // page being drawn keeps its shape and the next page is turned.
    PageOrientation Orientation() const;
    void SetOrientation(PageOrientation orientation);  // other values raise 380
    // Copies of the next document (1-9999, else error 380). The "PDF" printer
    // writes one file whatever the count.
    Integer Copies() const;
    void SetCopies(Integer copies);

    PageGeometry Geometry() const;

    // Whether a document has begun and not yet ended or been abandoned.
    bool DocumentOpen() const;
    // The page being drawn, from 1 (1 too when no document is open).
    Integer Page() const;

    // Begins the document now, as the first drawing would; nothing happens
    // when one is open. A printer that cannot take a document (the "PDF"
    // printer's folder missing, say) raises here, before anything is drawn.
    void StartDoc();
    // Ends the page and begins the next (beginning the document first when
    // none is open, so its first page stays blank). The current point moves to
    // the top left corner (ScaleLeft, ScaleTop).
    void NewPage();
    // Writes or sends the document. Nothing happens when none is open. A
    // failure raises error 75 (the PDF file) or 482 (a printer).
    void EndDoc();
    // Throws the open document away; nothing happens when none is open.
    void KillDoc();

  protected:
    bool EraseOnBackColor() const override { return false; }

  private:
    void MoveToTopLeft();

    std::string deviceName_;
};

}  // namespace platform
