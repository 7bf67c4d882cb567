#pragma once
// The on-screen common dialogs: Qt's file, colour and font dialogs and a plain
// printer choice. Chosen file names that Windows-1252 cannot hold are refused
// (the dialog then counts as cancelled).
#include "platform/dialogs/common_dialogs.h"

namespace platform {

class QtCommonDialogService : public CommonDialogService {
  public:
    std::optional<OpenFileChoice> OpenFile(const OpenFileRequest& request) override;
    std::optional<SaveFileChoice> SaveFile(const SaveFileRequest& request) override;
    std::optional<Long> ChooseColour(const ColourRequest& request) override;
    // What the person leaves unchanged stays as given (the font name too,
    // though the dialog shows an installed look-alike); the size is kept
    // within the request's limits.
    std::optional<FontChoice> ChooseFont(const FontRequest& request) override;
    std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest& request) override;
};

}  // namespace platform
