// The printer surface: a drawing surface over one printer, whose document
// begins with the first drawing.
#include "platform/printing/print_document.h"

#include "platform/drawing/qt_surface.h"
#include "platform/printing/qt_print_target.h"
#include "platform/runtime/errors.h"

namespace platform {

namespace {

constexpr char kErrorSource[] = "Printer";
constexpr Integer kMostCopies = 9999;

// Opens the named printer. The built-in PDF name is matched exactly here, with no trimming or case
// folding, and gets a PDF target built from the settings as they stand at that moment. Any other
// name goes to the installed provider, and kPrinterError is raised when there is no provider or it
// has no such printer.
std::unique_ptr<PrintTarget> OpenPrintTarget(std::string_view name) {
    if (name == kPdfPrinterName) return MakePdfTarget(BuiltInPdfPrinter());
    std::unique_ptr<PrintTarget> target;
    if (const std::shared_ptr<PrinterProvider> provider = CurrentPrinterProvider()) {
        target = provider->OpenPrinter(name);
    }
    if (!target) {
        RaiseError(error_number::kPrinterError, kErrorSource,
                   "There is no printer named \"" + std::string(name) + "\"");
    }
    return target;
}

// The printer's page as the surface draws on it. The painter stays active for
// the whole document; asking for it begins one.
class PrinterDevice final : public SurfaceDevice {
  public:
    // The page is measured at once, so its size and resolution can be read before any document
    // begins.
    explicit PrinterDevice(std::unique_ptr<PrintTarget> target) : target_(std::move(target)) {
        Measure();
    }
    // A document still open when the surface goes away is thrown away, not written or sent.
    ~PrinterDevice() override { Abandon(); }

    QSize PixelSize() const override {
        return QSize(geometry_.printableWidth, geometry_.printableHeight);
    }
    int DotsPerInchX() const override { return geometry_.pixelsPerInchX; }
    int DotsPerInchY() const override { return geometry_.pixelsPerInchY; }
    // A printer has no pixel memory to hand out.
    QImage* Pixels() override { return nullptr; }

    // Every drawing asks for the painter, so the first drawing begins the document with the copy
    // count as set at that moment. If BeginDocument raises, the painter stays inactive and the
    // next drawing tries again.
    QPainter& Painter() override {
        if (!painter_.isActive()) {
            target_->BeginDocument(painter_, copies_);
            page_ = 1;
        }
        return painter_;
    }

    const PageGeometry& Geometry() const { return geometry_; }
    bool Open() const { return painter_.isActive(); }
    Integer Page() const { return page_; }

    PageOrientation Orientation() const { return orientation_; }
    // The target is turned first. If that raises, the stored orientation and geometry stay as they
    // were.
    void SetOrientation(PageOrientation orientation) {
        target_->SetOrientation(ToQtOrientation(orientation));
        orientation_ = orientation;
        Measure();
    }
    Integer Copies() const { return copies_; }
    void SetCopies(Integer copies) { copies_ = copies; }

    void Begin() { Painter(); }
    // Begin comes first, so on a surface with no open document NewPage starts one at page 1,
    // leaves it blank and moves to page 2.
    void NewPage() {
        Begin();
        target_->NewPage();
        ++page_;
    }
    // The page count is reset before EndDocument, because EndDocument may raise and the document
    // is gone either way.
    void End() {
        if (!Open()) return;
        page_ = 1;
        target_->EndDocument(painter_);
    }
    void Abandon() {
        if (!Open()) return;
        page_ = 1;
        target_->AbandonDocument(painter_);
    }

  private:
    void Measure() {
        geometry_ =
            GeometryOf(target_->PageLayout(), target_->DotsPerInchX(), target_->DotsPerInchY());
    }

    std::unique_ptr<PrintTarget> target_;
    QPainter painter_;
    PageGeometry geometry_;
    PageOrientation orientation_ = PageOrientation::kPortrait;
    Integer copies_ = 1;
    Integer page_ = 1;
};

// The downcast holds because the PrinterSurface constructor always hands the base a PrinterDevice.
PrinterDevice& DeviceOf(DrawingSurface& surface) {
    return static_cast<PrinterDevice&>(surface.Device());
}

const PrinterDevice& DeviceOf(const DrawingSurface& surface) {
    return static_cast<const PrinterDevice&>(surface.Device());
}

}  // namespace

// OpenPrintTarget runs before the base is built, so an unknown name raises before any surface
// exists.
PrinterSurface::PrinterSurface(std::string_view printerName)
    : DrawingSurface(std::make_unique<PrinterDevice>(OpenPrintTarget(printerName))),
      deviceName_(printerName) {}

PrinterSurface::~PrinterSurface() = default;

PageOrientation PrinterSurface::Orientation() const { return DeviceOf(*this).Orientation(); }

void PrinterSurface::SetOrientation(PageOrientation orientation) {
    // The value is checked before the device is touched, so a rejected value changes nothing.
    if (orientation != PageOrientation::kPortrait && orientation != PageOrientation::kLandscape) {
        RaiseError(error_number::kInvalidPropertyValue, "Orientation");
    }
    DeviceOf(*this).SetOrientation(orientation);
}

Integer PrinterSurface::Copies() const { return DeviceOf(*this).Copies(); }

void PrinterSurface::SetCopies(Integer copies) {
    // For example, 0 and 10000 raise, while 1 and 9999 are kept.
    if (copies < 1 || copies > kMostCopies) {
        RaiseError(error_number::kInvalidPropertyValue, "Copies");
    }
    DeviceOf(*this).SetCopies(copies);
}

PageGeometry PrinterSurface::Geometry() const { return DeviceOf(*this).Geometry(); }

bool PrinterSurface::DocumentOpen() const { return DeviceOf(*this).Open(); }

Integer PrinterSurface::Page() const { return DeviceOf(*this).Page(); }

void PrinterSurface::StartDoc() { DeviceOf(*this).Begin(); }

void PrinterSurface::NewPage() {
    DeviceOf(*this).NewPage();
    MoveToTopLeft();
}

void PrinterSurface::EndDoc() {
    // The next document starts at the top left, whether this one was written
    // or not.
    MoveToTopLeft();
    DeviceOf(*this).End();
}

// The document is abandoned first; the current point then moves to the origin, even when no
// document was open.
void PrinterSurface::KillDoc() {
    DeviceOf(*this).Abandon();
    MoveToTopLeft();
}

// ScaleLeft and ScaleTop are the origin of the user's scale, not device pixel 0, so a custom scale
// is kept.
void PrinterSurface::MoveToTopLeft() {
    SetCurrentX(ScaleLeft());
    SetCurrentY(ScaleTop());
}

}  // namespace platform
