/*
 * Loads the tips file into a list and steps through it by a 1-based number. That number is read
 * from the settings and written back on OK, so each start shows the tip after the one last
 * confirmed.
 */
#include "dashboard/editor/logic/tips.h"

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"

namespace dashboard::editor {

void frmTip::Load(std::string_view programFolder) {
    // Returning here leaves the tip number, the tips and the text unread.
    if (ReadLongSetting(settings::kShowTipsAtStartup) == 0) {
        blnDontShow = true;
        return;
    }
    blnDontShow = false;
    showAtStartup_ = true;
    currentTip_ = ReadLongSetting(settings::kCurrentTip);
    const std::string file = std::string(programFolder) + "/" + std::string(kTipsFileName);
    if (!LoadTips(file)) tipText_ = kTipsFileMissing;
}

bool frmTip::LoadTips(std::string_view file) {
    if (file.empty()) return false;
    try {
        // Every line is a tip, empty ones too; a line end at the very end
        // does not start another.
        platform::ItemReader lines = platform::ItemReader::FromFile(file);
        while (!lines.AtEnd()) tips_.push_back(lines.ReadLine());
    } catch (const platform::RuntimeError&) {
        return false;
    }
    ShowNextTip();
    return true;
}

void frmTip::ShowNextTip() {
    ++currentTip_;
    // A stored number outside the file's tips starts again at the first.
    if (currentTip_ < 1 || currentTip_ > static_cast<platform::Long>(tips_.size())) {
        currentTip_ = 1;
    }
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip() {
    if (currentTip_ < 1 || currentTip_ > static_cast<platform::Long>(tips_.size())) return;
    // The tip number is 1-based, hence the minus one.
    tipText_ = tips_[static_cast<std::size_t>(currentTip_ - 1)];
}

void frmTip::SetShowAtStartup(bool on) {
    showAtStartup_ = on;
    // Zero is the value that Load reads as switched off.
    SaveSetting(settings::kShowTipsAtStartup, on ? "1" : "0");
    if (!on) {
        ShowMsgBox("To show the tips again press CTRL+ALT+T", platform::message_box::kInformation);
    }
}

void frmTip::Ok() const { SaveSetting(settings::kCurrentTip, std::to_string(currentTip_)); }

}  // namespace dashboard::editor
