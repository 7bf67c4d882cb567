#pragma once
// The tip of the day (frmTip): the tips file beside the program, one tip per
// line, shown one after the other across starts (the number of the tip shown
// last is kept), and the switch that turns the window off at start-up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/types.h"

namespace dashboard::editor {

inline constexpr std::string_view kTipsFileName = "TIPOFDAY.TXT";
inline constexpr std::string_view kTipsFileMissing =
    "That the TIPOFDAY.TXT file was not found? \r\n\r\n"
    "Create a text file named TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in "
    "the same directory as the application. ";

class frmTip {
  public:
    // Reads the settings and the tips file of the program's folder; with the
    // tips switched off only `blnDontShow` is set.
    void Load(std::string_view programFolder);
    // Reads every line of the file as a tip and shows the next one; false
    // when the name is empty or the file does not exist.
    bool LoadTips(std::string_view file);
    void DisplayCurrentTip();
    // The Next Tip button.
    void ShowNextTip();
    // The "Show Tips at Startup" box was clicked.
    void SetShowAtStartup(bool on);
    // The OK button: keeps the number of the tip shown.
    void Ok() const;

    const std::string& TipText() const { return tipText_; }
    bool ShowAtStartup() const { return showAtStartup_; }
    platform::Long CurrentTip() const { return currentTip_; }

    bool blnDontShow = false;

  private:
    std::vector<std::string> tips_;
    platform::Long currentTip_ = 0;
    std::string tipText_;
    bool showAtStartup_ = false;
};

}  // namespace dashboard::editor
