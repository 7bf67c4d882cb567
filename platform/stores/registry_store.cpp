/*
 * Implements the registry store on a store file: each key is a section named by its root's name
 * followed by its backslash-separated path, and each value is an entry in that section. KeyChain
 * turns a root and a path into the section name of every level. Readers use the last name to find
 * the key; writers use the whole chain to create every missing parent section. Every read calls
 * ReadStoreFile, and every write goes through ChangeStoreFile with a callback that reports whether
 * the document changed. The file's location is worked out again on every call.
 */
#include "platform/stores/registry_store.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "platform/stores/path_override.h"
#include "platform/stores/settings.h"
#include "platform/stores/store_file.h"

namespace platform {

namespace {

constexpr char kDefaultFileName[] = "registry.store";
constexpr char kSeparator = '\\';
constexpr std::string_view kOpenCommandKey = "shell\\open\\command";

struct RegistryRoot {
    Long key;
    std::string_view name;
};
// These names form the first segment of every section name.
constexpr std::array<RegistryRoot, 2> kRoots{{
    {kHkeyClassesRoot, "HKEY_CLASSES_ROOT"},
    {kHkeyLocalMachine, "HKEY_LOCAL_MACHINE"},
}};

// One override for the whole process; PathOverride does its own locking, so threads may set and
// read it concurrently.
PathOverride& FileOverride() {
    static PathOverride file;
    return file;
}

std::string_view RootName(Long root) {
    for (const RegistryRoot& known : kRoots) {
        if (known.key == root) return known.name;
    }
    // Any other root value raises an error instead of returning a name.
    RaiseError(error_number::kInvalidProcedureCall, {}, "Unknown registry root");
}

// The section names of the root and of every key on the path down to the
// key itself; the last one is the key's.
std::vector<std::string> KeyChain(Long root, std::string_view path) {
    // Because the loop runs while start <= size, an empty path runs once with an empty part and
    // gives only the root's name. For "a\\b" with an empty part in the middle, the chain is the
    // root, root\a and root\a\b.
    std::vector<std::string> chain{std::string(RootName(root))};
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(kSeparator, start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        // Empty parts are skipped, which covers leading, trailing and doubled separators.
        if (!part.empty()) chain.push_back(JoinRegistryPath(chain.back(), part));
        start = end + 1;
    }
    return chain;
}

std::string KeyName(Long root, std::string_view path) { return KeyChain(root, path).back(); }

// The rest of `section` below `key`, nullopt when it is not below it.
std::optional<std::string_view> PathBelow(std::string_view section, std::string_view key) {
    // The length test comes first so that indexing section[key.size()] stays in range. For key
    // "R\a": "R\a\b" gives "b", "R\ab" fails on the separator, and "R\a\" fails on length.
    if (section.size() <= key.size() + 1 || section[key.size()] != kSeparator) return std::nullopt;
    if (!EqualsIgnoreCase(section.substr(0, key.size()), key)) return std::nullopt;
    return section.substr(key.size() + 1);
}

std::shared_ptr<const StoreDocument> ReadRegistry() { return ReadStoreFile(RegistryStoreFile()); }

// Level 0, the bare root name, is skipped, so a root never gets a section of its own. Writing `||
// changed` after the call keeps AddSection from being short-circuited away.
bool CreateKeyIn(StoreDocument& document, const std::vector<std::string>& chain) {
    bool changed = false;
    for (size_t level = 1; level < chain.size(); ++level) {
        changed = document.AddSection(chain[level]) || changed;
    }
    return changed;
}

bool SetValueIn(StoreDocument& document, Long root, std::string_view path,
                std::string_view valueName, std::string_view data) {
    const std::vector<std::string> chain = KeyChain(root, path);
    const bool created = CreateKeyIn(document, chain);
    // SetValue comes first in the || so it runs even when sections were created.
    return document.SetValue(chain.back(), valueName, data) || created;
}

}  // namespace

std::filesystem::path RegistryStoreFile() {
    // The override wins, then a non-empty environment variable, then the default folder.
    if (std::optional<std::filesystem::path> file = FileOverride().Get()) return *file;
    const char* variable = std::getenv(kRegistryFileVariable);
    if (variable != nullptr && *variable != '\0') return std::filesystem::path(variable);
    return DefaultConfigFolder() / kDefaultFileName;
}

void SetRegistryStoreFile(const std::filesystem::path& file) { FileOverride().Set(file); }

void ResetRegistryStoreFile() { FileOverride().Reset(); }

bool IsRegistryRoot(Long key) {
    return std::any_of(kRoots.begin(), kRoots.end(),
                       [key](const RegistryRoot& root) { return root.key == key; });
}

std::string JoinRegistryPath(std::string_view parent, std::string_view child) {
    // ("", "x") gives "x", and ("a", "b") gives "a\b".
    if (parent.empty()) return std::string(child);
    if (child.empty()) return std::string(parent);
    return std::string(parent) + kSeparator + std::string(child);
}

bool RegistryKeyExists(Long root, std::string_view path) {
    const std::string key = KeyName(root, path);
    // A root always exists and is answered without reading the file.
    if (key == RootName(root)) return true;
    const auto document = ReadRegistry();
    // A key without its own section still exists when some section lies below it, as written by
    // CreateKeyIn's parents.
    if (document->FindSection(key) != nullptr) return true;
    const auto& sections = document->Sections();
    return std::any_of(sections.begin(), sections.end(), [&key](const StoreSection& section) {
        return PathBelow(section.name, key).has_value();
    });
}

std::optional<std::string> ReadRegistryValue(Long root, std::string_view path,
                                             std::string_view valueName) {
    const StoreEntry* entry = ReadRegistry()->FindEntry(KeyName(root, path), valueName);
    if (entry == nullptr) return std::nullopt;
    return entry->value;
}

std::vector<std::string> RegistrySubkeys(Long root, std::string_view path) {
    const std::string key = KeyName(root, path);
    std::vector<std::string> subkeys;
    const auto document = ReadRegistry();
    for (const StoreSection& section : document->Sections()) {
        const std::optional<std::string_view> below = PathBelow(section.name, key);
        if (!below) continue;
        // Only the first part below the key is kept. For key "R\a", the sections "R\a\b\c" and
        // then "R\a\B" give one subkey, spelled "b" as first seen.
        const std::string_view child = below->substr(0, below->find(kSeparator));
        const bool known = std::any_of(subkeys.begin(), subkeys.end(), [child](const auto& name) {
            return EqualsIgnoreCase(name, child);
        });
        // An empty first part, as in "R\a\\x", is not a subkey.
        if (!known && !child.empty()) subkeys.emplace_back(child);
    }
    return subkeys;
}

void CreateRegistryKey(Long root, std::string_view path) {
    const std::vector<std::string> chain = KeyChain(root, path);
    // The callback reports true only when some section was added.
    ChangeStoreFile(RegistryStoreFile(),
                    [&chain](StoreDocument& document) { return CreateKeyIn(document, chain); });
}

void SetRegistryValue(Long root, std::string_view path, std::string_view valueName,
                      std::string_view data) {
    KeyChain(root, path);  // refuses an unknown root before touching the file
    ChangeStoreFile(RegistryStoreFile(), [&](StoreDocument& document) {
        return SetValueIn(document, root, path, valueName, data);
    });
}

void DeleteRegistryValue(Long root, std::string_view path, std::string_view valueName) {
    // The name is worked out before the file is opened, so an unknown root raises before anything
    // is read or written.
    const std::string key = KeyName(root, path);
    ChangeStoreFile(RegistryStoreFile(),
                    [&](StoreDocument& document) { return document.RemoveValue(key, valueName); });
}

void DeleteRegistryKey(Long root, std::string_view path) {
    const std::string key = KeyName(root, path);
    ChangeStoreFile(RegistryStoreFile(), [&key](StoreDocument& document) {
        return document.RemoveSectionsIf([&key](const StoreSection& section) {
            // Removes the key's own section and every section below it: for "R\a" that means "R\a"
            // and "R\a\b", but not "R\ab".
            return EqualsIgnoreCase(section.name, key) || PathBelow(section.name, key);
        });
    });
}

void RegisterFileAssociation(std::string_view extension, std::string_view identifier,
                             std::string_view openCommand) {
    // For identifier "T", this is "T\shell\open\command".
    const std::string commandKey = JoinRegistryPath(identifier, kOpenCommandKey);
    ChangeStoreFile(RegistryStoreFile(), [&](StoreDocument& document) {
        // Both values are written in one change; typeChanged is worked out first, so the second
        // SetValueIn always runs.
        const bool typeChanged = SetValueIn(document, kHkeyClassesRoot, extension, "", identifier);
        return SetValueIn(document, kHkeyClassesRoot, commandKey, "", openCommand) || typeChanged;
    });
}

std::string GetAssociationOpenCommand(std::string_view extension) {
    const std::optional<std::string> identifier =
        ReadRegistryValue(kHkeyClassesRoot, extension, "");
    // A missing or empty file type gives "" without looking up a command key.
    if (!identifier || identifier->empty()) return {};
    const std::string commandKey = JoinRegistryPath(*identifier, kOpenCommandKey);
    return ReadRegistryValue(kHkeyClassesRoot, commandKey, "").value_or(std::string());
}

std::string OpenCommandFor(std::string_view programPath) {
    // "/opt/p" gives "/opt/p" "%1", with both parts quoted.
    return "\"" + std::string(programPath) + "\" \"%1\"";
}

}  // namespace platform
