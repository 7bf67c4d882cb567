/*
 * Fills a message request with the caller's prompt and button code and the library's fixed title,
 * then returns the platform's answer.
 */
#include "tallyscope/chartdata/library_messages.h"

#include <utility>

#include "platform/dialogs/message_service.h"

namespace tallyscope {

platform::Long ShowLibraryMessage(std::string prompt, platform::Long buttons) {
    platform::MessageRequest request;
    request.prompt = std::move(prompt);
    request.buttons = buttons;
    request.title = kLibraryMessageTitle;
    return platform::ShowMessage(request);
}

}  // namespace tallyscope
