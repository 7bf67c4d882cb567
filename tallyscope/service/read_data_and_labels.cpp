/*
 * Fills a dial's ReadDataAndLabels for one graph in three passes over the chosen points. The first
 * takes values, flags, labels and symbols straight from the working chart. The second takes the
 * limits shown at each point, when every split has two points. The third copies labels after
 * MakeFullDateLabels has rewritten the chart's label settings. Item turns the typed columns back
 * into one Variant per cell, an unset limit becoming an empty Variant.
 */
#include "tallyscope/service/read_data_and_labels.h"

#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/date_labels.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/service/plotted_points.h"
#include "tallyscope/service/reference_targets.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {
namespace {

platform::Variant OptionalSingle(const std::optional<Single>& value) {
    return value ? platform::Variant(*value) : platform::Variant();
}

// Whether a daily label definition holds its first date (day, month, year).
bool HasStartDate(WorkingChart& c) {
    return !c.HAxlD(3).empty() && !c.HAxlD(4).empty() && !c.HAxlD(5).empty();
}

// Labels remade with full dates, where the label kind has dates to show:
// daily labels show the date only (entry 2) in layout 0 (entry 6), weekly
// ones take layout 0 (entry 4). Entries 1 and 5 (first weekday, year) and
// the weekly year (entry 3) are the chart's own and stay. Daily labels
// without a first date (weekday names only) have no dates to show.
void MakeFullDateLabels(Integer intFirst) {
    WorkingChart& c = Chart();
    if ((c.HAxLT == label_kind::kWorkingDays || c.HAxLT == label_kind::kEveryDay) &&
        !c.HAxlD(1).empty() && HasStartDate(c)) {
        c.HAxlD(2) = "2";
        c.HAxlD(6) = "0";
        MakeDateLabels(intFirst, kFalse);
    } else if (c.HAxLT == label_kind::kWeeks) {
        c.HAxlD(4) = "0";
        MakeDateLabels(intFirst, kFalse);
    }
}

// The limits and the centre of points first To last where they are shown.
void TakeShownLines(ReadDataAndLabels& v, Integer g, Long first, Long last) {
    // An empty run leaves every limit column as Resize made it, all Empty.
    if (last < first) return;
    WorkingChart& c = Chart();
    const GraphPoints<const Single> ucl(c.PointStatsUcl, g, first, last);
    const GraphPoints<const Single> centre(c.PointStatsCentre, g, first, last);
    const GraphPoints<const Single> lcl(c.PointStatsLcl, g, first, last);
    const GraphPoints<const Flag> uclShown(c.PointStatsblnUclVisible, g, first, last);
    const GraphPoints<const Flag> centreShown(c.PointStatsblnCentreVisible, g, first, last);
    const GraphPoints<const Flag> lclShown(c.PointStatsblnLclVisible, g, first, last);
    const auto shown = [](Flag visible, Single value) {
        return IsTrue(visible) ? std::optional<Single>(value) : std::nullopt;
    };
    for (Long p = first; p <= last; ++p) {
        // GraphPoints is indexed by point, the columns from first, so point p lands in column p -
        // first.
        const auto j = static_cast<std::size_t>(p - first);
        v.UCL[j] = shown(uclShown[p], ucl[p]);
        v.Centre[j] = shown(centreShown[p], centre[p]);
        v.LCL[j] = shown(lclShown[p], lcl[p]);
    }
}

}  // namespace

void ReadDataAndLabels::Resize(Long columns) {
    const auto n = static_cast<std::size_t>(columns);
    Data.resize(n);
    DataIn.resize(n);
    Labels.resize(n);
    Symbols.resize(n);
    FullDateLabels.resize(n);
    UCL.resize(n);
    Centre.resize(n);
    LCL.resize(n);
}

platform::Variant ReadDataAndLabels::Item(Long row, Long column) const {
    if (column < 0 || column >= Count()) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
    const auto j = static_cast<std::size_t>(column);
    switch (row) {
        case RDAI_Data:
            return platform::Variant(Data[j]);
        case rdai_datain:
            return platform::Variant(DataIn[j]);
        case RDAI_Labels:
            return platform::Variant(Labels[j]);
        case RDAI_Symbols:
            return platform::Variant(Symbols[j]);
        case RDAI_FullDateLabels:
            return platform::Variant(FullDateLabels[j]);
        case RDAI_UCL:
            return OptionalSingle(UCL[j]);
        case RDAI_Centre:
            return OptionalSingle(Centre[j]);
        case RDAI_LCL:
            return OptionalSingle(LCL[j]);
        default:
            platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
}

void BuildReadDataAndLabels(std::optional<ReadDataAndLabels>& v, Integer intGType, Integer intFirst,
                            Integer intLast) {
    WorkingChart& c = Chart();
    c.GVMax = LastPointOfChart();
    Long last = intLast < 0 ? c.GVMax : intLast;
    // GVMax is already set when this returns, so even a call that leaves v untouched updates it.
    if (intFirst > c.GVMax) return;
    // Any ReadDataAndLabels the caller passed in is replaced by a fresh one.
    v.emplace();
    // v is sized from the requested range before last is clamped to GVMax. For intFirst 2, intLast
    // 9 and GVMax 5 there are eight columns: points 2 to 5 fill columns 0 to 3, and columns 4 to 7
    // keep 0, empty text and Empty.
    v->Resize(last - intFirst + 1);
    if (last > c.GVMax) last = c.GVMax;
    const bool withLimits = IsTrue(DoAllSplitsHaveTwoPoints());
    for (Long p = intFirst; p <= last; ++p) {
        const auto j = static_cast<std::size_t>(p - intFirst);
        const auto point = static_cast<Integer>(p);
        v->DataIn[j] = IsPointPlotted(point, intGType, kFalse, kAxisRangeMarker, kAxisRangeMarker);
        v->Labels[j] = c.HAxL(p);
        v->Symbols[j] = c.Symbol(p);
        v->Data[j] = GetPlottedValue(point, intGType);
    }
    if (withLimits) TakeShownLines(*v, intGType, intFirst, last);
    // The Labels row was taken before this rewrite and keeps the chart's own labels; only
    // FullDateLabels sees the remade ones. For other label kinds nothing is remade and both rows
    // hold the same text.
    MakeFullDateLabels(intFirst);
    for (Long p = intFirst; p <= last; ++p) {
        v->FullDateLabels[static_cast<std::size_t>(p - intFirst)] = c.HAxL(p);
    }
}

}  // namespace tallyscope
