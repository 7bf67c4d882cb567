// GetDialInfoForKVFile: one chart file read into everything its dial shows.
// The chart file reader leaves its statistics pass to the dial read, which
// runs it once with the dial's own limit options; only where a refresh of the
// chart's external data comes between, or the dial computes no limits, does
// the read compute the chart as every read does and the dial again.
#include "platform/dialogs/message_service.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/service/dial_info_steps.h"
#include "tallyscope/service/external_data_refresh.h"
#include "tallyscope/service/fresh_read.h"
#include "tallyscope/service/plotted_points.h"
#include "tallyscope/service/read_data_and_labels.h"
#include "tallyscope/service/reference_targets.h"
#include "tallyscope/service/run_rule_addon.h"
#include "tallyscope/service/value_format.h"
#include "tallyscope/spc/value_stat.h"

namespace tallyscope {
namespace {

using platform::ToFlag;
namespace mb = platform::message_box;

// The run-rule add-on's own setting, read at every dial read.
// A Boolean setting as the add-on writes it: "-1"/"0", or "True"/"False";
// anything else takes the default (on).
bool ChartSymbolsSetting() {
    const std::string text = platform::Trim(platform::GetSetting(
        kRunRuleAddOnName, "Defaults", "SingleEmptyTrianglesNotSignificant", "-1"));
    if (platform::EqualsIgnoreCase(text, "True")) return true;
    if (platform::EqualsIgnoreCase(text, "False")) return false;
    const std::optional<platform::Double> number = platform::ParseNumber(text);
    return !number || *number != 0;
}

bool IsDialChartType(Integer type) {
    return type >= 0 || (type >= chart_type::kCusum && type != chart_type::kLinearTrend);
}

bool RefreshesExternalData(const DialInfoRequest& request) {
    const WorkingChart& c = Chart();
    return IsTrue(request.blnCheckAttachments) && c.ExDataFileType != 0 &&
           IsTrue(c.ExDataUpdateOnStartup) && IsTrue(c.UpdateAllChartsOnStartup);
}

// False when the refresh failed and the user chose not to go on.
bool RefreshExternalData(const DialInfoRequest& request) {
    WorkingChart& c = Chart();
    if (!RefreshesExternalData(request)) return true;
    c.blnDataChanged = kFalse;
    UpdateExternalData(-1, kTrue);
    if (c.lngChartError == kNoNewExternalData || c.lngChartError == -1) c.lngChartError = 0;
    if (c.lngChartError != 0) {
        const platform::Long answer = ShowLibraryMessage(
            "There was an error trying to import external data, but there will be previous data "
            "still in the Kelvane file. Do you wish to continue opening this file?",
            mb::kYesNo | mb::kExclamation);
        if (answer == platform::message_answer::kYes) c.lngChartError = 0;
        c.blnDataChanged = kFalse;
    }
    return c.lngChartError == 0;
}

// The dial's limit options: limits the engine holds at 100 % or at 0 kept.
void ApplyDialLimitOptions(const DialInfoRequest& request) {
    WorkingChart& c = Chart();
    if (IsTrue(request.blnForceToKeepUCLAtFixedMaximumIfAppropriate)) c.blnIgnoreUCL100 = kFalse;
    if (IsTrue(request.blnForceToKeepLCLAtFixedMinimumIfAppropriate)) c.blnIgnoreLCL0 = kFalse;
}

// Reads the chart. Where the read computes limits, no refresh comes between
// and the dial computes limits of this chart type, the read's pass runs with
// the dial's limit options, so the dial's own pass need only take the axes.
bool ReadChartForDial(const DialInfoRequest& request, DialInfo& info, DialRead& read) {
    if (read.passes == LimitPasses::kReadAndDial) {
        return FreshRead(request.strFileName, info.intLoadEOFState);
    }
    LeftLimitsPass pass;
    if (!FreshReadLeavingLimits(request.strFileName, info.intLoadEOFState, pass)) return false;
    if (!pass.left) return true;
    WorkingChart& c = Chart();
    read.fileIgnoreUCL100 = c.blnIgnoreUCL100;
    read.fileIgnoreLCL0 = c.blnIgnoreLCL0;
    read.limitsComputed = !RefreshesExternalData(request) && IsDialChartType(c.CType);
    if (read.limitsComputed) ApplyDialLimitOptions(request);
    if (!FinishChartRead(pass, info.intLoadEOFState)) return false;
    read.highestGraph = pass.highestGraph;
    return true;
}

// A dial read that ends before its limits leaves the chart's limits as the
// read computes them, with the chart's own options.
void LeaveReadLimits(const DialRead& read) {
    WorkingChart& c = Chart();
    if (!read.limitsComputed ||
        (c.blnIgnoreUCL100 == read.fileIgnoreUCL100 && c.blnIgnoreLCL0 == read.fileIgnoreLCL0)) {
        return;
    }
    const Flag dialUCL100 = c.blnIgnoreUCL100;
    const Flag dialLCL0 = c.blnIgnoreLCL0;
    c.blnIgnoreUCL100 = read.fileIgnoreUCL100;
    c.blnIgnoreLCL0 = read.fileIgnoreLCL0;
    ValueStatRanges(ValueStatLimits(), c.ValueStatOutA, c.ValueStatOutB);
    c.intGraph = 0;
    c.blnIgnoreUCL100 = dialUCL100;
    c.blnIgnoreLCL0 = dialLCL0;
}

void ReadChartSettings(const DialInfoRequest& request, DialInfo& info, DialRead& read) {
    WorkingChart& c = Chart();
    read.runRule = ReadRunRuleInfo();
    if (read.runRule.OptionsUnknown()) WarnUnknownRunRuleOptions(read.runRule);
    info.intLeftDownRightUpGoodBad = read.runRule.intDirection;
    info.blnReversed = ToFlag(IsTrue(c.blnScaleReversed));
    info.blnManualLimits = kFalse;
    info.intChartCType = c.CType;
    info.strDescriptiveDialText.clear();
    info.intDecimalPlaces = c.DecPl(read.Axis());
    ApplyDialLimitOptions(request);
}

std::optional<Integer> LastPlottedPoint(Integer g) {
    WorkingChart& c = Chart();
    c.GVMax = LastPointOfChart();
    for (Integer p = c.GVMax; p >= 0; --p) {
        if (IsPointPlotted(p, g, kFalse, kAxisRangeMarker, kAxisRangeMarker) != 0) return p;
    }
    return std::nullopt;
}

void SetValue(DialRead& read) {
    DialInfo& info = read.info;
    info.sngValueIndicator = GetPlottedValue(read.L, read.Graph());
    info.strVText = DialAxisText(read, info.sngValueIndicator);
    info.sngUCL = info.sngLCL = info.sngValueIndicator;
    info.blnUCLToBeChecked = info.blnLCLToBeChecked = kTrue;
    info.blnChartValuesSet = kTrue;
    info.strLabelForValue = Chart().HAxL(read.L);
}

void ComputeLimits(DialRead& read) {
    CheckedArray<Integer> maxScaleMode(0, 1);
    CheckedArray<Integer> minScaleMode(0, 1);
    if (read.limitsComputed) {
        ValueStatRanges(read.highestGraph, maxScaleMode, minScaleMode);
    } else {
        ValueStat(maxScaleMode, minScaleMode);
    }
    BuildReadDataAndLabels(read.info.vReadDataAndLabels, read.Graph(), 0, -1);
    if (Chart().CType == chart_type::kCusum) SetCusumDialLines(read.Graph());
}

}  // namespace

void SetStartingValues(const DialInfoRequest& request, DialInfo& info) {
    info.vTargets.assign(1, std::string());
    info.blnError = kFalse;
    info.blnChartValuesSet = kFalse;
    info.vReadDataAndLabels.reset();
    info.sngValueIndicator = info.sngUCL = info.sngLCL = 0;
    info.strVText.clear();
    info.strUCLText.clear();
    info.strLCLText.clear();
    info.strLabelForValue.clear();
    info.blnUCLToBeChecked = info.blnLCLToBeChecked = kTrue;
    info.lngErrorNumber = 0;
    info.strErrorDescription.clear();
    CheckedArray<Integer>& slots = info.intIndicatorSymbols;
    if (!slots.IsDimensioned()) return;
    for (Long i = 1; i <= request.intNumberOfSymbols; ++i) {
        if (i >= slots.LBound() && i <= slots.UBound()) slots(i) = 10;
    }
}

void ReadDialInfo(const DialInfoRequest& request, DialInfo& info, LimitPasses passes) {
    DialRead read{request, info, true, false, {}, -1};
    read.passes = passes;
    read.chartSymbols = ChartSymbolsSetting();
    read.consecutiveOnly =
        !read.chartSymbols && IsTrue(request.blnSymbolsMustBeConsecutiveAboveOrBelow);
    SetStartingValues(request, info);
    Chart().lngChartError = 0;
    if (!ReadChartForDial(request, info, read)) {
        info.blnError = kTrue;
        return;
    }
    info.blnKVFileHasAttachment = ToFlag(Chart().ExDataFileType != 0);
    if (!RefreshExternalData(request)) {
        info.blnError = kTrue;
        return;
    }
    ReadChartSettings(request, info, read);
    const std::optional<Integer> last = LastPlottedPoint(request.GType);
    if (last) {
        read.L = *last;
        SetValue(read);
    }
    info.strRuvedIvevoDignificance = SignificanceLetter(GetMiscVarsNumber());
    if (!last) {
        LeaveReadLimits(read);
        return;
    }
    AppendReferenceLineTargets(info.vTargets, request.GType, read.L);
    AppendToleranceTargets(info.vTargets, request.GType, read.L);
    if (!IsDialChartType(Chart().CType)) {
        ShowLibraryMessage("Unknown control chart type.", mb::kExclamation | mb::kOkOnly);
        return;
    }
    if (!IsTrue(DoAllSplitsHaveTwoPoints())) {
        LeaveReadLimits(read);
        return;
    }
    ComputeLimits(read);
    SetDialLimits(read);
    SetIndicatorSymbols(read);
}

}  // namespace tallyscope
