#include "platform/services/file_check.h"

#include <mutex>

#include "platform/dialogs/message_service.h"
#include "platform/stores/user_folders.h"

namespace platform {

namespace {

class ExistingFiles final : public FileCheck {
  public:
    FileCheckResult LocateFile(const FileCheckRequest& request) override {
        FileCheckResult result;
        result.blnExists = FileExists(request.strFile);
        return result;
    }

    // The check flag is ignored; usable is just existence in flag form, and replacement, cancel
    // and skip stay at their kFalse defaults.
    CheckFileResult CheckFile(const FileCheckRequest& request, Integer) override {
        CheckFileResult result;
        result.blnUsable = ToFlag(FileExists(request.strFile));
        return result;
    }
};

std::mutex& InstalledMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<FileCheck>& Installed() {
    static std::shared_ptr<FileCheck> installed;
    return installed;
}

}  // namespace

void FileCheck::ShowOptions(const FileCheckRequest& request) {
    MessageRequest box;
    box.prompt = "Files that cannot be found are passed over; there are no options to change.\r\n\r\n" +
                 request.OptionsNote;
    box.buttons = message_box::kOkOnly | message_box::kInformation;
    box.title = request.CallerName;
    CurrentMessageService()->ShowMessage(box);
}

FileCheck& ExistingFilesCheck() {
    static ExistingFiles check;
    return check;
}

FileCheck& InstalledFileCheck() {
    const std::lock_guard lock(InstalledMutex());
    return Installed() ? *Installed() : ExistingFilesCheck();
}

void InstallFileCheck(std::shared_ptr<FileCheck> check) {
    const std::lock_guard lock(InstalledMutex());
    Installed() = std::move(check);
}

}  // namespace platform
