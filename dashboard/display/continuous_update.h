#pragma once
// Continuous updating: the display's Continuously Update button checks the
// dashboard's chart files one after another, over and over, and makes the web
// pages again whenever one of them would get new data from its external
// data. The cycles are steps of the event loop on a window timer; every wait
// inside a cycle lets window events run and measures time on a clock that
// only runs forward, which is one object (`UpdatePacing`) that tests replace.
// The window's handlers are in continuous_update.cpp.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"
#include "platform/services/event_loop.h"

namespace dashboard::display {

// The captions of the Continuously Update button, one per step of the loop.
namespace auto_update_caption {
inline constexpr std::string_view kDesign = "Continuously Update";
inline constexpr std::string_view kStarting = "Starting AutoUpdating ...";
inline constexpr std::string_view kCancelling = "Cancelling AutoUpdating ...";
inline constexpr std::string_view kCancelled = "AutoUpdating Cancelled";
inline constexpr std::string_view kUpdatingPages = "Updating Web Pages ...";
inline constexpr std::string_view kPagesUpdated = "Web Pages Updated; Waiting ...";
inline constexpr std::string_view kWaitingForRefresh = "(Waiting while refreshing display)";
}  // namespace auto_update_caption

// "Checking file n/total".
std::string CheckingFileCaption(platform::Long n, platform::Long total);

// The button's cancel signal as the program writes it.
inline constexpr std::string_view kAutoUpdateCancel = "cancel";

// The loop's pauses, in seconds: after each dial checked, after the pages
// were made, and the longest wait for a dial-name drag to end.
inline constexpr double kPauseAfterEachDial = 1;
inline constexpr double kPauseAfterPages = 5;
inline constexpr double kLongestDragWait = 20;

// The clock and the step of every wait of the continuous updating.
class UpdatePacing {
  public:
    virtual ~UpdatePacing() = default;
    // Seconds on a clock that only runs forward (it never wraps at midnight).
    virtual double Seconds() = 0;
    // One step of a wait: window events run for a short while; it blocks
    // in the event loop, never spins.
    virtual void LetEventsRun() = 0;
};

// The program's pacing: the monotonic clock, steps of 50 ms in the event loop.
std::shared_ptr<UpdatePacing> EventLoopPacing();

// Lets events run until `stop` answers true (the result is then false) or
// more than `seconds` have passed since the wait began (true).
bool WaitLettingEventsRun(UpdatePacing& pacing, double seconds, const std::function<bool()>& stop);

// Makes the web pages for a cycle; the argument asks for the display to be
// redrawn afterwards and the charting program's progress over the button.
using AutoUpdatePageMaker = std::function<bool(bool blnRedrawAndShowAsButton)>;

// The loop's state beside the window's flags.
struct AutoUpdateLoop {
    std::string tag;  // the button's Tag: empty goes on, anything else stops
    std::shared_ptr<UpdatePacing> pacing = EventLoopPacing();
    AutoUpdatePageMaker makeWebPage;  // empty: the window's own page maker
    platform::Timer nextCycle;        // runs the next cycle from the event loop
};

}  // namespace dashboard::display
