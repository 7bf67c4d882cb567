#include "tallyscope/chartdata/chart_reset.h"

#include <type_traits>

#include "platform/runtime/dates.h"
#include "platform/stores/store_read_scope.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/external_data_defaults.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/undo_redo.h"

namespace tallyscope {

namespace {

constexpr Long kReferenceLineDefaultColour = 0x000080;  // dark red

// The point statistics start again from one empty point.
void EmptyPointStatistics(WorkingChart& c) {
    ForEachRecordField(c, [](const FieldInfo& info, auto& field) {
        if constexpr (kIsArray<std::remove_cvref_t<decltype(field)>>) {
            if (info.shape == ShapeKind::kPerGraphPoint) field.ReDim(0, 1, 0, 0);
        }
    });
}

void SetSingleSplit(WorkingChart& c) {
    c.Split(0) = 0;
    c.Split(1) = static_cast<Integer>(c.TNVal + 1);
    c.SplitRun(0) = 0;
    c.SplitNone(0) = 0;
    c.NewXV(0) = 0;
    c.LTGrad(1) = 0;
    c.hBar(1) = 0;
    c.blnTrend(1) = kFalse;
}

// One decimal place on both graphs; graph 1's places follow the data.
void SetDecimalPlaces(WorkingChart& c) {
    for (Long i = 1; i <= 4; ++i) c.DecPl(i) = 1;
    c.DecPl(2) = -1;
}

// The points of the new chart: no values, labelled 1 upwards, no symbol,
// colour or comment of their own.
void SetNewPoints(WorkingChart& c) {
    for (Long i = 0; i <= c.TNVal; ++i) {
        c.XData(i) = 0;
        c.XDataI(i) = 0;
        c.HAxL(i) = TrimStr(i + 1);
        c.Symbol(i) = -1;
        c.PointColour(i) = -1;
        c.Comments(i).clear();
    }
}

// Numbered labels from 1 in steps of 1.
void SetNumberedLabelDefinition(WorkingChart& c) {
    c.HAxlD(1) = "1";
    c.HAxlD(2) = "1";
    for (Long i = 3; i <= kLabelParameters; ++i) c.HAxlD(i).clear();
}

void ReadDisplayDefaults(WorkingChart& c) {
    using namespace kelvane_setting;
    c.intShowUclLclTestState = ReadKelvaneInteger(kShowUclLclTestState);
    c.blnIgnoreLCL0 = ReadKelvaneFlag(kDefaultIgnoreLCL0);
    c.blnIgnoreUCL100 = ReadKelvaneFlag(kDefaultIgnoreUCL100);
    c.intShowStats = ReadKelvaneInteger(kShowStats);
    c.blnWavypuChart = ReadKelvaneFlag(kWavypuChart);
    c.blnWavyOnlyWhenNeeded = ReadKelvaneFlag(kWavyOnlyWhenNeeded);
}

}  // namespace

void SetDefaultColoursAndFonts() {
    WorkingChart& c = Chart();
    ApplyTableResets(c, ResetKind::kDisplay);
    c.lngRefLineColour(1, 1) = kReferenceLineDefaultColour;
}

void ResetWorkingChart() {
    // The display defaults and the data wizard's defaults are a dozen
    // settings; one look at each settings file per reset is enough.
    const platform::StoreReadScope settingsReadOnce;
    WorkingChart& c = Chart();
    // Every field the reset gives a fixed value, at once: none of these
    // values depends on another field.
    ApplyTableResets(c, ResetKind::kReset);
    SetDefaultColoursAndFonts();
    EmptyPointStatistics(c);
    ResizePointArrays();
    SetSingleSplit(c);
    SetDecimalPlaces(c);
    SetNewPoints(c);
    SetNumberedLabelDefinition(c);
    ReadDisplayDefaults(c);
    c.dteCreated = platform::Now();
    c.intChartNumber = ChartData().ChartRecordCount;
    SetZuriZarardDefaults();
    EnsureFreshUndoRedoFiles();
}

}  // namespace tallyscope
