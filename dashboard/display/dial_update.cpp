/*
 * Refreshes every dial of a dashboard document from the file it points at, in one run started by
 * ReadDialsFromChartFiles. UpdateRun first replaces the document's chart reader. It may then have
 * the host ask the charting program to refresh the chart files that are due. After that it walks
 * the dial slots in order, giving the event loop a turn and checking Cancel before each one. Chart
 * dials are located through the host's file checker, read into a tallyscope::DialInfo and copied
 * into the DialRecord; nested dashboards get fixed values and other documents are cleared. The
 * later-version bits of all reads are Or-ed into a warning that is shown at most once per calendar
 * day, with the day kept in the settings.
 */
#include "dashboard/display/dial_update.h"

#include <cstdio>

#include <QDateTime>
#include <QFileInfo>

#include "dashboard/core/chart_file_updates.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/dial_kind.h"
#include "dashboard/display/program_objects.h"
#include "dashboard/editor/logic/group_lists.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/stores/store_read_scope.h"
#include "platform/stores/user_folders.h"

namespace dashboard::display {
namespace {

using platform::kFalse;
using platform::kTrue;

// Option values handed to the charting-program caller. CallKelvane adds them, so a set delay in
// the RuvedIvevod view passes 2 + 4 = 6, and neither case passes 0.
constexpr Integer kOptionUpdateAndSave = 2;
constexpr Integer kOptionMakeRuvedIvevod = 4;
// Bits of DialUpdateResult::intWarningBits, Or-ed from each read's intLoadEOFState.
// LaterVersionWarning tests each bit on its own.
constexpr Integer kBitStatistics = 1;
constexpr Integer kBitPoints = 2;
constexpr Integer kBitAdditionalInformation = 4;

// True only for paths that DialKindOf classes as charts, so nested dashboards and other documents
// never go into the charting program's list.
bool EndsWithChartExtension(const std::string& path) {
    return DialKindOf(path) == DialKind::kChart;
}

// The time the file was last written, as a date of the old runtime; 0 when
// it cannot be read.
platform::Date FileDateTime(const std::string& path) {
    // A missing or unreadable file gives an invalid QDateTime, hence 0. For a valid time the date
    // and time serials are summed; seconds are kept and milliseconds dropped.
    const QDateTime written = QFileInfo(platform::ToQString(path)).lastModified();
    if (!written.isValid()) return 0;
    const QDate d = written.date();
    const QTime t = written.time();
    return platform::DateSerial(d.year(), d.month(), d.day()) +
           platform::TimeSerial(t.hour(), t.minute(), t.second());
}

// Sets the first intNumberOfSymbols slots, never more than kDialSymbolSlots. A count of 0 or less
// changes nothing, and slots past the count keep what they held.
void FillSymbols(DialRecord& dial, Integer code) {
    for (Integer k = 0; k < dial.intNumberOfSymbols && k < static_cast<Integer>(kDialSymbolSlots);
         ++k) {
        dial.intIndicatorSymbols[static_cast<std::size_t>(k)] = code;
    }
}

// The reader's point data as the document keeps it: typed columns, none
// for a chart without points. Dials over one chart hold its labels once.
std::shared_ptr<const PointTable> PointDataOf(const tallyscope::DialInfo& info,
                                              const DashboardDocument& document) {
    const std::optional<tallyscope::ReadDataAndLabels>& data = info.vReadDataAndLabels;
    // No reader data, or data with no entries, stores null, so the dial keeps no point table.
    if (!data || data->Count() == 0) return nullptr;
    return MakePointTable(*data, info.intChartCType, document.DialChartData);
}

// Gives the 1-based TargetList the DialRecord keeps, so three targets fill indices 1 to 3. An
// empty vector still yields one empty target rather than an empty list.
TargetList TargetsOf(const std::vector<std::string>& targets) {
    if (targets.empty()) return OneEmptyTarget();
    TargetList list(1, static_cast<Long>(targets.size()));
    for (std::size_t k = 0; k < targets.size(); ++k) list(static_cast<Long>(k) + 1) = targets[k];
    return list;
}

// Marks a limit that needs no check, so "12.5" is shown as "(12.5)".
std::string Parenthesised(const std::string& text) { return "(" + text + ")"; }

// The chart file, the read error, and after an empty line what the reader
// said went wrong (its error's description), when it said anything: without
// it the user cannot tell a damaged file from a point that does not fit.
std::string ReadErrorMessage(const std::string& path, const std::string& reason) {
    // Without a reason the text ends after the fixed sentence; with one, a blank line (two CR LF
    // pairs) separates the two.
    std::string text = path + "\r\nThere was an error reading this file";
    if (!reason.empty()) text += "\r\n\r\n" + reason;
    return text;
}

// One update pass over a document. It holds references to the document, the host and the options,
// so it must not outlive them, and it is meant to be run once.
class UpdateRun {
  public:
    UpdateRun(DashboardDocument& document, DialUpdateHost& host, const DialUpdateOptions& options)
        : doc_(document), host_(host), options_(options), external_(options.blnExternalDataOn) {}

