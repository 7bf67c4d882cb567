// The printers that write PDF files (QPdfWriter), and the page geometry
// shared with the system printers.
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

#include "platform/printing/qt_print_target.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace platform {

namespace {

constexpr char kErrorSource[] = "Printer";
// This goes into the PDF's creator field.
constexpr char kCreator[] = "Vedivurev";

// Any paper other than Letter gets A4.
QPageSize ToQPageSize(PaperSize paper) {
    return QPageSize(paper == PaperSize::kLetter ? QPageSize::Letter : QPageSize::A4);
}

// The strips in whole points: a PDF page is laid out in points, and the
// painter's origin lands on a whole point whatever the strip asked for.
QMarginsF StripsInPoints(const PageMargins& millimetres) {
    // There are 25.4 mm and 72 points to an inch, so 10 mm becomes 28.35, rounded to 28 points.
    const auto points = [](Double mm) { return std::round(mm / 25.4 * 72); };
    return QMarginsF(points(millimetres.left), points(millimetres.top), points(millimetres.right),
                     points(millimetres.bottom));
}

// The layout is built from the setup at construction. A document runs BeginDocument, then NewPage
// as needed, then EndDocument or AbandonDocument. writer_ is declared after file_ so that it is
// destroyed first.
class PdfTarget final : public PrintTarget {
  public:
    // Building the layout here means PageLayout answers before any document is open.
    explicit PdfTarget(const PdfPrinterSetup& setup) : setup_(setup) { TurnPage(); }
    ~PdfTarget() override = default;

    QPageLayout PageLayout() const override { return layout_; }
    int DotsPerInchX() const override { return static_cast<int>(setup_.dotsPerInch); }
    int DotsPerInchY() const override { return static_cast<int>(setup_.dotsPerInch); }

    // With a document open the writer takes the new layout too; otherwise it is only kept for the
    // next BeginDocument.
    void SetOrientation(QPageLayout::Orientation orientation) override {
        TurnPage(orientation);
        if (writer_) writer_->setPageLayout(layout_);
    }

    void BeginDocument(QPainter& painter, int /*copies: one file holds the document*/) override {
        // An empty outputFile takes its path from PdfOutputFile().
        const std::string path = setup_.outputFile.empty() ? PdfOutputFile() : setup_.outputFile;
        // QSaveFile writes to a temporary file and replaces the target only on commit.
        file_ = std::make_unique<QSaveFile>(QString::fromStdString(ToFsPath(path).string()));
        if (!file_->open(QIODevice::WriteOnly)) {
            // The reason is read before reset, because the error text belongs to the file object.
            const QString reason = file_->errorString();
            file_.reset();
            RaiseError(error_number::kPathFileAccessError, kErrorSource,
                       "Cannot write " + path + ": " + FromQString(reason));
        }
        writer_ = std::make_unique<QPdfWriter>(file_.get());
        writer_->setCreator(QString::fromLatin1(kCreator));
        // The writer's resolution matches DotsPerInchX, so painter units are the same dots that
        // GeometryOf measures.
        writer_->setResolution(DotsPerInchX());
        writer_->setPageLayout(layout_);
        // If painting cannot begin, the writer and file are dropped without a commit, so nothing
        // appears at the path.
        if (!painter.begin(writer_.get())) {
            Discard();
            RaiseError(error_number::kPrinterError, kErrorSource,
                       "Cannot begin a PDF document for " + path);
        }
    }

    // Without an open document this does nothing.
    void NewPage() override {
        if (writer_) writer_->newPage();
    }

    void EndDocument(QPainter& painter) override {
        painter.end();
        // The explicit flush reports a full disk; commit() would rename a cut
        // file into place, the failure of its own flush unreported.
        const bool written = file_ && file_->flush() && file_->commit();
        // The reason is captured before Discard destroys the file.
        const QString reason = file_ ? file_->errorString() : QString();
        Discard();
        if (!written) {
            RaiseError(error_number::kPathFileAccessError, kErrorSource,
                       "Cannot write the PDF document: " + FromQString(reason));
        }
    }

    void AbandonDocument(QPainter& painter) override {
        // The painter is ended only when active, and cancelWriting makes any later commit refuse.
        if (painter.isActive()) painter.end();
        if (file_) file_->cancelWriting();
        Discard();
    }

  private:
    void TurnPage(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
        layout_ = QPageLayout(ToQPageSize(setup_.paper), orientation,
                              TurnedStrips(StripsInPoints(setup_.unprintable), orientation),
                              QPageLayout::Point);
    }

    // Without a commit the temporary file goes with the QSaveFile.
    void Discard() {
        writer_.reset();
        file_.reset();
    }

    PdfPrinterSetup setup_;
    QPageLayout layout_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> writer_;  // while a document is open; uses file_
};

}  // namespace

// Each axis is measured at its own resolution. The offsets are the unprintable left and top strips
// in pixels, so a 28 point left strip at 72 dpi gives offsetLeft 28.
PageGeometry GeometryOf(const QPageLayout& layout, int dotsPerInchX, int dotsPerInchY) {
    const QRect fullX = layout.fullRectPixels(dotsPerInchX);
    const QRect paintX = layout.paintRectPixels(dotsPerInchX);
    const QRect fullY = layout.fullRectPixels(dotsPerInchY);
    const QRect paintY = layout.paintRectPixels(dotsPerInchY);
    PageGeometry geometry;
    geometry.pixelsPerInchX = dotsPerInchX;
    geometry.pixelsPerInchY = dotsPerInchY;
    geometry.pageWidth = fullX.width();
    geometry.pageHeight = fullY.height();
    geometry.printableWidth = paintX.width();
    geometry.printableHeight = paintY.height();
    geometry.offsetLeft = paintX.left() - fullX.left();
    geometry.offsetTop = paintY.top() - fullY.top();
    return geometry;
}

QMarginsF TurnedStrips(const QMarginsF& portrait, QPageLayout::Orientation orientation) {
    if (orientation == QPageLayout::Portrait) return portrait;
    // Landscape gives the portrait strips a quarter turn: portrait (left 10, top 20, right 30,
    // bottom 40) becomes (40, 10, 20, 30).
    return QMarginsF(portrait.bottom(), portrait.left(), portrait.top(), portrait.right());
}

// Every orientation except landscape maps to portrait.
QPageLayout::Orientation ToQtOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::kLandscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait;
}

std::unique_ptr<PrintTarget> MakePdfTarget(const PdfPrinterSetup& setup) {
    // A zero or negative resolution is turned away before a target, its layout or a writer is
    // built.
    if (setup.dotsPerInch <= 0) {
        RaiseError(error_number::kInvalidProcedureCall, kErrorSource,
                   "A PDF printer needs a positive resolution");
    }
    return std::make_unique<PdfTarget>(setup);
}

}  // namespace platform
