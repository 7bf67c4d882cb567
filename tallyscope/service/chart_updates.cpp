/*
 * Answers whether reopening a chart would change it, working on the shared working chart.
 * ChartNeedsUpdating reads the file fresh and snapshots its points, flags, subgroup count and
 * labels. It runs the external-data refresh when both the chart and the program's setting ask for
 * it on start-up, then compares the chart with the snapshot. ChartUpdatesOnOpen reads only as far
 * as the external-data settings and reports whether a refresh would run on opening. Both report a
 * failed read through blnErrorOrCancel.
 */
#include "tallyscope/service/chart_updates.h"

#include <vector>

#include "platform/services/event_loop.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/external_data_refresh.h"
#include "tallyscope/service/fresh_read.h"

namespace tallyscope {
namespace {

// What a refresh may change: the points, their values and flags, the
// subgroup count and the labels.
struct ChartPoints {
    Integer TNVal = 0;
    Integer NSam = 0;
    std::vector<Single> XData;
    std::vector<Integer> XDataI;
    std::vector<std::string> HAxL;

    static ChartPoints Of(const WorkingChart& c) {
        // Points run 0 To TNVal inclusive, so TNVal + 1 entries are kept.
        ChartPoints kept{c.TNVal, c.NSam, {}, {}, {}};
        for (Long i = 0; i <= c.TNVal; ++i) {
            kept.XData.push_back(c.XData(i));
            kept.XDataI.push_back(c.XDataI(i));
        }
        // Subgroup charts label each subgroup (0 To NSam); other types label each point.
        const Long lastLabel = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
        for (Long i = 0; i <= lastLabel; ++i) kept.HAxL.push_back(c.HAxL(i));
        return kept;
    }
};

bool PointsDiffer(const ChartPoints& kept, const WorkingChart& c) {
    if (c.TNVal != kept.TNVal) return true;
    for (Long i = 0; i <= c.TNVal; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (c.XDataI(i) != kept.XDataI[k]) return true;
        // A value counts only where its flag XDataI is nonzero, so a changed value under a zero
        // flag is no change.
        if (c.XDataI(i) != 0 && c.XData(i) != kept.XData[k]) return true;
    }
    const bool subgroups = c.CType == chart_type::kSubgroup;
    // NSam is compared only for subgroup charts, since other types take their labels from TNVal.
    if (subgroups && c.NSam != kept.NSam) return true;
    const Long lastLabel = subgroups ? c.NSam : c.TNVal;
    for (Long i = 0; i <= lastLabel; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The size check makes a label beyond the kept ones, after NSam grew, count as a change
        // instead of reading past the vector.
        if (k >= kept.HAxL.size() || c.HAxL(i) != kept.HAxL[k]) return true;
    }
    return false;
}

void WaitBriefly(Flag blnWaitIntermittently) {
    if (IsTrue(blnWaitIntermittently)) platform::WaitSeconds(0.05f);
}

}  // namespace

Flag ChartNeedsUpdating(const std::string& strFileName, Flag& blnErrorOrCancel,
                        Flag blnWaitIntermittently) {
    blnErrorOrCancel = kFalse;
    WorkingChart& c = Chart();
    c.lngChartError = 0;
    WaitBriefly(blnWaitIntermittently);
    Integer loadState = 0;
    if (!FreshRead(strFileName, loadState)) {
        blnErrorOrCancel = kTrue;
        return kFalse;
    }
    // A chart with no external data cannot be changed by a refresh, so no snapshot is taken.
    if (c.ExDataFileType == 0) return kFalse;
    const ChartPoints kept = ChartPoints::Of(c);
    if (IsTrue(c.ExDataUpdateOnStartup) && IsTrue(c.UpdateAllChartsOnStartup)) {
        c.blnDataChanged = kFalse;
        WaitBriefly(blnWaitIntermittently);
        UpdateExternalData(0, kTrue);
        // The refresh brought nothing new, so the answer is no change and no error.
        if (c.lngChartError == kNoNewExternalData) return kFalse;
    }
    // Any other error left in lngChartError is reported as failed or cancelled rather than as a
    // change.
    if (c.lngChartError != 0) {
        blnErrorOrCancel = kTrue;
        return kFalse;
    }
    return platform::ToFlag(PointsDiffer(kept, c));
}

// Only the external-data settings are asked for: the file is read no further
// than they stand, and nothing is computed.
Flag ChartUpdatesOnOpen(const std::string& strFileName, Flag& blnErrorOrCancel) {
    blnErrorOrCancel = kFalse;
    if (!FreshReadUpToExternalData(strFileName)) {
        blnErrorOrCancel = kTrue;
        return kFalse;
    }
    const WorkingChart& c = Chart();
    return platform::ToFlag(c.ExDataFileType != 0 && IsTrue(c.ExDataUpdateOnStartup));
}

}  // namespace tallyscope
