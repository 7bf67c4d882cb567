/*
 * Runs one late-bound exchange with an add-on. CallAddOn first checks whether the add-on's classes
 * are registered, then sets the thread's call mode and hands the work to an AddOnExchange. Its Run
 * creates the objects, checks the protocol and capabilities, sends the chart, lets the add-on Show
 * itself, then stores its information string and reads the chart back. A RuntimeError or
 * std::exception thrown anywhere in Run is caught in CallAddOn and shown as a message, leaving the
 * outcome kFailed. FinishCall runs after either path to clear the call mode, stamp the end time
 * and release the objects.
 */
#include "tallyscope/service/addon/addon_call.h"

#include <exception>
#include <new>
#include <utility>

#include "platform/components/component_factory.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/record_store.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/service/addon/addon_info_strings.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/info_blocks.h"

namespace tallyscope {

using platform::Flag;
using platform::Integer;
using platform::LateBoundObject;
using platform::Long;
using ObjectRef = std::shared_ptr<LateBoundObject>;

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kTab = '\t';
constexpr char kOldProtocol[] = "1.0";
// A version such as "2;XY" is current; the text after the leading digit carries the
// information-block tags.
constexpr std::string_view kCurrentProtocolPrefix = "2;";

void ShowCallMessage(const std::string& text) {
    ShowLibraryMessage(text, platform::message_box::kExclamation);
}

// The report of a run-time error that ended the call.
void ShowCallError(const std::string& name, const std::string& special, Long number,
                   const std::string& description) {
    std::string text = "There was an error calling the add-on/attachment " + name + kCrLf + kCrLf +
                       platform::Trim(platform::Str(number)) + ": " + description;
    // Only a special text beginning with "symbols" adds the advice to toggle the symbols option.
    if (special.starts_with("symbols")) {
        text += std::string(kCrLf) + kCrLf +
                "Please turn off the option to set the symbols from this add-on, " +
                " and then turn this option back on.";
    }
    text += std::string(kCrLf) + kCrLf +
            "Please contact Valde Devado for help or if this problem persists.";
    ShowCallMessage(text);
}

// Not installed: every class the call would have to create is unregistered.
bool IsAddOnAbsent(const std::string& name, const ObjectRef& objData, const ObjectRef& objInfo) {
    // A passed-in object counts as absent-compatible for its side, so the answer rests only on the
    // classes that would have to be created. With objData given and .clsInfo unregistered, the
    // call is skipped; with neither given, both classes must be unregistered to skip.
    if (objData && objInfo) return false;
    const bool dataAbsent = objData || !platform::IsClassRegistered(name + ".clsData");
    const bool infoAbsent = objInfo || !platform::IsClassRegistered(name + ".clsInfo");
    return dataAbsent && infoAbsent;
}

// One call, from the creation of the objects to the read-back. Errors raised
// here end the call and are reported by CallAddOn.
class AddOnExchange {
  public:
    // Holds references, not copies, to the caller's strings and pointers. Objects that
    // CreateObjects makes land directly in the caller's pointers, which is how FinishCall later
    // releases them.
    AddOnExchange(const std::string& name, Flag saveUndo, const std::string& special,
                  ObjectRef& objData, ObjectRef& objInfo)
        : name_(name),
          saveUndo_(saveUndo),
          special_(special),
          objData_(objData),
          objInfo_(objInfo) {}

    AddOnCallOutcome Run();

  private:
    // These dereference without a check and are valid only after CreateObjects has filled both
    // pointers.
    LateBoundObject& Data() { return *objData_; }
    LateBoundObject& Info() { return *objInfo_; }

    void CreateObjects();
    bool AcceptProtocol();
    bool AcceptCapabilities();
    std::string InfoStringToSend() const;
    void SendChart();
    void MakeNewChartIfAsked();
    void StoreInfoString(const std::string& info);
    void ReadChartBack();

    const std::string& name_;
    Flag saveUndo_;
    const std::string& special_;
    ObjectRef& objData_;
    ObjectRef& objInfo_;

