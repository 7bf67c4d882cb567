/*
 * Opens files, folders and web addresses with the desktop's opener, refuses program files, and
 * expresses each outcome as a shell result code. OpenWithDesktopCode sorts the target: a web
 * address goes straight to OpenOnDesktop, while a local path must exist and must not be a program
 * file before its absolute path is handed over. OpenWithDesktop wraps that call and turns any code
 * of 32 or less into a message box through ReportFailure. OpenOnDesktop uses the hook installed by
 * SetDesktopOpener when one is set; the hook lives in one process-wide state guarded by a mutex.
 */
#include "platform/services/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <array>
#include <mutex>
#include <utility>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace platform {
namespace {

// Shown in place of the table's "Access denied" text when the refused target is a program file.
constexpr std::string_view kProgramRefusedText =
    "This is a program file. For safety, programs are not started from documents or links.";

// Matched against the lowercased path, so every entry must be written in lowercase; ".appimage"
// also matches ".AppImage".
constexpr std::array<std::string_view, 7> kProgramExtensions = {
    ".exe", ".com", ".bat", ".cmd", ".sh", ".desktop", ".appimage",
};

struct ShellCodeText {
    Long code;
    std::string_view text;
};
// Lookup table for ShellErrorText; any code not listed here gives "Unknown error".
constexpr std::array<ShellCodeText, 12> kShellCodeTexts = {{
    {2, "File not found"},
    {3, "Path not found"},
    {5, "Access denied"},
    {8, "Out of memory"},
    {11, "Invalid EXE file or error in EXE image"},
    {26, "A sharing violation occurred"},
    {27, "Incomplete or invalid file association"},
    {28, "DDE Time out"},
    {29, "DDE transaction failed"},
    {30, "DDE busy"},
    {31, "No association for file extension"},
    {32, "DLL not found"},
}};

struct OpenerState {
    std::mutex mutex;
    DesktopOpener opener;
};

OpenerState& Opener() {
    static OpenerState state;
    return state;
}

bool OpenOnDesktop(const std::string& target, bool isAddress) {
    // The hook is copied under the lock and called after the lock is released, so a hook that
    // itself calls SetDesktopOpener does not block on the mutex.
    DesktopOpener hook;
    {
        const std::lock_guard guard(Opener().mutex);
        hook = Opener().opener;
    }
    if (hook) return hook(target);
    // A path goes through fromLocalFile so that characters such as '#' or spaces stay part of the
    // file name instead of being read as URL syntax.
    const QUrl url = isAddress ? QUrl(ToQString(target)) : QUrl::fromLocalFile(ToQString(target));
    return QDesktopServices::openUrl(url);
}

// "scheme://..." or "mailto:...": a scheme is a letter followed by letters,
// digits, '+', '-' or '.'.
bool IsWebAddress(std::string_view target) {
    // substr is safe on strings shorter than 7 characters, and lowercasing lets "MAILTO:" match
    // too.
    if (LCase(target.substr(0, 7)) == "mailto:") return true;
    const auto colon = target.find("://");
    // A "://" at position 0 means an empty scheme, so "://x" is not an address.
    if (colon == std::string_view::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(target[i]);
        // OR-ing 0x20 folds ASCII upper case onto lower case: 'H' (0x48) becomes 'h' (0x68).
        const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) return false;
    }
    return true;
}

bool HasProgramExtension(std::string_view path) {
    const std::string lower = LCase(path);
    for (std::string_view extension : kProgramExtensions) {
        if (lower.ends_with(extension)) return true;
    }
    return false;
}

void ReportFailure(std::string_view target, std::string_view reason) {
    MessageRequest request;
    request.prompt = "I was unable to open\r\n\r\n" + std::string(target) +
                     "\r\n\r\nThe error message is: " + std::string(reason);
    request.buttons = message_box::kExclamation;
    ShowMessage(request);
}

}  // namespace

std::string ShellErrorText(Long code) {
    for (const ShellCodeText& known : kShellCodeTexts) {
        if (known.code == code) return std::string(known.text);
    }
    return "Unknown error";
}

// The extension test needs no disk access; the permission test requires an existing regular file
// with any execute bit, so a folder never counts.
bool IsProgramFile(std::string_view cp1252Path) {
    if (HasProgramExtension(cp1252Path)) return true;
    const QFileInfo info(ToQString(cp1252Path));
    return info.isFile() && (info.permissions() & (QFile::ExeOwner | QFile::ExeGroup |
                                                   QFile::ExeOther | QFile::ExeUser));
}

// A web address can only give kOpened or kNoAssociation. A missing path gives 2 when its folder
// exists and 3 otherwise: "/tmp/none.txt" with /tmp present gives 2, "/nodir/a.txt" gives 3.
Long OpenWithDesktopCode(std::string_view target) {
    if (IsWebAddress(target)) {
        return OpenOnDesktop(std::string(target), true) ? shell_result::kOpened
                                                        : shell_result::kNoAssociation;
    }
    const QFileInfo info(ToQString(target));
    if (!info.exists()) {
        return info.absoluteDir().exists() ? shell_result::kFileNotFound
                                           : shell_result::kPathNotFound;
    }
    // Checked after the existence test, so a missing program reports 2 or 3 rather than 5.
    if (IsProgramFile(target)) return shell_result::kAccessDenied;
    // The absolute path is passed so that the hook or the desktop does not depend on the current
    // directory.
    return OpenOnDesktop(FromQString(info.absoluteFilePath()), false)
               ? shell_result::kOpened
               : shell_result::kNoAssociation;
}

bool OpenWithDesktop(std::string_view target) {
    const Long code = OpenWithDesktopCode(target);
    // Success is any code above 32; OpenWithDesktopCode only gives 33 on success.
    if (code > 32) return true;
    // Code 5 is tested again with IsProgramFile to choose the refusal text over the table's
    // generic "Access denied".
    const bool refusedProgram = code == shell_result::kAccessDenied && IsProgramFile(target);
    ReportFailure(target, refusedProgram ? kProgramRefusedText : ShellErrorText(code));
    return false;
}

// An empty function makes OpenOnDesktop's `if (hook)` false, so the desktop's opener is used
// again.
void SetDesktopOpener(DesktopOpener opener) {
    const std::lock_guard guard(Opener().mutex);
    Opener().opener = std::move(opener);
}

}  // namespace platform
