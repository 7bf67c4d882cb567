#pragma once
// The on-screen message and input boxes, over QMessageBox and QInputDialog.
#include <chrono>
#include <string>

#include "platform/dialogs/message_service.h"

namespace platform {

class QtMessageService : public MessageService {
  public:
    // The longest time-out the old boxes' timer allowed.
    static constexpr std::chrono::milliseconds kDefaultTimeOut{65535};

    // A box with a time-out answer presses that answer's button after
    // `timeOut` (zero or less: never).
    explicit QtMessageService(std::chrono::milliseconds timeOut = kDefaultTimeOut);

    // The Windows button set, icon and default button of request.buttons (or
    // the caller's captions); a remembered answer is returned without showing
    // anything.
    Long ShowMessage(const MessageRequest& request) override;
    // The text entered, "" when cancelled.
    std::string AskInput(const InputRequest& request) override;

  private:
    std::chrono::milliseconds timeOut_;
};

}  // namespace platform