    // Set only for "2;" versions; it gates the new-chart request and the read-only report read
    // after Show.
    bool currentProtocol_ = false;
    std::string tags_;
    Flag readOnly_ = kFalse;
    // Index of the add-on's strDLLInfoString entry, 0 while it has none; StoreInfoString may claim
    // a free one.
    Integer entry_ = 0;
    // The information string as it stood before the call; Run compares the add-on's reply against
    // it.
    std::string storedInfo_;
};

void AddOnExchange::CreateObjects() {
    // Only missing objects are created, so an object the caller supplied is reused as is.
    if (!objData_) objData_ = platform::CreateLateBoundObject(name_ + ".clsData");
    if (!objInfo_) objInfo_ = platform::CreateLateBoundObject(name_ + ".clsInfo");
}

bool AddOnExchange::AcceptProtocol() {
    const std::string version = Data().Get("DataTransmitVersion").ToString();
    // An old-protocol add-on declares read-only on its description object. That value stands,
    // because Run reads blnReadOnly again only under the current protocol.
    if (version == kOldProtocol) {
        readOnly_ = Info().Get("ReadOnly").ToBoolean();
        return true;
    }
    // Written before the version check, so every add-on past the old protocol starts writable,
    // even one that is then refused.
    Data().Put("blnReadOnly", platform::Variant::Boolean(false));
    if (!version.starts_with(kCurrentProtocolPrefix)) {
        ShowCallMessage(version + kCrLf +
                        "Please update Kelvane (transmit version) - Contact valde.");
        return false;
    }
    currentProtocol_ = true;
    // substr(1) drops only the '2', so "2;XY" gives tags_ ";XY" with the separator kept.
    tags_ = version.substr(1);
    return true;
}

bool AddOnExchange::AcceptCapabilities() {
    // Compared as a double, so any count other than exactly 1 refuses the call.
    if (Info().Get("NumberOfDataSets").ToDouble() != 1) {
        ShowCallMessage("Please update Kelvane (number of data sets) - Contact valde.");
        return false;
    }
    if (IsTrue(Info().Get("ProvidePictureBoxReference").ToBoolean())) {
        ShowCallMessage("Please update Kelvane (picture box reference true) - Contact valde.");
        return false;
    }
    if (IsTrue(Info().Get("DLLInfoStringRelatedToNumberOfData").ToBoolean())) {
        ShowCallMessage(
            "Please update Kelvane (DLLInfoStringRelatedToNumberOfData) - Contact valde.");
        return false;
    }
    return true;
}

std::string AddOnExchange::InfoStringToSend() const {
    // For example, special "symbols" with stored "a=1" sends "KVInfoSpecial=symbols", a TAB and
    // "a=1"; with no special text, the stored string goes unchanged.
    if (special_.empty()) return storedInfo_;
    return "KVInfoSpecial=" + special_ + kTab + storedInfo_;
}

// The five parts, the wanted information blocks and the lock flag.
void AddOnExchange::SendChart() {
    PutChartPartsToAddOn(Data());
    PutInfoBlocksToAddOn(Data(), tags_);
    Data().Put("Locked", platform::Variant(Chart().blnLocked));
}

// The add-on may ask for a chart of its own: a new record, either a copy of
// the previous chart or a new empty chart the add-on fills.
void AddOnExchange::MakeNewChartIfAsked() {
    if (!IsTrue(Data().Get("blnCreateNewChart").ToBoolean())) return;
    WorkingChart& c = Chart();
    const Integer previous = c.intCurrentChartRecord;
    // The working chart is saved to its own record first, because ResetWorkingChart below replaces
    // it.
    CopyWorkingChartToChartRecord(previous);
    // Cleared so that a nonzero value afterward can only come from AddChartRecord.
    c.lngChartError = 0;
    const std::optional<Integer> added = AddChartRecord(kTrue);
    // A full store has shown its message; the call goes on with the old chart.
    if (!added || c.lngChartError != 0) return;
    const Integer record = *added;
    c.intCurrentChartRecord = record;
    ResetWorkingChart();
    if (IsTrue(Data().Get("blnDuplicatePreviousChart").ToBoolean())) {
        CopyChartRecordToWorkingChart(previous);
        // The copy makes the previous record current; the chart is the new one.
        c.intCurrentChartRecord = record;
        c.blnDataChanged = kFalse;
    } else {
        // For a new empty chart, the freshly reset chart is sent again, so NewChart works on the
        // new record's content.
        SendChart();
        Data().Call("NewChart");
    }
    NameNextUntitledChart();
    if (!IsTrue(DoAllSplitsHaveTwoPoints())) c.blnStatsCalculated = kFalse;
    CopyWorkingChartToChartRecord(record);
    // Once a new chart exists, Run records no undo step for this call.
    saveUndo_ = kFalse;
}

void AddOnExchange::StoreInfoString(const std::string& info) {
    WorkingChart& c = Chart();
    // An empty reply frees the add-on's existing entry; with no entry, nothing is stored.
    if (info.empty()) {
        if (entry_ > 0) c.strDLLInfoString(entry_).clear();
        return;
    }
    // A new entry is claimed only when there is text to keep. When every entry is in use, the text
    // is dropped after the message and the call goes on.
    if (entry_ == 0) {
        entry_ = FirstFreeAddOnInfoEntry();
        if (entry_ == 0) {
            ShowCallMessage("Unable to store data specific to add-on, update kelvane.");
            return;
        }
    }
    // For example, name " Stats " and info "a=1" give "Stats", TAB, "a=1", the form
    // FindAddOnInfoEntry matches.
    c.strDLLInfoString(entry_) = platform::Trim(name_) + kTab + info;
}

void AddOnExchange::ReadChartBack() {
    GetChartPartsFromAddOn(Data());
    GetInfoBlocksFromAddOn(Data(), tags_);
}

AddOnCallOutcome AddOnExchange::Run() {
    CreateObjects();
    if (!AcceptProtocol()) return AddOnCallOutcome::kRefused;
    Data().Put("KelvaneVersion", platform::Variant(GetKelvaneVersion()));
    if (!AcceptCapabilities()) return AddOnCallOutcome::kRefused;
    // Looked up only after both checks pass, and kept so the reply at the end can be compared with
    // what was sent.
    entry_ = FindAddOnInfoEntry(name_);
    storedInfo_ = AddOnInfoString(name_);
    Data().Put("DLLInfoString", platform::Variant(InfoStringToSend()));
    SendChart();
    Data().Call("Show");
    // A cancel ends the call before any new chart, undo step, stored string or read-back.
    if (IsTrue(Data().Get("Cancel").ToBoolean())) return AddOnCallOutcome::kCancelled;
    if (currentProtocol_) {
        MakeNewChartIfAsked();
        readOnly_ = Data().Get("blnReadOnly").ToBoolean();
    }
    const std::string info = Data().Get("DLLInfoString").ToString();
    // Only a read-only add-on returning its stored string unchanged leaves the chart untouched. A
    // read-only add-on with a changed string still stores it and returns kReadOnly.
    if (info == storedInfo_ && IsTrue(readOnly_)) return AddOnCallOutcome::kUnchanged;
    // The undo step is saved before StoreInfoString, so undoing restores the information string as
    // well.
    if (IsTrue(saveUndo_)) {
        SaveUndoState("Calling " + Info().Get("Description").ToString(), 0, 0);
    }
    StoreInfoString(info);
    Chart().blnDataChanged = kTrue;
    if (IsTrue(readOnly_)) return AddOnCallOutcome::kReadOnly;
    // The chart is read back last, after the information string is stored and the chart is marked
    // changed.
    ReadChartBack();
    return AddOnCallOutcome::kCompleted;
}

// Runs on every way out of a call.
void FinishCall(bool releaseData, ObjectRef& objData, ObjectRef& objInfo) {
    try {
        platform::DoEvents();
    } catch (...) {
        // A window event's failure is not the add-on's; the call still ends.
    }
    ClearAddOnCallMode();
    AddOnCalls().dteLastAddOnCall = platform::Now();
    // Decided by the flag CallAddOn computed before the exchange, so a data object the caller
    // supplied is left set.
    if (releaseData) objData = nullptr;
    objInfo = nullptr;
}

}  // namespace

