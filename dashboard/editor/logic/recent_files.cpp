/*
 * Keeps the recent-file slots in memory, loads and saves them with one setting per slot, and
 * builds the menu's entries and captions.
 */
#include "dashboard/editor/logic/recent_files.h"

#include "platform/runtime/text.h"

namespace dashboard::editor {

void RecentFiles::Load() {
    for (std::size_t i = 0; i < kSlots; ++i) slots_[i] = ReadSetting(settings::kRecentFiles[i]);
}

void RecentFiles::Save() const {
    for (std::size_t i = 0; i < kSlots; ++i) SaveSetting(settings::kRecentFiles[i], slots_[i]);
}

void RecentFiles::Add(std::string_view path) {
    std::string trimmed = platform::Trim(path);
    if (trimmed.empty()) return;
    // Starting at the last slot makes an unlisted path push every entry down one and drop the
    // oldest: with A,B,C,D,E, adding C gives C,A,B,D,E and adding F gives F,A,B,C,D.
    std::size_t found = kSlots - 1;
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (slots_[i] == trimmed) {
            found = i;
            break;
        }
    }
    for (std::size_t i = found; i > 0; --i) slots_[i] = slots_[i - 1];
    slots_[0] = std::move(trimmed);
}

std::vector<std::string> RecentFiles::Shown() const {
    std::vector<std::string> shown;
    for (const std::string& slot : slots_) {
        // An empty slot ends the list, so any entries after a gap stay hidden.
        if (slot.empty()) break;
        shown.push_back(slot);
    }
    return shown;
}

std::string RecentFiles::Caption(std::size_t i, std::string_view path) {
    std::string caption = "&" + std::to_string(i + 1) + " ";
    for (const char c : path) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

}  // namespace dashboard::editor