    DialUpdateResult Run() {
        // The reader is replaced before anything reads, and the charting program runs before the
        // dial loop, so the reads see the files it refreshed.
        ReplaceReader();
        host_.SetDataUpdatingStatusBar();
        const Long delay = ReadLongSetting(settings::kUpdateDelayMinutes);
        // The charting program is called only in the RuvedIvevod view or when a delay in minutes
        // is set, and never when blnDoNotCallKelvaneToUpdate is on.
        if (!options_.blnDoNotCallKelvaneToUpdate && (View3() || delay > 0)) CallKelvane(delay);
        // external_ starts as blnExternalDataOn and CallKelvane clears it when the call fails. The
        // notice therefore shows only when external data was asked for and then lost for this run.
        host_.ShowExternalDataReadingOff(options_.blnExternalDataOn && !external_);
        // Every chart read takes dozens of settings of the charting program
        // and its add-ons: each settings file is looked at once for all the
        // dials of the run (after the charting program has done its part),
        // not once per chart. The program's own writes are seen at once.
        const platform::StoreReadScope settingsReadOnce;
        // Slots run from 0 through intHighestDial inclusive. The event turn comes before the
        // Cancel check so that a click is seen. A false from UpdateDial also ends the run as
        // cancelled, and that skips the later-version warning.
        for (Integer i = 0; i <= doc_.intHighestDial; ++i) {
            host_.YieldToEvents();
            if (host_.CancelRequested() || !UpdateDial(i)) return Cancelled();
        }
        // Reached only after a full pass; a cancelled run returns earlier without showing the
        // warning.
        ShowLaterVersionWarningOncePerDay(result_.intWarningBits, platform::Now());
        result_.blnAllUpdated = allUpdated_;
        return result_;
    }

  private:
    bool View3() const { return doc_.DashboardDisplay == display_kind::kRuvedIvevod; }

    // Keeps the warning bits gathered so far, but reports the run as cancelled and not all
    // updated.
    DialUpdateResult Cancelled() {
        result_.blnCancelled = true;
        result_.blnAllUpdated = false;
        return result_;
    }

    void ReplaceReader() {
        // The old reader is released first, so a failed creation leaves chartReader empty instead
        // of keeping the previous one.
        doc_.chartReader.reset();
        try {
            doc_.chartReader = CreateChartReaderObject();
        } catch (const platform::RuntimeError&) {
            // Without a reader every chart dial takes the read-error path.
        }
    }

    void CallKelvane(Long delay) {
        // Builds a TAB-ended list of every chart in use. In the RuvedIvevod view each chart is
        // followed by its picture name, made by replacing the path's last four characters with
        // _Thm_Col_Dbl.jpg. Only the files that GetFilesNeedingUpdate returns are passed on, and
        // nothing is called when none are due.
        std::string files;
        for (Integer i = 0; i <= doc_.intHighestDial; ++i) {
            if (!doc_.IsDialInUse(i)) continue;
            const std::string path = GetDialFullPath(doc_, i);
            if (!EndsWithChartExtension(path)) continue;
            files += path + "\t";
            if (View3()) files += path.substr(0, path.size() - 4) + "_Thm_Col_Dbl.jpg\t";
        }
        const std::string due = GetFilesNeedingUpdate(doc_, files, View3(), !external_);
        if (due.empty()) return;
        const Integer options = static_cast<Integer>((delay > 0 ? kOptionUpdateAndSave : 0) +
                                                     (View3() ? kOptionMakeRuvedIvevod : 0));
        // A successful call returns here. On failure external data stays off for the rest of the
        // run, and in the RuvedIvevod view the person is also warned.
        if (host_.MultiCallerKelvaneFilesForDials(options, false, due)) return;
        external_ = false;
        if (View3()) {
            ShowMsgBox("Some Ruvedivevod may not display, or may not be up-to-date.",
                       platform::message_box::kExclamation);
        }
    }

