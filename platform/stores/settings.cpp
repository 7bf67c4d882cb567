/*
 * Maps an application name to its settings file and reads or changes named values in it, leaving
 * parsing to the store document and disk access to the store file layer. SettingsFile checks the
 * name and appends the extension. It then resolves the file in the overridden or default folder,
 * preferring the exact spelling and otherwise taking an existing file whose name differs only in
 * case. Inside a store read scope each resolved path is memoized by the requested file name, and
 * every save or delete clears that memo. Typed reads go through ReadNumber, and whole numbers are
 * then rounded half to even and range-checked.
 */
#include "platform/stores/settings.h"

#include <QFile>
#include <QStandardPaths>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/stores/path_override.h"
#include "platform/stores/store_file.h"
#include "platform/stores/store_read_scope.h"

namespace platform {

namespace {

constexpr char kProjectFolderName[] = "SpcDashboard";
constexpr char kSettingsExtension[] = ".ini";

// A function-local static, so the override exists on first use whatever order statics are built
// in; SettingsFolder, SetSettingsFolder and ResetSettingsFolder all share it.
PathOverride& FolderOverride() {
    static PathOverride folder;
    return folder;
}

void CheckApplicationName(std::string_view app) {
    // The name becomes part of a path directly; rejecting these forms keeps the file inside the
    // settings folder. For example, "a/b" raises kInvalidProcedureCall before any file is touched.
    const bool usable = !app.empty() && app != "." && app != ".." &&
                        app.find('/') == std::string_view::npos &&
                        app.find('\0') == std::string_view::npos;
    if (!usable) {
        RaiseError(error_number::kInvalidProcedureCall, {},
                   "Invalid settings application name \"" + std::string(app) + "\"");
    }
}

// An existing file whose name matches in any case, so that "Vedivurev" and
// "VEDIVUREV" share one file.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view fileName) {
    std::error_code error;
    // With an error_code, a missing or unreadable folder or a failed step ends the loop and gives
    // nullopt instead of throwing. Names FromFsPath cannot convert are skipped, and the first
    // match in directory order wins.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::optional<std::string> name = FromFsPath(it->path().filename());
        if (name && EqualsIgnoreCase(*name, fileName)) return it->path();
    }
    return std::nullopt;
}

// The same search, remembered until the folder changes: a settings file that
// does not exist (the common case for the add-ons' applications) is looked up
// on every read, and a folder scan per read is far dearer than one stat.
std::optional<std::filesystem::path> FindFileIgnoringCaseCached(
    const std::filesystem::path& folder, std::string_view fileName) {
    struct Found {
        std::filesystem::file_time_type folderTime;
        std::optional<std::filesystem::path> file;
    };
    static std::mutex mutex;
    // The key pairs the folder with the upper-cased name, so every spelling shares one entry. An
    // entry stays valid while the folder's modification time is unchanged, which creating,
    // removing or renaming a file inside it updates.
    static std::map<std::pair<std::filesystem::path, std::string>, Found> cache;
    std::error_code error;
    const std::filesystem::file_time_type folderTime =
        std::filesystem::last_write_time(folder, error);
    // A folder that cannot be stat'ed, for example one not yet created, is not cached; the caller
    // then falls back to the exact path.
    if (error) return std::nullopt;
    const auto key = std::make_pair(folder, UCase(fileName));
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = cache.find(key);
    if (it != cache.end() && it->second.folderTime == folderTime) return it->second.file;
    std::optional<std::filesystem::path> file = FindFileIgnoringCase(folder, fileName);
    cache[key] = Found{folderTime, file};
    return file;
}

std::filesystem::path LocateSettingsFile(const std::filesystem::path& folder,
                                         const std::string& fileName) {
    const std::filesystem::path exact = folder / ToFsPath(fileName);
    std::error_code error;
    // One stat for the exact spelling comes first. When nothing matches, the exact path is
    // returned, so a later write creates the file with the spelling asked for.
    if (std::filesystem::exists(exact, error)) return exact;
    return FindFileIgnoringCaseCached(folder, fileName).value_or(exact);
}

// Where each settings file was found in the calling thread's read scope, by
// the file name asked for.
struct LocatedFiles;
using LocatedFileMemo = std::map<std::string, std::filesystem::path>;

// A write may make or remove the file another spelling of the name finds.
void ForgetLocatedInScope() {
    if (CurrentStoreReadScope() != 0) ScopeMemo<LocatedFiles, LocatedFileMemo>().clear();
}

std::optional<Double> ReadNumber(std::string_view app, std::string_view section,
                                 std::string_view key) {
    // A missing file reads as an empty document, so it behaves like a missing key.
    const std::shared_ptr<const StoreDocument> document = ReadStoreFile(SettingsFile(app));
    const StoreEntry* entry = document->FindEntry(section, key);
    if (entry == nullptr) return std::nullopt;
    // The '.' form is tried first, so "1.5" reads as 1.5 under any locale; the locale's form is
    // only a fallback.
    if (std::optional<Double> number = ParseNumber(entry->value)) return number;
    return ParseLocaleNumber(entry->value);
}

