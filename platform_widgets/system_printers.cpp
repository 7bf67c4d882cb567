// The system printers through QPrinterInfo and QPrinter.
#include "platform_widgets/system_printers.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <string>

#include "platform/printing/qt_print_target.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"

namespace platform {

namespace {

constexpr char kErrorSource[] = "Printer";

// Raises kPrinterError with source "Printer" and a message of the form Printer "name": what. It
// never returns.
[[noreturn]] void RaisePrinterError(const std::string& name, const std::string& what) {
    RaiseError(error_number::kPrinterError, kErrorSource, "Printer \"" + name + "\": " + what);
}

// Wraps a QPrinter for one named printer. It stores the units and the minimum margins read in
// portrait, and later orientations derive their margins from those.
class SystemPrintTarget final : public PrintTarget {
  public:
    explicit SystemPrintTarget(const QPrinterInfo& info)
        : name_(FromQString(info.printerName())), printer_(info, QPrinter::HighResolution) {
        // Without full-page mode, the painter's origin is the top left of the printable area.
        printer_.setFullPage(false);
        printer_.setPageOrientation(QPageLayout::Portrait);
        // The strips as the printer reports them for the upright paper; they
        // turn with the paper from here on.
        units_ = printer_.pageLayout().units();
        // The margins are read while the printer is in portrait. TurnedStrips can then work out
        // any other orientation from them.
        uprightStrips_ = printer_.pageLayout().minimumMargins();
        UseStrips(QPageLayout::Portrait);
    }

    QPageLayout PageLayout() const override { return printer_.pageLayout(); }
    int DotsPerInchX() const override { return printer_.logicalDpiX(); }
    int DotsPerInchY() const override { return printer_.logicalDpiY(); }

    // The orientation is set first, so UseStrips' fallback reads the minimum margins of the turned
    // page.
    void SetOrientation(QPageLayout::Orientation orientation) override {
        printer_.setPageOrientation(orientation);
        UseStrips(orientation);
    }

    void BeginDocument(QPainter& painter, int copies) override {
        // The copy count must be set before the painter begins; painting starts with begin.
        printer_.setCopyCount(copies);
        if (!painter.begin(&printer_)) RaisePrinterError(name_, "cannot begin a document");
    }

    void NewPage() override {
        if (!printer_.newPage()) RaisePrinterError(name_, "cannot begin a new page");
    }

    void EndDocument(QPainter& painter) override {
        const bool ended = painter.end();
        // A painter that fails to end, or a printer left in the Error state, counts as a document
        // that was not sent.
        if (!ended || printer_.printerState() == QPrinter::Error) {
            RaisePrinterError(name_, "the document was not sent");
        }
    }

    void AbandonDocument(QPainter& painter) override {
        // The job is aborted first. The painter is ended afterwards only if it is still active.
        printer_.abort();
        if (painter.isActive()) painter.end();
    }

  private:
    // Margins below the printer's own minimum are refused by Qt; then the
    // minimum it reports for the turned page stands.
    void UseStrips(QPageLayout::Orientation orientation) {
        if (!printer_.setPageMargins(TurnedStrips(uprightStrips_, orientation), units_)) {
            // When Qt refuses the turned margins, the layout's own minimum for the current
            // orientation is used in the same units.
            printer_.setPageMargins(printer_.pageLayout().minimumMargins(), units_);
        }
    }

    std::string name_;
    QPrinter printer_;
    QPageLayout::Unit units_ = QPageLayout::Point;
    QMarginsF uprightStrips_;
};

}  // namespace

std::vector<PrinterInfo> SystemPrinterProvider::ListPrinters() {
    std::vector<PrinterInfo> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        // A printer counts as colour when QPrinter::Color is among its supported colour modes.
        printers.push_back(PrinterInfo{FromQString(info.printerName()), info.isDefault(),
                                       info.supportedColorModes().contains(QPrinter::Color)});
    }
    return printers;
}

std::unique_ptr<PrintTarget> SystemPrinterProvider::OpenPrinter(std::string_view name) {
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        // Names are compared exactly after conversion, and the first match is opened. An unknown
        // name gives nullptr.
        if (FromQString(info.printerName()) == name) {
            return std::make_unique<SystemPrintTarget>(info);
        }
    }
    return nullptr;
}

void InstallSystemPrinters() { InstallPrinterProvider(std::make_shared<SystemPrinterProvider>()); }

}  // namespace platform
