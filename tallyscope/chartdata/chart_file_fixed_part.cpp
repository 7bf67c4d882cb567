// The fixed part of a chart file: chart kind and sizes, point data, labels
// and titles, splits.
#include <algorithm>

#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/chart_file_notices.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope {

namespace {

using chart_type::kProportion;
using chart_type::kRate;
using chart_type::kSubgroup;

// A subgroup chart whose subgroups hold more values keeps only the first ten
// of each in the fixed part.
constexpr Long kFixedValuesPerSubgroup = 10;

// Every count check ends here; it raises the subscript-out-of-range error and never returns, so
// callers need no code after a refused count.
[[noreturn]] void RefuseCount() {
    platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
}

// The items must be read in exactly this order. Fields that older versions lack are not read but
// given a value: HAxlV is false before 1.07, and the automatic-scale flag is 0 before 1.05. That
// flag goes into the read's old-style data, not into the chart.
void ReadChartKind(ChartFileContext& x) {
    platform::ItemReader& in = x.in;
    WorkingChart& c = x.chart;
    c.CType = in.ReadInteger();
    c.Llim(0) = in.ReadSingle();
    c.Ulim(0) = in.ReadSingle();
    c.HAxLT = in.ReadInteger();
    c.HAxlV = IsAtLeast(x.version, SaveVersion::k107) ? in.ReadFlag() : kFalse;
    c.TNVal = in.ReadInteger();
    c.MedFlag = in.ReadInteger();
    x.old.autoScale = IsAtLeast(x.version, SaveVersion::k105) ? in.ReadInteger() : Integer{0};
    // Only a subgroup chart stores the limits of its second graph and its subgroup count.
    if (c.CType != kSubgroup) return;
    c.Llim(1) = in.ReadSingle();
    c.Ulim(1) = in.ReadSingle();
    c.NSam = in.ReadInteger();
}

// One point's row holds its value and then its XDataI flag. The reader later counts a point as
// included when that flag is -1. The second value is read only when the caller asks for it.
void ReadValueRow(ChartFileContext& x, Long k, bool withSecondValue) {
    WorkingChart& c = x.chart;
    c.XData(k) = x.in.ReadSingle();
    c.XDataI(k) = x.in.ReadInteger();
    if (withSecondValue) c.RData(k) = x.in.ReadSingle();
}

void ReadPointData(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    if (c.CType == kSubgroup) {
        const bool split = ObservationsPerSubgroup(c) > kFixedValuesPerSubgroup;
        // Take NSam 4 (five subgroups) with more than ten values in each: rows 0 to 10*5-1 = 49
        // are read here. Otherwise all TNVal+1 rows are read.
        x.lastFixedValue = split ? kFixedValuesPerSubgroup * (Long{c.NSam} + 1) - 1 : c.TNVal;
        for (Long k = 0; k <= x.lastFixedValue; ++k) ReadValueRow(x, k, false);
        return;
    }
    // Proportion and rate charts store a second value on each row.
    const bool withSecondValue = c.CType == kProportion || c.CType == kRate;
    for (Long k = 0; k <= c.TNVal; ++k) ReadValueRow(x, k, withSecondValue);
}

// Files before version 1.07 keep no numbered labels: the labels read are
// replaced by the running numbers from 1.
void ReadLabelsAndTitles(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    // The label line is still read when it is replaced, so the items after it stay in step. Point
    // 0 then gets label "1".
    const bool numbered = !IsAtLeast(x.version, SaveVersion::k107) && c.HAxLT == 0;
    for (Long k = 0; k <= c.GVMax; ++k) {
        std::string label = x.in.ReadLine();
        c.HAxL(k) = numbered ? TrimStr(k + 1) : std::move(label);
    }
    if (c.CType == kSubgroup) {
        c.Title(1) = x.in.ReadLine();
        c.VAxis(1) = x.in.ReadLine();
    }
    c.Title(0) = x.in.ReadLine();
    c.VAxis(0) = x.in.ReadLine();
    c.HAxis = x.in.ReadLine();
}

void ReadSplits(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    // Before 1.06t there are no stored splits. One split is made to cover every label: with GVMax
    // 29, Split(1) is 30.
    if (!IsAtLeast(x.version, SaveVersion::k106t)) {
        ShowEarlierVersionNotice();
        c.SplitP = 1;
        c.Split(1) = static_cast<Integer>(Long{c.GVMax} + 1);
        c.SplitRun(0) = 0;
        return;
    }
    // Only 1.08 files store a run flag after each split; any other version gets 0.
    const bool withFlags = x.version == SaveVersion::k108;
    c.SplitP = x.in.ReadInteger();
    for (Long k = 1; k <= c.SplitP; ++k) {
        c.Split(k) = x.in.ReadInteger();
        c.SplitRun(k - 1) = withFlags ? x.in.ReadInteger() : Integer{0};
    }
}

}  // namespace

void CheckPointCounts(const WorkingChart& c) {
    // The sum is taken in Long so that TNVal+1 cannot wrap. TNVal -1 gives zero observations,
    // which passes.
    const Long observations = Long{c.TNVal} + 1;
    if (observations < 0 || observations > kMaxNumberOfData) RefuseCount();
    if (c.CType != kSubgroup) return;
    const Long perSubgroup = ObservationsPerSubgroup(c);
    if (c.NSam < 0 || perSubgroup < 1) RefuseCount();
    // The limit is divided by the subgroup size rather than multiplying the subgroup count by it,
    // so the product that could overflow is never formed.
    if (Long{c.NSam} + 1 > kMaxNumberOfData / perSubgroup) RefuseCount();
}

void CheckParetoCounts(const WorkingChart& c) {
    const Long categories = c.ParetoNumber;
    if (categories < 0 || categories > kMaxParetoCategories) RefuseCount();
    // With no categories there is nothing more to check, and this also skips the division below.
    if (categories == 0) return;
    const Long mostPoints = std::min(kMaxParetoPoints, kParetoValueRoom / categories);
    if (Long{c.TNVal} + 1 > mostPoints) RefuseCount();
}

void ReadFixedPart(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    ReadChartKind(x);
    // The counts are checked before ResizePointArrays, so no array is ever sized from a count that
    // was not checked.
    CheckPointCounts(c);
    // GVMax is the highest label index: one label per subgroup, or one per point.
    c.GVMax = c.CType == kSubgroup ? c.NSam : c.TNVal;
    ResizePointArrays();
    ReadPointData(x);
    ReadLabelsAndTitles(x);
    ReadSplits(x);
}

}  // namespace tallyscope
