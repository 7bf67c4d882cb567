#pragma once
// The common dialogs: open file, save file, colour, font and printer. Callers
// use the free functions Ask...; the program installs the service that shows
// them on screen at start. A dialog answers std::nullopt when it is cancelled.
// In an unattended run (see IsUnattendedRun) nobody can answer: every common
// dialog is cancelled without showing anything, with a line on standard error.
// Texts and file names are Windows-1252.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/types.h"

namespace platform {

// --- File dialogs ------------------------------------------------------------
// Filters come in the Windows form: description and patterns alternating,
// separated by '|', patterns separated by ';':
// "Dashboard files (*.dsh)|*.dsh|All files (*.*)|*.*".

struct FileFilter {
    std::string description;            // "Dashboard files (*.dsh)"
    std::vector<std::string> patterns;  // {"*.dsh"}; never empty

    bool operator==(const FileFilter&) const = default;
};

// The filters of a Windows filter string, in order. Blanks around patterns are
// dropped, an empty piece at the end is ignored, and a description without
// patterns gets "*.*".
std::vector<FileFilter> ParseFileFilter(std::string_view windowsFilter);

struct OpenFileRequest {
    std::string title;          // empty: the dialog's own
    std::string initialFolder;  // empty: the current folder
    std::string fileName;       // proposed name, usually empty
    std::string filter;         // Windows form; empty: every file
    Long filterIndex = 1;       // the filter shown first, from 1
    bool multiSelect = false;
    bool fileMustExist = true;

    bool operator==(const OpenFileRequest&) const = default;
};

struct OpenFileChoice {
    std::vector<std::string> fileNames;  // full paths; one unless multi-select
    Long filterIndex = 1;                // the filter in use when closed

    bool operator==(const OpenFileChoice&) const = default;
};

struct SaveFileRequest {
    std::string title;
    std::string initialFolder;
    std::string fileName;
    std::string filter;
    Long filterIndex = 1;
    std::string defaultExtension;  // added to a name typed without one ("dsh")
    bool overwritePrompt = true;   // ask before replacing an existing file

    bool operator==(const SaveFileRequest&) const = default;
};

struct SaveFileChoice {
    std::string fileName;
    Long filterIndex = 1;

    bool operator==(const SaveFileChoice&) const = default;
};

// --- Colour and font ---------------------------------------------------------
// Colours are 24-bit with red in the low byte (0x00BBGGRR).

struct ColourRequest {
    std::string title;
    Long initialColour = 0;

    bool operator==(const ColourRequest&) const = default;
};

// A font as the font dialog shows and chooses it, with its colour.
struct FontChoice {
    std::string name = "Arial";
    Single size = 10.0F;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    Long colour = 0;

    bool operator==(const FontChoice&) const = default;
};

struct FontRequest {
    std::string title;
    FontChoice initial;
    // Sizes the dialog allows, in points; 0 for no limit.
    Single minimumSize = 0.0F;
    Single maximumSize = 0.0F;

    bool operator==(const FontRequest&) const = default;
};

// --- Printer -----------------------------------------------------------------
// The dialog chooses among the names it is given; the printers themselves are
// behind the printing service.

enum class PageOrientation : Integer { kPortrait = 1, kLandscape = 2 };

struct PrinterRequest {
    std::string title;
    std::vector<std::string> printerNames;
    std::string currentPrinter;  // preselected when among the names
    Integer copies = 1;
    PageOrientation orientation = PageOrientation::kPortrait;
    // The set-up form (Print Setup) chooses the printer and its orientation
    // only: its caller chooses the copies with each print, so it offers none
    // and its choice keeps the copies asked for.
    bool setUpForm = false;

    bool operator==(const PrinterRequest&) const = default;
};

struct PrinterChoice {
    std::string printerName;
    Integer copies = 1;
    PageOrientation orientation = PageOrientation::kPortrait;

    bool operator==(const PrinterChoice&) const = default;
};

// --- Services ----------------------------------------------------------------

class CommonDialogService {
  public:
    virtual ~CommonDialogService() = default;
    virtual std::optional<OpenFileChoice> OpenFile(const OpenFileRequest& request) = 0;
    virtual std::optional<SaveFileChoice> SaveFile(const SaveFileRequest& request) = 0;
    virtual std::optional<Long> ChooseColour(const ColourRequest& request) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontRequest& request) = 0;
    virtual std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest& request) = 0;
    // False for services that answer by themselves; only those are used in an
    // unattended run.
    virtual bool WaitsForAPerson() const { return true; }
};

// Cancels every dialog and writes which one, with its title, to standard error.
class UnattendedCommonDialogService : public CommonDialogService {
  public:
    std::optional<OpenFileChoice> OpenFile(const OpenFileRequest& request) override;
    std::optional<SaveFileChoice> SaveFile(const SaveFileRequest& request) override;
    std::optional<Long> ChooseColour(const ColourRequest& request) override;
    std::optional<FontChoice> ChooseFont(const FontRequest& request) override;
    std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest& request) override;
    bool WaitsForAPerson() const override { return false; }
};

using CommonDialogRequest =
    std::variant<OpenFileRequest, SaveFileRequest, ColourRequest, FontRequest, PrinterRequest>;

// For tests: records every request in order and answers from one queue per
// kind of dialog (std::nullopt queues a cancel); an empty queue cancels.
class ScriptedCommonDialogService : public CommonDialogService {
  public:
    ScriptedCommonDialogService();
    ~ScriptedCommonDialogService() override;

    void QueueOpenFile(std::optional<OpenFileChoice> answer);
    void QueueSaveFile(std::optional<SaveFileChoice> answer);
    void QueueColour(std::optional<Long> answer);
    void QueueFont(std::optional<FontChoice> answer);
    void QueuePrinter(std::optional<PrinterChoice> answer);

    std::vector<CommonDialogRequest> Requests() const;
    void Clear();

    std::optional<OpenFileChoice> OpenFile(const OpenFileRequest& request) override;
    std::optional<SaveFileChoice> SaveFile(const SaveFileRequest& request) override;
    std::optional<Long> ChooseColour(const ColourRequest& request) override;
    std::optional<FontChoice> ChooseFont(const FontRequest& request) override;
    std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest& request) override;
    bool WaitsForAPerson() const override { return false; }

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// A name chosen in a dialog, as Windows-1252 text; a name that does not
// convert without loss is refused: its message (UnsupportedNameMessage) is
// shown through the message service and the answer is std::nullopt, which the
// dialog reports as cancelled. Several names are refused together when one is.
std::optional<std::string> AcceptChosenName(const std::filesystem::path& path);
std::optional<std::vector<std::string>> AcceptChosenNames(
    const std::vector<std::filesystem::path>& paths);

// --- Process-wide state ------------------------------------------------------
// Installs the service that shows the dialogs; nullptr goes back to the
// unattended one.
void InstallCommonDialogService(std::shared_ptr<CommonDialogService> service);
std::shared_ptr<CommonDialogService> CurrentCommonDialogService();

// What callers use: the current service, or, in an unattended run, the
// unattended one unless the installed service answers by itself.
std::optional<OpenFileChoice> AskOpenFile(const OpenFileRequest& request);
std::optional<SaveFileChoice> AskSaveFile(const SaveFileRequest& request);
std::optional<Long> AskColour(const ColourRequest& request);
std::optional<FontChoice> AskFont(const FontRequest& request);
std::optional<PrinterChoice> AskPrinter(const PrinterRequest& request);

}  // namespace platform
