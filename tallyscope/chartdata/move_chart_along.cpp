/*
 * Moves the working chart left by n points, with every helper writing into the one WorkingChart
 * that Chart() returns. MoveChartAlong first recomputes GVMax and clamps n. It then rotates the
 * symbol pattern, advances the label definition, and moves the point arrays, graph texts and split
 * boundaries. Next it checks that the splits keep two points and recalculates. Last it moves the
 * Pareto categories, positions and tolerance and reference-line spans. Because the check runs
 * before the recalculation, any SplitNone(0) it sets is already in place when the chart is
 * recalculated.
 */
#include "tallyscope/chartdata/move_chart_along.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/date_labels.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/plotted_values.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/split_checks.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/spc/graph_text_anchors.h"
#include "tallyscope/spc/rescale.h"

namespace tallyscope {

namespace {

using chart_type::kProportion;
using chart_type::kSubgroup;

constexpr const char* kTrendNotice =
    "The control limits for the trend in the first split will be calculated on the new data; "
    "they can not be continued from the previous data.";

// The pattern turned left by n characters, so each remaining point keeps its
// symbol; an empty pattern first becomes the one character of code 131.
void RotateSymbolPattern(WorkingChart& c, Long n) {
    if (c.Symb.empty()) c.Symb = DefaultSymbolPattern();
    // Turns by n modulo the pattern length, so a 3-character pattern moved by 7 turns left by 1
    // and ABC becomes BCA.
    const auto r = static_cast<std::ptrdiff_t>(n % static_cast<Long>(c.Symb.size()));
    std::rotate(c.Symb.begin(), c.Symb.begin() + r, c.Symb.end());
}

// One observation's raw value, flag, comment and log number from `from`.
void MoveObservation(WorkingChart& c, Long to, Long from) {
    c.XData(to) = c.XData(from);
    c.XDataI(to) = c.XDataI(from);
    c.Comments(to) = c.Comments(from);
    if (IsTrue(c.blnLogNos)) c.LogNos(to) = c.LogNos(from);
}

void ClearObservation(WorkingChart& c, Long at) {
    // Only the flag goes to 0, so the tail keeps its old raw values while counting as empty.
    c.XDataI(at) = 0;
    c.Comments(at).clear();
    if (IsTrue(c.blnLogNos)) c.LogNos(at).clear();
}

void MovePoint(WorkingChart& c, Long to, Long from, Long k) {
    // Subgroup s owns observation slots s*k to s*k+k-1 and RData entries 2s and 2s+1. With k=5,
    // from=3 and to=0, observations 15 to 19 move to 0 to 4, and RData 6 and 7 move to 0 and 1.
    if (c.CType == kSubgroup) {
        for (Long j = 0; j < k; ++j) MoveObservation(c, to * k + j, from * k + j);
        c.RData(2 * to) = c.RData(2 * from);
        c.RData(2 * to + 1) = c.RData(2 * from + 1);
    } else {
        MoveObservation(c, to, from);
        c.RData(to) = c.RData(from);
    }
    c.RDataI(to) = c.RDataI(from);
    c.Symbol(to) = c.Symbol(from);
    c.PointColour(to) = c.PointColour(from);
    c.GV(to) = c.GV(from);
    c.PGVI(to) = c.PGVI(from);
    c.GR(to) = c.GR(from);
    c.HAxL(to) = c.HAxL(from);
}

void ClearTailPoint(WorkingChart& c, Long at, Long k) {
    if (c.CType == kSubgroup) {
        for (Long j = 0; j < k; ++j) ClearObservation(c, at * k + j);
    } else {
        ClearObservation(c, at);
    }
    // Symbols and plotted values are left alone here because MovePoints rebuilds them for the tail
    // afterwards.
    c.RDataI(at) = 0;
    c.PointColour(at) = -1;
    c.PGVI(at) = 0;
}

void MovePoints(WorkingChart& c, Long n) {
    const Long last = c.GVMax;
    const Long k = c.CType == kSubgroup ? ObservationsPerSubgroup(c) : 1;
    // The loop must run ascending, since the source i+n lies above the target i and is read before
    // anything overwrites it. With last=9 and n=3, points 3 to 9 go to 0 to 6 and points 7 to 9
    // are cleared. With n=last+1, every point is cleared.
    for (Long i = 0; i <= last - n; ++i) MovePoint(c, i, i + n, k);
    for (Long i = last - n + 1; i <= last; ++i) ClearTailPoint(c, i, k);
    MakeDateLabels(static_cast<Integer>(last - n + 1), kFalse);
    DecodeSymbolString(static_cast<Integer>(last - n + 1), static_cast<Integer>(last), kFalse);
    CalculateAllPlottedValues();
}

// Whether graph text t stays after the move, with its anchors moved.
bool MoveGraphText(WorkingChart& c, Integer t, Long n) {
    // A point anchor whose point left the chart (p < n) removes the text; otherwise the anchor is
    // recomputed for p - n and x is clamped to 0. A free line end below 0 becomes -1. Free and
    // other texts stay only while x is still 0 or more.
    c.GTextX(t) = static_cast<Single>(c.GTextX(t) - n);
    switch (GetGraphTextAnchorKind(t)) {
        case anchor_kind::kPoint: {
            const Long p = GetGraphTextAnchorPoint(t);
            if (p < n) return false;
            c.ToLineX(t) = AnchorForPoint(p - n);
            if (c.GTextX(t) < 0) c.GTextX(t) = 0;
            return true;
        }
        case anchor_kind::kFree:
            c.ToLineX(t) = static_cast<Single>(c.ToLineX(t) - n);
            if (c.ToLineX(t) < 0) c.ToLineX(t) = -1;
            return c.GTextX(t) >= 0;
        default:
            return c.GTextX(t) >= 0;
    }
}

void MoveGraphTexts(WorkingChart& c, Long n) {
    Integer t = 1;
    // After a removal the same index is examined again instead of advancing.
    while (t <= c.NumGraphText) {
        if (MoveGraphText(c, t, n)) {
            ++t;
        } else {
            RemoveGraphText(c, t);
        }
    }
}

// The split whose limits split s shows: s - 1 when it carries them on.
Long EffectiveSplit(const WorkingChart& c, Long s) {
    // Looks back only one split: with s=3 and NewXV(2) true, split 3 shows split 2's limits. The
    // per-split flags are indexed from 0, so split s's flags sit at s - 1.
    return s > 1 && IsTrue(c.NewXV(s - 1)) ? s - 1 : s;
}

// A split without limits, or a run-chart split, shows no limits of its own:
// they are placeholders or hidden, never to be carried as manual limits.
bool ShowsNoLimits(const WorkingChart& c, Long s) {
    const Long e = EffectiveSplit(c, s);
    return IsTrue(c.SplitNone(e - 1)) || IsTrue(c.SplitRun(e - 1));
}

void CarryLimitsAsManual(WorkingChart& c, Long s) {
    c.ManualLim = kTrue;
    // Both graphs' limits (g 0 and 1) become manual ones. For a p chart, ManualMx(0) takes Mr(s)
    // instead of mx(s).
    for (Long g = 0; g <= 1; ++g) {
        c.ManualUcl(g) = c.Ucl(s, g);
        c.ManualLcl(g) = c.Lcl(s, g);
    }
    c.ManualMx(0) = c.CType == kProportion ? c.Mr(s) : c.mx(s);
    c.ManualMx(1) = c.Mr(s);
}

// The new first split lies inside the old last split.
void KeepOnlyLastSplit(WorkingChart& c) {
    const Long last = c.SplitP;
    const Long e = EffectiveSplit(c, last);
    // Through EffectiveSplit, a last split that carried on its predecessor's limits takes its
    // predecessor's run and no-limit flags.
    c.SplitRun(0) = IsTrue(c.SplitRun(e - 1)) ? kTrue : kFalse;
    c.SplitNone(0) = IsTrue(c.SplitNone(e - 1)) ? kTrue : kFalse;
    c.NewXV(0) = kFalse;
    c.blnTrend(1) = c.blnTrend(last);
    c.Split(1) = static_cast<Integer>(Long{c.GVMax} + 1);
    c.SplitP = 1;
    c.XV = 0;
    c.ManualLim = kFalse;
}

// Old split s becomes split 1.
void StartWithSplit(WorkingChart& c, Long s, Long n) {
    const bool noLimits = ShowsNoLimits(c, s);
    const Long e = EffectiveSplit(c, s);
    const Flag firstRun = c.SplitRun(e - 1), firstNone = c.SplitNone(e - 1);
    if (noLimits) {
        c.ManualLim = kFalse;
    } else {
        CarryLimitsAsManual(c, s);
    }
    // With SplitP=4 and s=2, three splits remain. New split d takes old split d+s-1's boundary
    // minus n, along with its flags.
    c.SplitP = static_cast<Integer>(c.SplitP - s + 1);
    for (Long d = 1; d <= c.SplitP; ++d) {
        c.Split(d) = static_cast<Integer>(c.Split(d + s - 1) - n);
        c.SplitRun(d - 1) = c.SplitRun(d + s - 2);
        c.SplitNone(d - 1) = c.SplitNone(d + s - 2);
        c.NewXV(d - 1) = c.NewXV(d + s - 2);
        c.blnTrend(d) = c.blnTrend(d + s - 1);
    }
    if (noLimits) {  // the first split has no predecessor to carry limits from
        c.SplitRun(0) = firstRun;
        c.SplitNone(0) = firstNone;
        c.NewXV(0) = kFalse;
    }
    c.Split(c.SplitP) = static_cast<Integer>(Long{c.GVMax} + 1);
    if (c.SplitP == 1) c.XV = 0;
}

void MoveSplits(WorkingChart& c, Long n) {
    Long found = 0;
    // A boundary equal to n makes that split the new first split, while the first boundary above n
    // puts point n in the split before it. With Split {0,10,20,30}, SplitP=3 and n=12, found is 2,
    // and the boundaries become 0, 8 and the end marker GVMax+1.
    for (Long s = 1; s <= c.SplitP; ++s) {
        if (c.Split(s - 1) == n) found = s;
        if (c.Split(s - 1) > n) found = s - 1;
        if (found != 0) break;
    }
    // No boundary is at or above n, so the new first point lies in the old last split.
    if (found == 0) {
        KeepOnlyLastSplit(c);
    } else {
        StartWithSplit(c, found, n);
    }
    if (IsTrue(c.blnTrend(1))) {
        c.ManualLim = kFalse;
        ShowLibraryMessage(kTrendNotice, platform::message_box::kInformation);
    }
}

void MoveParetoCategories(WorkingChart& c, Long n) {
    const Long categories = c.ParetoNumber;
    if (categories <= 0) return;
    const Long last = c.GVMax;
    // Point i's category values start at kParetoBlockStart + categories*i, and its flag sits at
    // kParetoBlockStart + i. The loop runs ascending so each source is read before it is
    // overwritten. With 3 categories and n=2, point 0 takes slots start+6 to start+8.
    for (Long i = 0; i <= last; ++i) {
        const bool kept = i <= last - n;
        for (Long j = 0; j < categories; ++j) {
            Single& value = c.XData(kParetoBlockStart + categories * i + j);
            value = kept ? c.XData(kParetoBlockStart + categories * (i + n) + j) : Single{0};
        }
        c.XDataI(kParetoBlockStart + i) =
            kept ? c.XDataI(kParetoBlockStart + i + n) : Integer{0};
    }
}

void MovePositions(WorkingChart& c, Long n, Long n0) {
    // The other markers move by the clamped n, while the start position moves by the unclamped n0.
    // Whatever n0 pushes past 0 is added to lngShiftedAlongTotal, so start 5 and n0 8 raise the
    // total by 3 and leave the position at 0.
    c.NextHAxLToDiagnose = static_cast<Integer>(std::max<Long>(c.NextHAxLToDiagnose - n, 0));
    c.ExDataLastHAxLPosition =
        static_cast<Integer>(std::max<Long>(c.ExDataLastHAxLPosition - n, 0));
    const Long start = c.ExDataStartHaxlPosition - n0;
    if (start < 0) c.lngShiftedAlongTotal = c.lngShiftedAlongTotal - start;
    c.ExDataStartHaxlPosition = static_cast<Integer>(std::max<Long>(start, 0));
}

// Moves entries `first` onwards of every field of `rule` to slot 1 onwards;
// with a line, only that line's entries of the (line, entry) fields.
void DropLeadingEntries(WorkingChart& c, CopyRule rule, Long first, Long count, Long line = 0) {
    // Only array fields with the matching copy rule are touched, and entries past the kept count
    // are left as they were. The ascending copy is sound because the target t-first+1 never
    // exceeds t.
    ForEachRecordField(c, [&](const FieldInfo& info, auto& field) {
        if constexpr (kIsArray<std::remove_cvref_t<decltype(field)>>) {
            if (info.copy != rule) return;
            for (Long t = first; t <= count; ++t) {
                if (line == 0) {
                    field(t - first + 1) = field(t);
                } else {
                    field(line, t - first + 1) = field(line, t);
                }
            }
        }
    });
}

// Spans whose last point lies before the new first point go; the rest end n
// points earlier (an open span, -1, and every span after it, stay).
template <typename UntilAt>
Integer MoveSpans(WorkingChart& c, CopyRule rule, Integer count, Long n, UntilAt until,
                  Long line = 0) {
    if (count < 1) return count;
    // Skips the leading spans that end before n, stopping at an open span. With ends {4,9,-1} and
    // n=6, first is 2 and two spans remain: one ending at 3 and one still open.
    Long first = 1;
    while (first <= count && until(first) != -1 && until(first) < n) ++first;
    DropLeadingEntries(c, rule, first, count, line);
    const auto kept = static_cast<Integer>(count - first + 1);
    for (Long t = 1; t <= kept && until(t) != -1; ++t) {
        until(t) = static_cast<Integer>(until(t) - n);
    }
    return kept;
}

void MoveTolerancesAndReferenceLines(WorkingChart& c, Long n) {
    // Tolerance pairs use single-index fields, while each reference line passes r so the (line,
    // entry) fields are used.
    c.intNumberTolerancePairs1Based =
        MoveSpans(c, CopyRule::kTolerancePairs, c.intNumberTolerancePairs1Based, n,
                  [&](Long t) -> Integer& { return c.intTolUntilHaxL(t); });
    for (Long r = 1; r <= kReferenceLines; ++r) {
        c.intNumberSegments1Based(r) =
            MoveSpans(c, CopyRule::kRefSegments, c.intNumberSegments1Based(r), n,
                      [&](Long t) -> Integer& { return c.intRefLineSegmentUntilHaxL(r, t); }, r);
    }
}

}  // namespace

Flag MoveChartAlong(Long n, bool& blnMarkedNoLimits) {
    blnMarkedNoLimits = false;
    if (n < 0) platform::RaiseError(platform::error_number::kInvalidProcedureCall);
    WorkingChart& c = Chart();
    // The unclamped n0 moves the pattern, the labels and the start position. Everything else uses
    // n clamped to the point count, so GVMax=9 and n=15 give n=10 and every point leaves.
    const Long n0 = n;
    c.GVMax = c.CType == kSubgroup ? c.NSam : c.TNVal;
    n = std::min<Long>(n, Long{c.GVMax} + 1);
    RotateSymbolPattern(c, n0);
    AdvanceLabelDefinition(n0);
    MovePoints(c, n);
    MoveGraphTexts(c, n);
    MoveSplits(c, n);
    Flag result = kTrue;
    if (!IsTrue(DoAllSplitsHaveTwoPoints())) {
        result = kFalse;
        blnMarkedNoLimits = !IsTrue(c.SplitNone(0));
        c.SplitNone(0) = kTrue;
    }
    RecalculateWithStoredScaling();
    MoveParetoCategories(c, n);
    MovePositions(c, n, n0);
    MoveTolerancesAndReferenceLines(c, n);
    // Grows by the clamped n only.
    c.lngShiftedAlong = c.lngShiftedAlong + n;
    c.blnDataChanged = kTrue;
    return result;
}

Flag MoveChartAlong(Long n) {
    bool marked = false;
    return MoveChartAlong(n, marked);
}

}  // namespace tallyscope
