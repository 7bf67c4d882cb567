#include "platform/stores/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/stores/path_override.h"

namespace platform {

namespace {

PathOverride& TemporaryOverride() {
    static PathOverride folder;
    return folder;
}

PathOverride& DocumentsOverride() {
    static PathOverride folder;
    return folder;
}

std::filesystem::path FromQtPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(QDir::cleanPath(path)).toStdString());
}

// The folder as Windows-1252 text, refused when that would change its name.
std::string FolderText(const std::filesystem::path& folder) {
    std::string text = folder.native();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    const std::filesystem::path trimmed(text);
    std::optional<std::string> converted = FromFsPath(trimmed);
    if (!converted) {
        RaiseError(error_number::kBadFileNameOrNumber, {}, UnsupportedNameMessage(trimmed));
    }
    return *converted;
}

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? Utf8ToCp1252(value) : std::string();
}

std::string PasswordDatabaseName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr && entry->pw_name != nullptr ? Utf8ToCp1252(entry->pw_name)
                                                         : std::string();
}

}  // namespace

std::string TemporaryFolder() {
    if (std::optional<std::filesystem::path> folder = TemporaryOverride().Get()) {
        return FolderText(*folder);
    }
    return FolderText(FromQtPath(QDir::tempPath()));
}

void SetTemporaryFolder(const std::filesystem::path& folder) { TemporaryOverride().Set(folder); }

void ResetTemporaryFolder() { TemporaryOverride().Reset(); }

std::string MakeUniqueTemporaryFile(std::string_view prefix) {
    QTemporaryFile file(ToQString(TemporaryFolder() + "/" + std::string(prefix) + "XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open()) {
        RaiseError(error_number::kPathFileAccessError, {},
                   "Cannot create a temporary file in " + TemporaryFolder() + ": " +
                       FromQString(file.errorString()));
    }
    return FromQString(file.fileName());
}

std::string DocumentsFolder() {
    if (std::optional<std::filesystem::path> folder = DocumentsOverride().Get()) {
        return FolderText(*folder);
    }
    const char* variable = std::getenv(kDocumentsFolderVariable);
    if (variable != nullptr && *variable != '\0') return FolderText(variable);
    return FolderText(
        FromQtPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

void SetDocumentsFolder(const std::filesystem::path& folder) { DocumentsOverride().Set(folder); }

void ResetDocumentsFolder() { DocumentsOverride().Reset(); }

std::string UserName() {
    for (const char* variable : {"USER", "LOGNAME"}) {
        std::string name = EnvironmentText(variable);
        if (!name.empty()) return name;
    }
    return PasswordDatabaseName();
}

bool FileExists(std::string_view cp1252Path) {
    if (cp1252Path.empty()) return false;
    try {
        std::error_code error;
        return std::filesystem::is_regular_file(ToFsPath(cp1252Path), error);
    } catch (...) {
        return false;
    }
}

}  // namespace platform
