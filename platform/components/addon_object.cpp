/*
 * Loads an add-on library through QLibrary, checks its interface version, and only then resolves
 * its entry points into a shared AddOnLibrary table. It also wraps one add-on object as a
 * late-bound object. Each member access converts its arguments with OutgoingValues and calls the
 * matching entry point with the object handle. A failure status turns the reported spc_error into
 * a runtime error once its texts are copied and handed back. Every value the add-on allocates goes
 * back through freeValue, on error paths too, and each object holds its library table by shared
 * pointer.
 */
#include "platform/components/addon_object.h"

#include <QFile>
#include <QLibrary>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/components/addon_values.h"
#include "platform/runtime/errors.h"

namespace platform {

namespace {

// The old runtime's number for an outside component that failed without
// saying why.
constexpr Long kAutomationError = 440;

// Stores the resolved symbol cast to the entry point's function type; false when the library does
// not export it.
template <typename Function>
bool Resolve(QLibrary& library, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(symbol));
    return function != nullptr;
}

// The chain stops at the first missing symbol and leaves the later fields null; the caller then
// discards the whole table.
bool ResolveEntryPoints(QLibrary& library, AddOnLibrary& entries) {
    return Resolve(library, SPC_ADDON_CREATE_SYMBOL, entries.create) &&
           Resolve(library, SPC_ADDON_RELEASE_SYMBOL, entries.release) &&
           Resolve(library, SPC_ADDON_GET_SYMBOL, entries.get) &&
           Resolve(library, SPC_ADDON_PUT_SYMBOL, entries.put) &&
           Resolve(library, SPC_ADDON_CALL_SYMBOL, entries.call) &&
           Resolve(library, SPC_ADDON_FREE_VALUE_SYMBOL, entries.freeValue) &&
           Resolve(library, SPC_ADDON_FREE_ERROR_SYMBOL, entries.freeError);
}

// Any version from SPC_ADDON_ABI_OLDEST_VERSION to SPC_ADDON_ABI_VERSION inclusive is accepted; a
// library without the version symbol is refused.
bool SpeaksOurVersion(QLibrary& library) {
    spc_addon_abi_version_fn version = nullptr;
    if (!Resolve(library, SPC_ADDON_ABI_VERSION_SYMBOL, version)) return false;
    const std::int32_t spoken = version();
    return spoken >= SPC_ADDON_ABI_OLDEST_VERSION && spoken <= SPC_ADDON_ABI_VERSION;
}

// Names go to the add-on with an int32 length, so a longer name raises 438 rather than being
// truncated.
std::int32_t NameLength(std::string_view name) {
    if (name.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        RaiseMemberNotSupported(name);
    }
    return static_cast<std::int32_t>(name.size());
}

// Unlike ReadString this never raises: a null pointer or a non-positive length gives empty text,
// so a sparse error report still becomes an error.
std::string CopyText(const spc_string& text) {
    if (text.data == nullptr || text.length <= 0) return {};
    return std::string(text.data, static_cast<std::size_t>(text.length));
}

// Gives a value back to the add-on when it goes out of scope.
class ValueReturn {
  public:
    ValueReturn(const AddOnLibrary& library, spc_value& value) : library_(library), value_(value) {}
    ~ValueReturn() { library_.freeValue(&value_); }
    ValueReturn(const ValueReturn&) = delete;
    ValueReturn& operator=(const ValueReturn&) = delete;

  private:
    const AddOnLibrary& library_;
    spc_value& value_;
};

}  // namespace

std::shared_ptr<const AddOnLibrary> LoadAddOnLibrary(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path a plain false instead of an
    // exception.
    if (!path.is_absolute() || !std::filesystem::is_regular_file(path, error)) return nullptr;
    // An absolute name of an existing file is loaded as it is, never searched.
    QLibrary library(QFile::decodeName(path.c_str()));
    if (!library.load()) return nullptr;
    auto entries = std::make_shared<AddOnLibrary>();
    entries->path = path;
    if (!SpeaksOurVersion(library) || !ResolveEntryPoints(library, *entries)) {
        library.unload();
        return nullptr;
    }
    // QLibrary's destructor leaves the library loaded, as the objects need it.
    return entries;
}