    // False when the run is to stop as cancelled.
    bool UpdateDial(Integer i) {
        // Returns false only for Stop or Cancel from the file check, so a missing or unreadable
        // chart never halts the run.
        DialRecord& dial = doc_.Dial(i);
        if (dial.blnInUse == 0) return true;
        // A dial that already holds chart values is skipped unless blnUpdateDials asks for a
        // re-read. The run then no longer counts as all updated.
        if (dial.blnChartValuesSet != 0 && !options_.blnUpdateDials) {
            allUpdated_ = false;
            return true;
        }
        std::string path = GetDialFullPath(doc_, i);
        // Only chart files go on to the file check and the reader. The other two kinds return as
        // soon as their values and name are set.
        switch (DialKindOf(path)) {
            case DialKind::kNestedDashboard:
                SetNestedDashboardValues(i);
                NameFromFile(i);
                return true;
            case DialKind::kOtherDocument:
                ClearDialValues(doc_, i, "");
                NameFromFile(i);
                return true;
            case DialKind::kChart:
                break;
        }
        const FileCheckResult check = host_.FileChecker().LocateFile(CheckRequest(path));
        if (check.blnStop || check.blnCancel) return false;
        // A file found elsewhere is stored relative to the dashboard's folder. The full path is
        // rebuilt from it, and the document is marked modified so the new location can be saved.
        if (!check.blnExists && check.blnFoundElsewhere) {
            dial.strFileName = platform::GetRelativePath(platform::FolderOfPath(doc_.strFilePath),
                                                         check.strNewPath);
            path = GetDialFullPath(doc_, i);
            doc_.blnModified = kTrue;
        }
        // A file that is neither present nor found elsewhere keeps its old values if it had any;
        // otherwise the dial is cleared with "Not Found".
        if (check.blnExists || check.blnFoundElsewhere) {
            ReadChartDial(i, path);
        } else {
            KeepOrClear(i, "Not Found");
        }
        // Chart dials are named whatever the read gave, errors included.
        NameFromFile(i);
        return true;
    }

    FileCheckRequest CheckRequest(const std::string& path) const {
        FileCheckRequest request;
        // The check uses either the charting program's File Not Found options or this program's
        // own, as blnFileNotFoundAsKelvane chooses.
        request.OptionsAppName = options_.blnFileNotFoundAsKelvane
                                     ? std::string(settings::kKelvaneApp)
                                     : std::string(settings::kProgramApp);
        request.OptionsNote =
            "NOTE: to change these options in general, in the Vedivurev Display click on the "
            "Update menu and select 'File Not Found Options'.";
        request.CallerName = "Vedivurev";
        request.strFile = path;
        request.strOwnerFile = doc_.strFilePath;
        return request;
    }

    bool CheckAttachments(const std::string& path) const {
        // Attachments are checked only when external data is still on and the chart file was
        // written before the last charting-program call, and then only if GetFilesNeedingUpdate
        // still lists that one file.
        if (!external_) return false;
        if (!(FileDateTime(path) < host_.LastKelvaneCall())) return false;
        return !GetFilesNeedingUpdate(doc_, path + "\t", false, false).empty();
    }

    void ReadChartDial(Integer i, const std::string& path) {
        DialRecord& dial = doc_.Dial(i);
        tallyscope::DialInfoRequest request;
        request.strFileName = path;
        request.blnCheckAttachments = CheckAttachments(path) ? kTrue : kFalse;
        request.GType = dial.intGType;
        request.intNumberOfSymbols = dial.intNumberOfSymbols;
        request.blnForceToKeepUCLAtFixedMaximumIfAppropriate =
            doc_.ForceToKeepUCLAtFixedMaximumIfAppropriate;
        request.blnForceToKeepLCLAtFixedMinimumIfAppropriate =
            doc_.ForceToKeepLCLAtFixedMinimumIfAppropriate;
        request.blnCentreLineIncludedAsTarget = doc_.ShowCentreLineInDials;
        request.blnSymbolsMustBeConsecutiveAboveOrBelow = doc_.SymbolsMustBeConsecutiveAboveOrBelow;
        tallyscope::DialInfo info;
        // All twelve symbol slots start as kNoSymbol, so any the reader does not fill stay empty.
        for (Long k = 1; k <= 12; ++k) info.intIndicatorSymbols(k) = kNoSymbol;
        try {
            // A missing reader is raised as the cannot-create-object error, so it lands in the
            // same catch as a reader failure and is shown as that dial's read error.
            if (!doc_.chartReader) platform::RaiseError(platform::error_number::kCannotCreateObject);
            platform::RaisingOutOfMemory(
                [&] { doc_.chartReader->GetDialInfoForKVFile(request, info); });
        } catch (const platform::RuntimeError& error) {
            // A reader that raises (out of memory too) fails this dial alone,
            // as a read error.
            info.blnError = kTrue;
            info.strErrorDescription = error.Description();
        }
        host_.YieldToEvents();
        // The bits are Or-ed before the error test, so even failed reads add to the warning.
        result_.intWarningBits = static_cast<Integer>(result_.intWarningBits | info.intLoadEOFState);
        if (info.blnError != 0) {
            ShowMsgBox(ReadErrorMessage(path, info.strErrorDescription),
                       platform::message_box::kExclamation);
            KeepOrClear(i, "Error");
            // The dial may now differ from its chart: say so on the display.
            allUpdated_ = false;
            return;
        }
        StoreChartValues(i, info);
    }

