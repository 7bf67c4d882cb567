#pragma once
// The five most recent dashboard files, newest first, kept in the settings
// ("RecentFileList", File0 to File4). Paths compare with their letter case,
// as Linux file names do.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/settings_keys.h"

namespace dashboard::editor {

class RecentFiles {
  public:
    static constexpr std::size_t kSlots = settings::kRecentFileSlots;

    void Load();
    void Save() const;

    // Puts the trimmed path on top: a path already listed moves up, else the
    // oldest entry drops out. An empty path changes nothing.
    void Add(std::string_view path);

    const std::string& Slot(std::size_t i) const { return slots_.at(i); }
    void SetSlot(std::size_t i, std::string path) { slots_.at(i) = std::move(path); }

    // The entries the menu shows: slots before the first empty one.
    std::vector<std::string> Shown() const;
    // The menu caption of shown entry i: "&" + (i + 1) + " " + path, each
    // "&" of the path doubled so that the menu shows it and takes only the
    // number as the entry's shortcut.
    static std::string Caption(std::size_t i, std::string_view path);

  private:
    std::array<std::string, kSlots> slots_;
};

}  // namespace dashboard::editor