// --- AddOnObject -------------------------------------------------------------

AddOnObject::AddOnObject(std::shared_ptr<const AddOnLibrary> library, std::string_view identifier)
    : library_(std::move(library)), identifier_(identifier) {
    // An identifier too long for the int32 length leaves object_ null and so raises cannot-create,
    // just like a refusal by the add-on.
    if (identifier_.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        object_ =
            library_->create(identifier_.data(), static_cast<std::int32_t>(identifier_.size()));
    }
    if (object_ == nullptr) RaiseError(error_number::kCannotCreateObject, identifier_);
}

AddOnObject::~AddOnObject() { library_->release(object_); }

void AddOnObject::RaiseReported(spc_error& error) const {
    // A reported number of 0 becomes 440. For example, number 0 with no texts raises 440
    // "Automation error" with the identifier as its source.
    const Long number = error.number != 0 ? error.number : kAutomationError;
    std::string source = CopyText(error.source);
    std::string description = CopyText(error.description);
    // The texts are copied before freeError because they point into memory the add-on owns.
    library_->freeError(&error);
    if (source.empty()) source = identifier_;
    if (description.empty() && number == kAutomationError) description = "Automation error";
    RaiseError(number, std::move(source), std::move(description));
}

Variant AddOnObject::TakeResult(spc_value& result) const {
    // giveBack frees the result after conversion, also when FromAddOnValue raises 13 for a
    // malformed value.
    ValueReturn giveBack(*library_, result);
    return FromAddOnValue(result, identifier_);
}

Variant AddOnObject::GetMember(std::string_view name, const std::vector<Variant>& indices) {
    OutgoingValues in(indices);
    spc_value result{};
    spc_error error{};
    const std::int32_t status = library_->get(object_, name.data(), NameLength(name), in.Data(),
                                              in.Size(), &result, &error);
    if (status != SPC_OK) {
        library_->freeValue(&result);
        RaiseReported(error);
    }
    return TakeResult(result);
}

void AddOnObject::PutMember(std::string_view name, const std::vector<Variant>& indices,
                            const Variant& value) {
    OutgoingValues in(indices);
    OutgoingValues out(value);
    spc_error error{};
    const std::int32_t status = library_->put(object_, name.data(), NameLength(name), in.Data(),
                                              in.Size(), out.Data(), &error);
    if (status != SPC_OK) RaiseReported(error);
}

Variant AddOnObject::CallMember(std::string_view name, std::vector<Variant>& args) {
    OutgoingValues passed(args);
    spc_value result{};
    spc_error error{};
    const std::int32_t status = library_->call(object_, name.data(), NameLength(name),
                                               passed.Data(), passed.Size(), &result, &error);
    // Every argument is by reference: what the add-on changed is copied back,
    // also when it then failed, and what it allocated is given back.
    std::exception_ptr unreadable;
    // The loop keeps going after a conversion fails so that every add-on-owned slot is still
    // freed. Only the first failure is kept, and later slots are not read back.
    for (std::size_t i = 0; i < args.size(); ++i) {
        spc_value& slot = passed[i];
        if (!unreadable && AddOnMayHaveChanged(slot)) {
            try {
                args[i] = FromAddOnValue(slot, identifier_);
            } catch (...) {
                unreadable = std::current_exception();
            }
        }
        if ((slot.flags & SPC_VALUE_FROM_ADDON) != 0) library_->freeValue(&slot);
    }
    // An add-on error takes precedence: RaiseReported never returns, so the rethrow is reached
    // only after a successful call with an unreadable argument.
    if (status != SPC_OK || unreadable) {
        library_->freeValue(&result);
        if (status != SPC_OK) RaiseReported(error);
        std::rethrow_exception(unreadable);
    }
    return TakeResult(result);
}

}  // namespace platform
