/*
 * Refreshes a chart's attached external data. UpdateExternalData checks that the data component is
 * registered and, for file data, that the file can be used. It then settles which update options
 * apply and runs GetExternalData from the matching start index into the matching position. After a
 * clean import that refilled from the first position, the chart is cut to the number of points
 * imported when the reduce-size setting asks for it. Results go into lngChartError, as in
 * GetExternalData.
 */
#include "tallyscope/service/external_data_refresh.h"

#include "platform/components/component_factory.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/services/file_check.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/service/addon/external_data_file.h"
#include "tallyscope/service/external_data_import.h"
#include "tallyscope/service/external_data_records.h"

namespace tallyscope {

namespace {

constexpr const char* kCheckOptionsNote =
    "NOTE: to change these options in general, in Kelvane "
    "click on the Options menu, choose Customise, and then the 'File Not Found Options' button "
    "under the 'Data Access' tab";

constexpr const char* kLaterVersionOptions =
    "The data was attached in a later version of Kelvane, and the updating options are "
    "not available in this version. The data will be updated from the next position to be read, "
    "into the next position in Kelvane.";

enum class FileDecision { kImport, kDoNotImport, kCancel };

// The file check's answer about the chart's data file; a replacement chosen
// there becomes the chart's data file, relative to the chart's folder.
FileDecision CheckDataFile(Integer intCheckFlag) {
    WorkingChart& c = Chart();
    if (c.ExDataFileName.empty()) return FileDecision::kImport;  // not a file: nothing to check
    platform::FileCheckRequest request;
    request.OptionsAppName = std::string(kKelvaneApplication);
    request.OptionsNote = kCheckOptionsNote;
    request.CallerName = std::string(kKelvaneApplication);
    platform::CheckFileResult check;
    // Resolving the file and running the check form one skippable step; the owner file is passed
    // only when the user set the chart's file name.
    Skippable([&] {
        request.strFile = ResolveExternalDataFile({});
        if (IsTrue(c.blnKelvaneFileNameSetByUser)) request.strOwnerFile = c.strKelvaneFileName;
        check = platform::InstalledFileCheck().CheckFile(request, intCheckFlag);
    });
    // Answers are taken in this order: cancel, skip, a usable file, then a chosen replacement;
    // with none of these, nothing is imported.
    if (check.blnCancel == kTrue) return FileDecision::kCancel;
    if (check.blnSkip == kTrue) return FileDecision::kDoNotImport;
    if (IsTrue(check.blnUsable)) return FileDecision::kImport;
    if (!IsTrue(check.blnReplacementChosen)) return FileDecision::kDoNotImport;
    Skippable([&] {
        // A replacement is stored relative to the chart file's folder, and the chart is marked
        // changed.
        c.ExDataFileName = platform::GetRelativePath(platform::FolderOfPath(c.strKelvaneFileName),
                                                     check.strReplacement);
    });
    c.blnDataChanged = kTrue;
    return FileDecision::kImport;
}

// An end index re-reads the source from its first record into the first
// position; options a newer charting program set apart fall back to
// appending, with a notice.
void SettleUpdateOptions() {
    WorkingChart& c = Chart();
    // An end index forces a full re-read: the last index is cleared, both first-record options are
    // set, and bit 0 of the update options is cleared.
    if (!c.ExDataEndIndex.empty()) {
        c.ExDataLastIndex.clear();
        c.ExDatablnUpdateFROM1stInExternalData = kTrue;
        c.ExDatablnUpdateINTO1stInKV = kTrue;
        c.ExDatalngUpdateOptions &= ~Long{1};
    }
    // Reading from the first record into a later position, or the reverse, falls back to appending
    // after a notice.
    if (IsTrue(c.ExDatablnUpdateFROM1stInExternalData) != IsTrue(c.ExDatablnUpdateINTO1stInKV)) {
        ShowLibraryMessage(std::string(kLaterVersionOptions) + "\r\n\r\nKelvane File:" +
                               c.strKelvaneFileName + "\r\nExternal Data file name: " +
                               c.ExDataFileName,
                           platform::message_box::kExclamation);
        c.ExDatablnUpdateFROM1stInExternalData = kFalse;
        c.ExDatablnUpdateINTO1stInKV = kFalse;
    }
}

void Import() {
    const WorkingChart& c = Chart();
    const bool fromFirst = IsTrue(c.ExDatablnUpdateFROM1stInExternalData);
    // Reading from the first record starts at ExDataStartIndex with lngShiftedAlongTotal as the
    // offset; appending starts at ExDataLastIndex with offset 1.
    const std::string startIndex = fromFirst ? c.ExDataStartIndex : c.ExDataLastIndex;
    const Long startOffset = fromFirst ? c.lngShiftedAlongTotal : 1;
    // Appending goes one past the last position filled by the previous import.
    const Long firstPosition = IsTrue(c.ExDatablnUpdateINTO1stInKV)
                                   ? Long{c.ExDataStartHaxlPosition}
                                   : Long{c.ExDataLastHAxLPosition} + 1;
    GetExternalData(firstPosition, startIndex, startOffset);
}

// A full refresh may leave fewer records than the chart held: the points
// after the last one imported go when the settings ask for it.
void CutToImportedSize() {
    WorkingChart& c = Chart();
    // Only a refill into the first position without an end index is cut, and the test is for
    // exactly kTrue.
    if (!c.ExDataEndIndex.empty() || c.ExDatablnUpdateINTO1stInKV != kTrue) return;
    const bool subgroups = c.CType == chart_type::kSubgroup;
    const Long factor = subgroups ? ObservationsPerSubgroup(c) : 1;
    // GVMax is set to the current size even when the cut is skipped below.
    c.GVMax = subgroups ? c.NSam : c.TNVal;
    const Long last = c.ExDataLastHAxLPosition;
    // A zero reduce-size setting keeps the old size, and there is nothing to cut when the import
    // ended at the last point.
    if (ReadKelvaneInteger(kelvane_setting::kReduceSizeForExData) == 0 || last == c.GVMax) return;
    Skippable([&] {
        // Example: with subgroups of 5 and last position 9, value flags are cleared from 50
        // through TNVal.
        for (Long v = (last + 1) * factor; v <= c.TNVal; ++v) c.XDataI(v) = 0;
    });
    // Labels are cleared only when HAxLT is 5, the value PlaceRecords sets for a label column.
    if (c.HAxLT == 5) {
        Skippable([&] {
            for (Long p = last + 1; p <= c.GVMax; ++p) c.HAxL(p).clear();
        });
    }
    Skippable([&] { ChangeNumberOfData(static_cast<Integer>(last + 1), kFalse); });
}

}  // namespace

void UpdateExternalData(Integer intCheckFlag, Flag blnSetErrorOnCancel) {
    WorkingChart& c = Chart();
    c.lngChartError = 0;
    // File type 0 returns at once with no error.
    if (c.ExDataFileType == 0) return;
    // The component must be registered under its name plus ".clsData", the same name
    // CreateComponent uses.
    if (!platform::IsClassRegistered(DataWizardComponentName() + ".clsData")) {
        c.lngChartError = kNoNewExternalData;
        return;
    }
    switch (CheckDataFile(intCheckFlag)) {
        case FileDecision::kCancel:
            // A cancel in the file check reports -1 only when the caller asks for it.
            if (IsTrue(blnSetErrorOnCancel)) c.lngChartError = -1;
            return;
        case FileDecision::kDoNotImport:
            return;
        case FileDecision::kImport:
            break;
    }
    SettleUpdateOptions();
    Import();
    // The cut runs only after a clean import, so a failed import never shrinks the chart.
    if (c.lngChartError == 0) CutToImportedSize();
}

}  // namespace tallyscope
