#include "platform/components/component_factory.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/components/addon_object.h"
#include "platform/runtime/text.h"
#include "platform/stores/registry_store.h"

namespace platform {

namespace {

constexpr std::string_view kServerKey = "InprocServer32";

// The classes of the whole process: the libraries that make up a program
// share this one registry (the platform library is loaded once).
struct FactoryState {
    std::mutex mutex;
    std::map<std::string, ComponentCreator> classes;  // by upper-case identifier
    std::map<std::filesystem::path, std::shared_ptr<const AddOnLibrary>> libraries;
};

FactoryState& State() {
    static FactoryState state;
    return state;
}

[[noreturn]] void RaiseCannotCreate(std::string_view identifier) {
    RaiseError(error_number::kCannotCreateObject, std::string(identifier));
}

// An identifier names one key below HKEY_CLASSES_ROOT; a backslash would
// reach another key.
bool IsKeyName(std::string_view identifier) {
    return !identifier.empty() && identifier.find('\\') == std::string_view::npos;
}

std::string ServerKey(std::string_view identifier) {
    return JoinRegistryPath(identifier, kServerKey);
}

std::optional<ComponentCreator> CodeClass(std::string_view identifier) {
    FactoryState& state = State();
    const std::lock_guard guard(state.mutex);
    const auto found = state.classes.find(UCase(identifier));
    if (found == state.classes.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> RegisteredLibraryPath(std::string_view identifier) {
    if (!IsKeyName(identifier)) return std::nullopt;
    auto path = ReadRegistryValue(kHkeyClassesRoot, ServerKey(identifier), "");
    if (path && path->empty()) return std::nullopt;
    return path;
}

// The library at `path`, loaded once per process; nullptr when it does not
// load (not remembered, so a library installed later is found).
std::shared_ptr<const AddOnLibrary> Library(const std::filesystem::path& path) {
    FactoryState& state = State();
    {
        const std::lock_guard guard(state.mutex);
        const auto found = state.libraries.find(path);
        if (found != state.libraries.end()) return found->second;
    }
    auto library = LoadAddOnLibrary(path);
    if (!library) return nullptr;
    const std::lock_guard guard(state.mutex);
    return state.libraries.try_emplace(path, std::move(library)).first->second;
}

}  // namespace

void RegisterClass(std::string_view identifier, ComponentCreator creator) {
    FactoryState& state = State();
    const std::lock_guard guard(state.mutex);
    state.classes[UCase(identifier)] = std::move(creator);
}

void UnregisterClass(std::string_view identifier) {
    FactoryState& state = State();
    const std::lock_guard guard(state.mutex);
    state.classes.erase(UCase(identifier));
}

void RegisterAddOnClass(std::string_view identifier, std::string_view libraryPath) {
    if (!IsKeyName(identifier)) RaiseError(error_number::kInvalidProcedureCall);
    SetRegistryValue(kHkeyClassesRoot, ServerKey(identifier), "", libraryPath);
}

void UnregisterAddOnClass(std::string_view identifier) {
    if (!IsKeyName(identifier)) RaiseError(error_number::kInvalidProcedureCall);
    DeleteRegistryKey(kHkeyClassesRoot, identifier);
}

bool IsClassRegistered(std::string_view identifier) {
    return CodeClass(identifier).has_value() || RegisteredLibraryPath(identifier).has_value();
}

std::shared_ptr<ComponentObject> CreateObject(std::string_view identifier) {
    if (const auto creator = CodeClass(identifier)) {
        // Called outside the lock: a class may create others as it starts.
        auto object = (*creator)();
        if (!object) RaiseCannotCreate(identifier);
        return object;
    }
    const auto path = RegisteredLibraryPath(identifier);
    if (!path) RaiseCannotCreate(identifier);
    const auto library = Library(ToFsPath(*path));
    if (!library) RaiseCannotCreate(identifier);
    return std::make_shared<AddOnObject>(library, identifier);
}

}  // namespace platform
