#pragma once
// Creation of objects by class identifier ("Gaugery.clsDashboard"), as the old
// runtime's CreateObject did. The programs register the project's own classes
// in code at start; outside add-ons resolve only through the machine registry
// store (see docs/addon-interface.md). Identifiers compare case-insensitively.
// One registry per process, shared by every library and thread.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/runtime/errors.h"

namespace platform {

// The base of every creatable class.
class ComponentObject {
  public:
    virtual ~ComponentObject() = default;
};

using ComponentCreator = std::function<std::shared_ptr<ComponentObject>()>;

// Registers (or replaces) the creator of a class of the project's own.
void RegisterClass(std::string_view identifier, ComponentCreator creator);
// Forgets a class registered in code (tests).
void UnregisterClass(std::string_view identifier);

// Registers an outside add-on class in the machine registry store: the
// default value of HKEY_CLASSES_ROOT\<identifier>\InprocServer32 names the
// absolute path of its library (Windows-1252, as the store holds text).
// Error 5 for an identifier that cannot be a key name (empty, or holding '\').
void RegisterAddOnClass(std::string_view identifier, std::string_view libraryPath);
void UnregisterAddOnClass(std::string_view identifier);

// True when the class is registered in code, or registered in the registry
// store as an add-on library (whether that library loads is not checked).
bool IsClassRegistered(std::string_view identifier);

// A new object of the class; error 429 when no class is registered under the
// identifier, or when its add-on library does not load, lacks the interface's
// entry points or refuses to create the object.
std::shared_ptr<ComponentObject> CreateObject(std::string_view identifier);

// The same, as the interface the caller uses early-bound; error 13 when the
// object does not implement it.
template <typename Interface>
std::shared_ptr<Interface> CreateObjectAs(std::string_view identifier) {
    auto object = std::dynamic_pointer_cast<Interface>(CreateObject(identifier));
    if (!object) RaiseError(error_number::kTypeMismatch);
    return object;
}

}  // namespace platform
