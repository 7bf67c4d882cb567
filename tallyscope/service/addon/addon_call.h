#pragma once
// The exchange with an outside add-on component: CallAddOn creates the
// add-on's data and description objects (N.clsData, N.clsInfo) late-bound,
// checks the protocol version and capabilities, sends the working chart
// member by member, lets the add-on run (Show), stores its information
// string in the chart, optionally makes a new chart for it, and reads the
// changed chart back. See docs/addon-interface.md, "The chart exchange".
//
// An add-on that is not installed (none of the classes the call would create
// is registered) is skipped without a message and the chart stays as it is.
// Every failure of an installed add-on is reported with the library's message
// box; nothing raises out of the call.
#include <memory>
#include <string>

#include "platform/components/late_bound.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/types.h"

namespace tallyscope {

// The version of the charting program whose chart modules the library
// carries, as add-ons are told it.
inline constexpr char kKelvaneVersion[] = "0003.0009.0453";
std::string GetKelvaneVersion();

// What became of a call. The old call returned nothing; callers that need to
// know whether the add-on's results stand in the chart read this.
enum class AddOnCallOutcome {
    kNotInstalled,  // skipped: no class of the add-on is registered
    kRefused,       // an unknown protocol or a capability the library lacks (message shown)
    kFailed,        // a run-time error ended the call (message shown)
    kCancelled,     // the add-on was cancelled; nothing read back or stored
    kUnchanged,     // read-only and the same information string: nothing stored
    kReadOnly,      // read-only: its information string stored, the chart not read back
    kCompleted,     // its information string stored and the chart read back
};

// objData and objInfo: pass nullptr to have the call create them. A data
// object created here is released at the end, one passed in is left to the
// caller; the description object is always released (objInfo is nullptr
// afterwards).
AddOnCallOutcome CallAddOn(const std::string& strAddOnName, platform::Flag blnSaveUndoStep,
                           const std::string& strSpecialInfo,
                           std::shared_ptr<platform::LateBoundObject>& objData,
                           std::shared_ptr<platform::LateBoundObject>& objInfo);

// The calling thread's record of add-on calls.
struct AddOnCallState {
    platform::Integer intAddOnCallMode = 0;  // 7 during a call, 0 otherwise
    platform::Date dteLastAddOnCall = 0;     // when the last call ended
};
AddOnCallState& AddOnCalls();

inline constexpr platform::Integer kAddOnCallRunning = 7;
void SetAddOnCallMode();
void ClearAddOnCallMode();
// True while a call runs on this thread (the add-on may be letting window
// events run; a caller's re-entry guard can ask this).
bool IsAddOnCallRunning();

}  // namespace tallyscope