std::string GetKelvaneVersion() { return kKelvaneVersion; }

AddOnCallState& AddOnCalls() {
    // Each thread keeps its own call mode and last-call time, so a call running on one thread is
    // invisible to IsAddOnCallRunning on another.
    thread_local AddOnCallState state;
    return state;
}

void SetAddOnCallMode() { AddOnCalls().intAddOnCallMode = kAddOnCallRunning; }
void ClearAddOnCallMode() { AddOnCalls().intAddOnCallMode = 0; }
bool IsAddOnCallRunning() { return AddOnCalls().intAddOnCallMode == kAddOnCallRunning; }

AddOnCallOutcome CallAddOn(const std::string& strAddOnName, Flag blnSaveUndoStep,
                           const std::string& strSpecialInfo, ObjectRef& objData,
                           ObjectRef& objInfo) {
    // Returns before the call mode is set, so FinishCall does not run and dteLastAddOnCall keeps
    // its old value.
    if (IsAddOnAbsent(strAddOnName, objData, objInfo)) return AddOnCallOutcome::kNotInstalled;
    SetAddOnCallMode();
    // Taken before the exchange can create the object, so only a data object this call creates is
    // released.
    const bool releaseData = !objData;
    // Remains kFailed when an exception leaves the lambda, since the assignment never happens.
    AddOnCallOutcome outcome = AddOnCallOutcome::kFailed;
    try {
        outcome = platform::RaisingOutOfMemory([&] {
            AddOnExchange exchange(strAddOnName, blnSaveUndoStep, strSpecialInfo, objData, objInfo);
            return exchange.Run();
        });
    } catch (const platform::RuntimeError& error) {
        ShowCallError(strAddOnName, strSpecialInfo, error.Number(), error.Description());
    } catch (const std::exception& error) {
        // Nothing may escape the call; an unnumbered failure is reported as
        // the old runtime's automation error.
        ShowCallError(strAddOnName, strSpecialInfo, 440, error.what());
    }
    FinishCall(releaseData, objData, objInfo);
    return outcome;
}

}  // namespace tallyscope