template <typename Whole>
Whole ReadWholeNumber(std::string_view app, std::string_view section, std::string_view key,
                      Whole defaultValue) {
    const std::optional<Double> number = ReadNumber(app, section, key);
    if (!number) return defaultValue;
    // Rounding comes before the range check: 2.5 gives 2 and 3.5 gives 4. The negated comparison
    // also sends NaN to the default, because every comparison with NaN is false.
    const Double rounded = RoundHalfEven(*number);
    if (!(rounded >= std::numeric_limits<Whole>::min() &&
          rounded <= std::numeric_limits<Whole>::max())) {
        return defaultValue;
    }
    return static_cast<Whole>(rounded);
}

}  // namespace

std::filesystem::path DefaultConfigFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Computed on each call, so a changed environment takes effect at once; encodeName gives the
    // local 8-bit file name form of the Qt string.
    return std::filesystem::path(QFile::encodeName(config).toStdString()) / kProjectFolderName;
}

std::filesystem::path SettingsFolder() {
    if (std::optional<std::filesystem::path> folder = FolderOverride().Get()) return *folder;
    return DefaultConfigFolder();
}

void SetSettingsFolder(const std::filesystem::path& folder) { FolderOverride().Set(folder); }

void ResetSettingsFolder() { FolderOverride().Reset(); }

std::filesystem::path SettingsFile(std::string_view app) {
    CheckApplicationName(app);
    const std::string fileName = std::string(app) + kSettingsExtension;
    // Outside a scope the file is located on every call, so a file another process creates under
    // another spelling is found immediately.
    if (CurrentStoreReadScope() == 0) return LocateSettingsFile(SettingsFolder(), fileName);
    // One scope is one call of a library: the folder does not move during it.
    LocatedFileMemo& located = ScopeMemo<LocatedFiles, LocatedFileMemo>();
    const auto found = located.find(fileName);
    if (found != located.end()) return found->second;
    // The memo is keyed by the name as given, so "App.ini" and "APP.ini" are separate entries
    // resolving to the same file.
    return located.emplace(fileName, LocateSettingsFile(SettingsFolder(), fileName))
        .first->second;
}

std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    const std::shared_ptr<const StoreDocument> document = ReadStoreFile(SettingsFile(app));
    const StoreEntry* entry = document->FindEntry(section, key);
    // A key stored with an empty value returns "", not the default; the default applies only when
    // the section or key is absent.
    return std::string(entry != nullptr ? std::string_view(entry->value) : defaultValue);
}

void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value) {
    // The lambda reports whether anything changed; SetValue gives false for an identical value, so
    // ChangeStoreFile then writes nothing.
    ChangeStoreFile(SettingsFile(app), [&](StoreDocument& document) {
        return document.SetValue(section, key, value);
    });
    ForgetLocatedInScope();
}

void DeleteSetting(std::string_view app, std::string_view section, std::string_view key) {
    ChangeStoreFile(SettingsFile(app), [&](StoreDocument& document) {
        // The most specific argument wins. A key removes one value, an empty key removes the
        // section, and both empty clear the document, which the store file layer turns into
        // removing the file.
        if (!key.empty()) return document.RemoveValue(section, key);
        if (!section.empty()) return document.RemoveSection(section);
        const bool hadAny = !document.Empty();
        document = StoreDocument{};
        // An already empty document reports no change, so the file is left untouched.
        return hadAny;
    });
    ForgetLocatedInScope();
}

std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app,
                                                                std::string_view section) {
    std::vector<std::pair<std::string, std::string>> settings;
    const std::shared_ptr<const StoreDocument> document = ReadStoreFile(SettingsFile(app));
    // The section is matched ignoring case; a missing section or file gives an empty vector.
    if (const StoreSection* found = document->FindSection(section)) {
        for (const StoreEntry& entry : found->entries)
            settings.emplace_back(entry.name, entry.value);
    }
    return settings;
}

Double GetSettingNumber(std::string_view app, std::string_view section, std::string_view key,
                        Double defaultValue) {
    return ReadNumber(app, section, key).value_or(defaultValue);
}

Long GetSettingLong(std::string_view app, std::string_view section, std::string_view key,
                    Long defaultValue) {
    // The template type comes from defaultValue, so Long and Integer each check against their own
    // limits.
    return ReadWholeNumber(app, section, key, defaultValue);
}

Integer GetSettingInteger(std::string_view app, std::string_view section, std::string_view key,
                          Integer defaultValue) {
    return ReadWholeNumber(app, section, key, defaultValue);
}

}  // namespace platform
