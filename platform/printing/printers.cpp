// The printer list, the installed provider and the PDF printer's settings.
#include "platform/printing/printers.h"

#include <QLocale>
#include <algorithm>
#include <mutex>

#include "platform/printing/qt_print_target.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"

namespace platform {

namespace {

// The printing settings, all in one place.
namespace setting {
constexpr char kApplication[] = "Vedivurev";
constexpr char kSection[] = "Printing";
constexpr char kPdfFile[] = "PdfFile";
constexpr char kPdfPaper[] = "PdfPaper";
constexpr char kDefaultPdfFileName[] = "Dashboard.pdf";
constexpr char kA4[] = "A4";
constexpr char kLetter[] = "Letter";
}  // namespace setting

// The mutex guards only the provider pointer. Readers get their own shared_ptr copy, so a provider
// that is replaced stays alive while a caller still uses it.
struct ProcessState {
    std::mutex mutex;
    std::shared_ptr<PrinterProvider> provider;
};

// A function-local static is built on first use, and its initialisation is thread-safe.
ProcessState& Process() {
    static ProcessState state;
    return state;
}

// The name is trimmed and its case folded, so " pdf " also counts as the built-in printer's name.
bool IsPdfPrinterName(std::string_view name) {
    return EqualsIgnoreCase(Trim(name), kPdfPrinterName);
}

// Letter is chosen only for the United States territory; every other territory gets A4.
PaperSize LocalePaper() {
    return QLocale::system().territory() == QLocale::UnitedStates ? PaperSize::kLetter
                                                                  : PaperSize::kA4;
}

}  // namespace

void InstallPrinterProvider(std::shared_ptr<PrinterProvider> provider) {
    ProcessState& process = Process();
    std::lock_guard lock(process.mutex);
    process.provider = std::move(provider);
}

std::shared_ptr<PrinterProvider> CurrentPrinterProvider() {
    ProcessState& process = Process();
    std::lock_guard lock(process.mutex);
    return process.provider;
}

std::vector<PrinterInfo> Printers() {
    // The built-in entry is always first. Its default flag is settled by the pass below.
    std::vector<PrinterInfo> printers{PrinterInfo{kPdfPrinterName, false, true}};
    if (const std::shared_ptr<PrinterProvider> provider = CurrentPrinterProvider()) {
        for (PrinterInfo& printer : provider->ListPrinters()) {
            if (!IsPdfPrinterName(printer.name)) printers.push_back(std::move(printer));
        }
    }
    // One default: the first the system marks, else "PDF".
    auto isDefault = [](const PrinterInfo& printer) { return printer.isDefault; };
    // The search starts after the built-in entry, so only the provider's printers can be the
    // system default. When several are marked, the first wins: [PDF, A*, B*] leaves only A as
    // default, and with none marked PDF becomes the default.
    const auto chosen = std::find_if(printers.begin() + 1, printers.end(), isDefault);
    const auto defaultPrinter = chosen != printers.end() ? chosen : printers.begin();
    for (auto it = printers.begin(); it != printers.end(); ++it)
        it->isDefault = it == defaultPrinter;
    return printers;
}

std::string DefaultPrinterName() {
    for (const PrinterInfo& printer : Printers()) {
        if (printer.isDefault) return printer.name;
    }
    return kPdfPrinterName;
}

// --- The PDF printer ----------------------------------------------------------

std::string PdfOutputFile() {
    // An empty setting counts as unset and falls back to the documents folder.
    const std::string stored =
        GetSetting(setting::kApplication, setting::kSection, setting::kPdfFile);
    if (!stored.empty()) return stored;
    return DocumentsFolder() + "/" + setting::kDefaultPdfFileName;
}

void SetPdfOutputFile(std::string_view cp1252Path) {
    SaveSetting(setting::kApplication, setting::kSection, setting::kPdfFile, cp1252Path);
}

// The match is trimmed and case-insensitive, so " letter " reads as Letter. Any other value, or
// none, follows the locale.
PaperSize PdfPaper() {
    const std::string stored =
        Trim(GetSetting(setting::kApplication, setting::kSection, setting::kPdfPaper));
    if (EqualsIgnoreCase(stored, setting::kA4)) return PaperSize::kA4;
    if (EqualsIgnoreCase(stored, setting::kLetter)) return PaperSize::kLetter;
    return LocalePaper();
}

void SetPdfPaper(PaperSize paper) {
    // Any paper other than Letter is stored as A4.
    SaveSetting(setting::kApplication, setting::kSection, setting::kPdfPaper,
                paper == PaperSize::kLetter ? setting::kLetter : setting::kA4);
}

// Every other field keeps its struct default: no output file, 600 dots per inch and no unprintable
// strips.
PdfPrinterSetup BuiltInPdfPrinter() {
    PdfPrinterSetup setup;
    setup.paper = PdfPaper();
    return setup;
}

// --- Printers writing PDF files ------------------------------------------------

PdfPrinterProvider::PdfPrinterProvider(std::vector<PdfPrinterSetup> printers)
    : printers_(std::move(printers)) {}

std::vector<PrinterInfo> PdfPrinterProvider::ListPrinters() {
    std::vector<PrinterInfo> list;
    for (const PdfPrinterSetup& setup : printers_) {
        // Every printer of this provider is listed as supporting colour.
        list.push_back(PrinterInfo{setup.name, setup.isDefault, true});
    }
    return list;
}

std::unique_ptr<PrintTarget> PdfPrinterProvider::OpenPrinter(std::string_view name) {
    for (const PdfPrinterSetup& setup : printers_) {
        // Names are compared exactly, and the first match wins when setups share a name. Returning
        // nullptr lets OpenPrintTarget raise kPrinterError.
        if (setup.name == name) return MakePdfTarget(setup);
    }
    return nullptr;
}

}  // namespace platform
