#include "dashboard/editor/logic/tips.h"

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"

namespace dashboard::editor {
namespace {

// Every line is a tip, empty ones too; a line break at the very end does
// not start another.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

void frmTip::Load(std::string_view programFolder) {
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
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(file);
    } catch (const platform::RuntimeError&) {
        return false;
    }
    for (std::string& line : SplitLines(bytes)) tips_.push_back(std::move(line));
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
    tipText_ = tips_[static_cast<std::size_t>(currentTip_ - 1)];
}

void frmTip::SetShowAtStartup(bool on) {
    showAtStartup_ = on;
    SaveSetting(settings::kShowTipsAtStartup, on ? "1" : "0");
    if (!on) {
        ShowMsgBox("To show the tips again press CTRL+ALT+T", platform::message_box::kInformation);
    }
}

void frmTip::Ok() const { SaveSetting(settings::kCurrentTip, std::to_string(currentTip_)); }

}  // namespace dashboard::editor
