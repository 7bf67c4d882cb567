#pragma once
// Shared set-up of the fuzz targets: a run that no box can stop and that keeps
// the user's own settings out of it.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/dialogs/message_service.h"
#include "platform/stores/settings.h"

namespace fuzz_support {

// Answers every box at once, without writing anything.
class SilentMessages : public platform::MessageService {
  public:
    platform::Long ShowMessage(const platform::MessageRequest& request) override {
        return platform::UnattendedAnswer(request);
    }
    std::string AskInput(const platform::InputRequest& request) override {
        return request.defaultText;
    }
    bool WaitsForAPerson() const override { return false; }
};

// Points the settings at a folder of the target's own under the temporary
// folder and answers every box silently.
inline void IsolateRun(const std::string& targetName) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (targetName + "_settings");
    std::filesystem::create_directories(folder);
    platform::SetSettingsFolder(folder);
    platform::SetUnattendedRun(true);
    platform::InstallMessageService(std::make_shared<SilentMessages>());
}

// Gives the coming input settings of its own: what one input wrote must not
// steer the next (a crash found then would not reproduce from its input).
inline void FreshSettings(const std::string& targetName) {
    static const bool isolated = [&] {
        IsolateRun(targetName);
        return true;
    }();
    (void)isolated;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (targetName + "_settings");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
}

}  // namespace fuzz_support
