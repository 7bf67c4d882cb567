#pragma once
// The About box's texts and its start of the system information program.
// The registry keys are read from the machine registry stand-in, whose values
// are text: a number value reads as it is stored.
#include <functional>
#include <string>
#include <string_view>

#include "dashboard/editor/logic/help_menu.h"
#include "platform/runtime/types.h"

namespace dashboard::editor {

struct AboutTexts {
    std::string caption;      // "About " + product name
    std::string version;      // "Install Version: ..." ten blanks "Build Version ..."
    std::string title;        // the product name
    std::string description;  // description, CR LF, copyright [, CR LF, "Trademarks:" ...]
};

// The texts for the version block given (the program's own by default).
struct VersionBlock {
    std::string productName;
    std::string fileDescription;
    std::string copyright;
    std::string trademarks;
    std::string buildVersion;  // "2.0.0"
};
VersionBlock ProgramVersionBlock();

class frmAbout {
  public:
    explicit frmAbout(VersionBlock block = ProgramVersionBlock());

    // The load step: the reminders for the authors when a text or the icon is
    // missing, then the texts.
    AboutTexts Load(bool hasIcon);

    // Reads one value of a key below the root (a registry root constant).
    // False, with `KeyVal` empty, when the key or the value is missing.
    static bool GetKeyValue(platform::Long KeyRoot, std::string_view KeyName,
                            std::string_view SubKeyRef, std::string& KeyVal);

    // Starts the system information program the registry names, in a normal
    // window; none found, or a start that fails, gives "System Information Is
    // Unavailable At This Time".
    void StartSysInfo();

    // Tests replace the starter.
    ProgramStarter start = StartInNormalWindow;

  private:
    bool TryStart(const std::string& program);

    VersionBlock block_;
};

// Where the system information program is recorded.
inline constexpr std::string_view kMsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kMsInfoValue = "PATH";
inline constexpr std::string_view kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kSharedToolsValue = "MSINFO";
inline constexpr std::string_view kMsInfoProgram = "MSINFO32.EXE";

}  // namespace dashboard::editor
