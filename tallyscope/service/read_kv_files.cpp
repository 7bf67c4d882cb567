/*
 * Implements the reader class as thin wrappers around the thread's chart engine. The constructor
 * starts the engine and the destructor closes its undo and redo files, so every new object
 * restarts the state that all objects on the thread share. Each chart-reading method runs its work
 * through Guarded, which opens a StoreReadScope, runs the call under RunGuarded and keeps the
 * failure's number and description in the object.
 */
#include "tallyscope/service/read_kv_files.h"

#include "platform/runtime/errors.h"
#include "platform/services/event_loop.h"
#include "platform/stores/store_read_scope.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/service/chart_engine_startup.h"
#include "tallyscope/service/chart_updates.h"
#include "tallyscope/service/dial_info_steps.h"
#include "tallyscope/service/fresh_read.h"
#include "tallyscope/service/open_command.h"
#include "tallyscope/service/partitions.h"
#include "tallyscope/service/user_info.h"

namespace tallyscope {

// Every call reads dozens of settings of the charting program and its
// add-ons; one look at each settings file per call is enough, and another
// process's change of a setting is still seen by the next call.
clsReadKVFiles::clsReadKVFiles() {
    const platform::StoreReadScope settingsReadOnce;
    InitialiseChartEngine();
}

clsReadKVFiles::~clsReadKVFiles() { CloseUndoRedoFiles(); }

bool clsReadKVFiles::Guarded(const std::function<void()>& call) {
    const platform::StoreReadScope settingsReadOnce;
    const std::optional<CallFailure> failure = RunGuarded(call);
    // Overwritten on every guarded call, so a success clears what an earlier failure left.
    lastErrorNumber_ = failure ? failure->number : 0;
    lastErrorDescription_ = failure ? failure->description : std::string();
    return !failure;
}

void clsReadKVFiles::GetDialInfoForKVFile(const DialInfoRequest& request, DialInfo& info) {
    if (Guarded([&] { ReadDialInfo(request, info); })) return;
    // The outputs of a chart that failed part-way say nothing about it.
    RunGuarded([&] { SetStartingValues(request, info); });
    info.blnError = kTrue;
    info.lngErrorNumber = lastErrorNumber_;
    info.strErrorDescription = lastErrorDescription_;
}

void clsReadKVFiles::ReadMaxGtypeFromKVFile(const std::string& strFileName, Integer& intMaxGType,
                                            Flag& blnError) {
    blnError = kFalse;
    const bool done = Guarded([&] {
        // A read that fails without throwing sets blnError, but Guarded still counts the call
        // done, so LastErrorNumber stays 0 while lngChartError holds the reader's number.
        if (!FreshReadOfSingleValues(strFileName)) {
            blnError = kTrue;
            return;
        }
        intMaxGType = HighestGraph(Chart());
    });
    if (!done) blnError = kTrue;
}

std::string clsReadKVFiles::ReadTitleFromKVFile(const std::string& strFileName, Integer intGType,
                                                Flag& blnError) {
    std::string title;
    blnError = kFalse;
    const bool done = Guarded([&] {
        if (!FreshReadOfSingleValues(strFileName)) {
            blnError = kTrue;
            return;
        }
        title = Chart().Title(intGType);
    });
    // After a read failure without an exception, title was never set, so "" is returned here as
    // well.
    if (done) return title;
    blnError = kTrue;
    return {};
}

void clsReadKVFiles::ReadLastDataPartitionStart1FromKVFile(const std::string& strFileName,
                                                           Integer& intLastDataPartition,
                                                           Flag& blnError) {
    // Set before the guard, so a read failure without an exception also answers 1.
    intLastDataPartition = 1;
    blnError = kFalse;
    const bool done = Guarded([&] {
        if (!FreshReadOfSingleValues(strFileName)) {
            blnError = kTrue;
            return;
        }
        intLastDataPartition = PartitionOfLastPlottedPoint();
    });
    if (done) return;
    intLastDataPartition = 1;
    blnError = kTrue;
}

std::string clsReadKVFiles::GetMyDocumentsFolder() { return GetMyDocumentsPath(); }

std::string clsReadKVFiles::GetKelvanePathAndFileNameForOpenCommand() {
    std::string command;
    // command stays "" unless the read finished; any failure shows only in LastErrorNumber.
    Guarded([&] { command = ReadChartProgramOpenCommand(); });
    return command;
}

Flag clsReadKVFiles::DoesKVFileNeedUpdating(const std::string& strFileName) {
    Flag ignored = kFalse;
    // The one-argument form passes a local flag, so the caller sees only False on error or cancel;
    // blnWaitIntermittently stays kTrue.
    return DoesKVFileNeedUpdating(strFileName, ignored);
}

Flag clsReadKVFiles::DoesKVFileNeedUpdating(const std::string& strFileName, Flag& blnErrorOrCancel,
                                            Flag blnWaitIntermittently) {
    Flag result = kFalse;
    blnErrorOrCancel = kFalse;
    if (Guarded([&] {
            result = ChartNeedsUpdating(strFileName, blnErrorOrCancel, blnWaitIntermittently);
        })) {
        return result;
    }
    blnErrorOrCancel = kTrue;
    return kFalse;
}

Flag clsReadKVFiles::IsKVFileSetToUpdateOnOpen(const std::string& strFileName) {
    Flag ignored = kFalse;
    return IsKVFileSetToUpdateOnOpen(strFileName, ignored);
}

Flag clsReadKVFiles::IsKVFileSetToUpdateOnOpen(const std::string& strFileName,
                                               Flag& blnErrorOrCancel) {
    Flag result = kFalse;
    blnErrorOrCancel = kFalse;
    if (Guarded([&] { result = ChartUpdatesOnOpen(strFileName, blnErrorOrCancel); })) return result;
    blnErrorOrCancel = kTrue;
    return kFalse;
}

void RegisterTallyscopeClasses() {
    // Each creation through the factory makes a new object, and with it restarts the calling
    // thread's chart engine.
    platform::RegisterClass(kReaderClassId, [] { return std::make_shared<clsReadKVFiles>(); });
}

}  // namespace tallyscope
