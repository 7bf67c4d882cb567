#pragma once
// The printers as the program sees them: a built-in printer named "PDF" that
// writes PDF files, always first in the list, plus the print system's
// printers where the program installed a provider for them (platform_widgets
// does, at start; the libraries never reach the print system themselves).
//
// The "PDF" printer writes each document to one file, replaced when the
// document ends: the setting Vedivurev / Printing / PdfFile, by default
// "<documents folder>/Dashboard.pdf". Its paper is the setting Vedivurev /
// Printing / PdfPaper ("A4" or "Letter"), by default Letter where the user's
// locale is the United States' and A4 everywhere else. It has no unprintable
// strips and prints at 600 pixels per inch.
//
// Names are Windows-1252 text. A system printer whose name is "PDF" (in any
// letter case, with blanks around it) is left out: the built-in one answers to
// that name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/types.h"

namespace platform {

class PrintTarget;  // the Qt side of one printer (qt_print_target.h)

inline constexpr char kPdfPrinterName[] = "PDF";

struct PrinterInfo {
    std::string name;
    bool isDefault = false;  // the system's default printer
    bool supportsColour = true;

    bool operator==(const PrinterInfo&) const = default;
};

// The printers in the order a printer dialog lists them: "PDF" first, then the
// provider's in the system's order. Exactly one is the default: the system's
// default printer, else "PDF".
std::vector<PrinterInfo> Printers();
std::string DefaultPrinterName();

// Where the print system's printers come from.
class PrinterProvider {
  public:
    virtual ~PrinterProvider() = default;
    // The printers in the system's order.
    virtual std::vector<PrinterInfo> ListPrinters() = 0;
    // The printer of that name (as listed), ready for a document; nullptr
    // when there is no such printer (any more).
    virtual std::unique_ptr<PrintTarget> OpenPrinter(std::string_view name) = 0;
};

// Process-wide; nullptr removes the provider (only "PDF" is left).
void InstallPrinterProvider(std::shared_ptr<PrinterProvider> provider);
std::shared_ptr<PrinterProvider> CurrentPrinterProvider();

// --- The PDF printer ------------------------------------------------------------

enum class PaperSize { kA4, kLetter };

// Widths of the strips along the paper's edges that a printer cannot print
// on, in millimetres, with the paper upright (portrait). A PDF printer keeps
// them to whole points (1/72 inch), the unit of a PDF page.
struct PageMargins {
    Double left = 0;
    Double top = 0;
    Double right = 0;
    Double bottom = 0;

    bool operator==(const PageMargins&) const = default;
};

// A printer that writes its documents to a PDF file.
struct PdfPrinterSetup {
    std::string name = kPdfPrinterName;
    std::string outputFile;  // empty: PdfOutputFile() when the document starts
    PaperSize paper = PaperSize::kA4;
    Long dotsPerInch = 600;
    PageMargins unprintable;
    bool isDefault = false;
};

// The file the "PDF" printer writes.
std::string PdfOutputFile();
void SetPdfOutputFile(std::string_view cp1252Path);
// The paper of the "PDF" printer.
PaperSize PdfPaper();
void SetPdfPaper(PaperSize paper);
// The "PDF" printer's setup as the settings stand.
PdfPrinterSetup BuiltInPdfPrinter();

// Printers that write PDF files, standing in for a print system (tests; a
// machine without one that wants more than one paper or margin). The names
// should differ from "PDF", which stays the built-in printer.
class PdfPrinterProvider final : public PrinterProvider {
  public:
    explicit PdfPrinterProvider(std::vector<PdfPrinterSetup> printers);
    std::vector<PrinterInfo> ListPrinters() override;
    std::unique_ptr<PrintTarget> OpenPrinter(std::string_view name) override;

  private:
    std::vector<PdfPrinterSetup> printers_;
};

}  // namespace platform
