#include "tallyscope/service/user_info.h"

#include "platform/runtime/errors.h"
#include "platform/stores/user_folders.h"

namespace tallyscope {

std::string GetMyDocumentsPath() {
    try {
        return platform::DocumentsFolder();
    } catch (const platform::RuntimeError&) {
        // A folder whose name cannot be held counts as no folder, as a
        // missing user-information component did.
        return {};
    }
}

std::string GetCurrentUserName() {
    std::string name = platform::UserName();
    if (const std::size_t nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
    return name;
}

}  // namespace tallyscope