    // Copies the reader's result into the dial. A dial forced to reverse keeps its own blnReversed
    // over the chart's. Unchecked limits get parentheses unless either limit text is a single
    // blank: an unchecked UCL "10" with a checked LCL "2" gives "(10)" and "2".
    void StoreChartValues(Integer i, tallyscope::DialInfo& info) {
        DialRecord& dial = doc_.Dial(i);
        if (dial.blnForceReverse != 0) info.blnReversed = dial.blnReversed;
        const bool blankLimit = info.strUCLText == " " || info.strLCLText == " ";
        if (info.blnUCLToBeChecked == 0 && !blankLimit) info.strUCLText = Parenthesised(info.strUCLText);
        if (info.blnLCLToBeChecked == 0 && !blankLimit) info.strLCLText = Parenthesised(info.strLCLText);
        // at() throws for a slot beyond the size of DialChartData.
        doc_.DialChartData.at(static_cast<std::size_t>(i)) = PointDataOf(info, doc_);
        dial.sngUCL = info.sngUCL;
        dial.strUCLText = info.strUCLText;
        dial.sngLCL = info.sngLCL;
        dial.strLCLText = info.strLCLText;
        dial.blnUCLToBeChecked = info.blnUCLToBeChecked;
        dial.blnLCLToBeChecked = info.blnLCLToBeChecked;
        dial.sngValueIndicator = info.sngValueIndicator;
        dial.strVText = info.strVText;
        dial.blnReversed = info.blnReversed;
        dial.blnManualLimits = info.blnManualLimits;
        dial.lngLeftDownRightUpGoodBad = info.intLeftDownRightUpGoodBad;
        // Copies the reader's 1-based symbols into the 0-based slots, up to intNumberOfSymbols and
        // never more than 12.
        for (Integer k = 1; k <= dial.intNumberOfSymbols && k <= 12; ++k) {
            dial.intIndicatorSymbols[static_cast<std::size_t>(k - 1)] = info.intIndicatorSymbols(k);
        }
        dial.blnChartValuesSet = info.blnChartValuesSet;
        // An unnamed dial marks the document modified, because NameFromFile gives it a name right
        // after this read.
        if (dial.strDialName.empty()) doc_.blnModified = kTrue;
        dial.intDecimalPlaces = info.intDecimalPlaces;
        dial.vTargets = TargetsOf(info.vTargets);
        dial.strLabelForValue = info.strLabelForValue;
        dial.lngForceNonSigSignificance =
            ForcedSignificanceFromLetter(info.strRuvedIvevoDignificance, dial.lngForceNonSigSignificance);
        // A chart that reports no values still clears the dial with "No Data" after the copies
        // above.
        if (dial.blnChartValuesSet == 0) ClearDialValues(doc_, i, "No Data");
    }

    // A dial that holds values keeps them; one without is cleared with the
    // status text.
    void KeepOrClear(Integer i, std::string_view status) {
        if (doc_.Dial(i).blnChartValuesSet == 0) ClearDialValues(doc_, i, status);
    }

    void SetNestedDashboardValues(Integer i) {
        // Fixed values for a nested dashboard: UCL 1, LCL -1, indicator 0, no symbols, one empty
        // target and no point data. The dial is marked as set so it does not count as lacking
        // data.
        DialRecord& dial = doc_.Dial(i);
        dial.sngUCL = 1;
        dial.strUCLText = " ";
        dial.sngLCL = -1;
        dial.strLCLText.clear();
        dial.blnUCLToBeChecked = kTrue;
        dial.blnLCLToBeChecked = kTrue;
        dial.sngValueIndicator = 0;
        dial.strVText.clear();
        dial.blnReversed = kFalse;
        dial.blnManualLimits = kFalse;
        FillSymbols(dial, kNoSymbol);
        dial.blnChartValuesSet = kTrue;
        dial.lngLeftDownRightUpGoodBad = 1;
        dial.intGType = 0;
        dial.vTargets = OneEmptyTarget();
        dial.strLabelForValue.clear();
        doc_.DialChartData.at(static_cast<std::size_t>(i)) = nullptr;
    }

