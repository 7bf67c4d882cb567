#pragma once
// Qt side of the printers: one printer as a paged paint device that documents
// are drawn on. The "PDF" printer is a QPdfWriter (here); the system printers
// are QPrinters (platform_widgets/system_printers.cpp). Include only from
// .cpp files.
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <memory>

#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"

namespace platform {

// One printer. Its page layout is the device's: the painter's origin is the
// top left corner of the printable area (the paint rectangle), the margins of
// the layout are the unprintable strips.
class PrintTarget {
  public:
    virtual ~PrintTarget() = default;

    // The page the next drawing lands on.
    virtual QPageLayout PageLayout() const = 0;
    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
    // Turns the page. In an open document the page being drawn keeps its
    // shape and the pages after it are turned.
    virtual void SetOrientation(QPageLayout::Orientation orientation) = 0;

    // Begins a document and `painter` on the device; raises a numbered error
    // (and leaves no document) when that fails.
    virtual void BeginDocument(QPainter& painter, int copies) = 0;
    virtual void NewPage() = 0;
    // Ends the painter and writes or sends the document; raises a numbered
    // error when that fails (the document is gone either way).
    virtual void EndDocument(QPainter& painter) = 0;
    // Ends the painter and throws the document away. Never raises.
    virtual void AbandonDocument(QPainter& painter) = 0;
};

// The geometry of a page layout on a device of that resolution, in its pixels.
PageGeometry GeometryOf(const QPageLayout& layout, int dotsPerInchX, int dotsPerInchY);

// The unprintable strips of a page turned to `orientation`, given upright
// (portrait), in any one unit. Landscape turns the paper a quarter clockwise
// under the drawing (the drawing runs up the paper, as Windows printers turn
// it): the paper's bottom strip becomes the left one, its left strip the top.
QMarginsF TurnedStrips(const QMarginsF& portrait, QPageLayout::Orientation orientation);

QPageLayout::Orientation ToQtOrientation(PageOrientation orientation);

// A printer writing PDF files.
std::unique_ptr<PrintTarget> MakePdfTarget(const PdfPrinterSetup& setup);

}  // namespace platform
