#pragma once
// The host side of the add-on interface (addon_abi.h): a loaded add-on
// library's entry points, and its objects as late-bound objects.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/addon_abi.h"
#include "platform/components/late_bound.h"

namespace platform {

// The entry points of a loaded add-on library. A library once loaded stays
// loaded for the life of the process (objects and values of it may be alive
// anywhere).
struct AddOnLibrary {
    std::filesystem::path path;
    spc_addon_create_fn create = nullptr;
    spc_addon_release_fn release = nullptr;
    spc_addon_get_fn get = nullptr;
    spc_addon_put_fn put = nullptr;
    spc_addon_call_fn call = nullptr;
    spc_addon_free_value_fn freeValue = nullptr;
    spc_addon_free_error_fn freeError = nullptr;
};

// Loads the library at an absolute path and checks its interface version and
// entry points; nullptr when any of that fails.
std::shared_ptr<const AddOnLibrary> LoadAddOnLibrary(const std::filesystem::path& path);

class AddOnObject : public LateBoundObject {
  public:
    // Creates the add-on's object of `identifier`; error 429 when it refuses.
    AddOnObject(std::shared_ptr<const AddOnLibrary> library, std::string_view identifier);
    ~AddOnObject() override;

    AddOnObject(const AddOnObject&) = delete;
    AddOnObject& operator=(const AddOnObject&) = delete;

    const std::string& Identifier() const { return identifier_; }

  protected:
    Variant GetMember(std::string_view name, const std::vector<Variant>& indices) override;
    void PutMember(std::string_view name, const std::vector<Variant>& indices,
                   const Variant& value) override;
    Variant CallMember(std::string_view name, std::vector<Variant>& args) override;

  private:
    // Raises the error the add-on reported (its texts given back first).
    [[noreturn]] void RaiseReported(spc_error& error) const;
    // The result of a call that succeeded, its memory given back.
    Variant TakeResult(spc_value& result) const;

    std::shared_ptr<const AddOnLibrary> library_;
    std::string identifier_;
    spc_object* object_ = nullptr;
};

}  // namespace platform