    void NameFromFile(Integer i) {
        DialRecord& dial = doc_.Dial(i);
        // Only an unnamed dial is named. The listed file name is cut at its first dot, so "a.b.c"
        // gives "a"; a name without a dot is kept whole.
        if (!dial.strDialName.empty()) return;
        const std::string listed = editor::GroupLists(doc_).FileNameForListFromDial(i, true);
        dial.strDialName = listed.substr(0, listed.find('.'));
    }

    DashboardDocument& doc_;
    DialUpdateHost& host_;
    const DialUpdateOptions& options_;
    bool external_;
    bool allUpdated_ = true;
    DialUpdateResult result_;
};

}  // namespace

Long ForcedSignificanceFromLetter(std::string_view letter, Long current) {
    // A dial forced to 2 stays 2 whatever the letter. Otherwise the lower-cased letter maps r to
    // -1, g to 1 and n to 0, so "G" gives 1. Anything else, including an empty letter, gives 10.
    if (current == 2) return 2;
    const std::string code = letter.empty() ? std::string("a") : platform::LCase(letter);
    if (code == "r") return -1;
    if (code == "g") return 1;
    if (code == "n") return 0;
    return 10;
}

std::string LaterVersionWarning(Integer warningBits) {
    // No text for 0 or for bit 4 alone. Bits 1 and 4 together (5) give the heading, the statistics
    // line and the additional-information line.
    if (warningBits == 0 || warningBits == kBitAdditionalInformation) return {};
    constexpr std::string_view kLater = "when the charts were saved in the later version.";
    std::string text =
        "One or more of the Kelvane files were made using a later version of Kelvane, and there "
        "are the following warning(s):\r\n\r\n";
    if (warningBits & kBitStatistics) {
        text += "The statistics (e.g. control limits etc.) might have been calculated differently " +
                std::string(kLater) + "\r\n";
    }
    if (warningBits & kBitPoints) {
        text += "The points plotted on the chart might have been calculated differently " +
                std::string(kLater) + "\r\n";
    }
    if (warningBits & kBitAdditionalInformation) {
        text += "There was additional information in the Kelvane files.\r\n";
    }
    return text;
}

namespace {

std::string DateKey(platform::Date date) {
    // Four-digit year with two-digit month and day, so two keys are equal text only for the same
    // calendar day.
    return platform::Format(static_cast<Long>(platform::Year(date)), "0000") + "/" +
           platform::Format(static_cast<Long>(platform::Month(date)), "00") + "/" +
           platform::Format(static_cast<Long>(platform::Day(date)), "00");
}

// The stored "yyyy/mm/dd" date as the same key, or the long-ago date when it
// is not a date.
std::string StoredDateKey(const std::string& stored) {
    int year = 0, month = 0, day = 0;
    char s1 = 0, s2 = 0;
    // Slashes or dashes are both accepted if the two separators match. The date is rebuilt through
    // DateSerial and DateKey, so unpadded stored parts still compare equal. Mixed separators, or a
    // month or day out of range, fall back to the fixed key.
    if (std::sscanf(stored.c_str(), "%d%c%d%c%d", &year, &s1, &month, &s2, &day) == 5 &&
        s1 == s2 && (s1 == '/' || s1 == '-')) {
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
            return DateKey(platform::DateSerial(year, month, day));
        }
    }
    return "2004/12/31";
}

}  // namespace

void ShowLaterVersionWarningOncePerDay(Integer warningBits, platform::Date today) {
    const std::string text = LaterVersionWarning(warningBits);
    if (text.empty()) return;
    // Today is saved before the box shows, so a second run on the same day finds the key and stays
    // silent.
    if (StoredDateKey(ReadSetting(settings::kDateLastMentionedEOFStuff)) == DateKey(today)) return;
    SaveSetting(settings::kDateLastMentionedEOFStuff, DateKey(today));
    ShowMsgBox(text, platform::message_box::kExclamation);
}

DialUpdateResult ReadDialsFromChartFiles(DashboardDocument& document, DialUpdateHost& host,
                                         const DialUpdateOptions& options) {
    // The UpdateRun lives only for this call.
    return UpdateRun(document, host, options).Run();
}

}  // namespace dashboard::display
