/*
 * Copies a chart's fields between the working chart and a chart record one field at a time, and
 * each field's copy rule and the direction decide what is carried. CopyChartCounts moves only the
 * scalar kCount fields. CopyChartFields then walks every field pair. For a one-dimensional array,
 * Spans works out element ranges from the source's counts, Clamp cuts each range to the bounds of
 * both arrays, and CopySpan copies element by element. Two-dimensional arrays go through CopyTable
 * and CopyBlock, and Carried pads or trims strings on the way.
 */
#include "tallyscope/chartdata/record_copy.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace tallyscope {

namespace {

constexpr Long kLowest = std::numeric_limits<Long>::min();
constexpr Long kHighest = std::numeric_limits<Long>::max();
// A record keeps LogNosTitle with these blanks behind it.
constexpr std::size_t kTitlePadding = 15;

struct Span {
    Long first;
    Long last;
};
// kWhole covers every index an array could have; Clamp reduces it to the overlap of both arrays'
// bounds, so it never indexes out of range.
constexpr Span kWhole{kLowest, kHighest};

// The counts are taken once from the source fields, so every array in one copy is cut by the same
// numbers.
struct CopyContext {
    CopyDirection direction;
    const ChartFields& from;
    PointCounts counts;

    bool Out() const { return direction == CopyDirection::kToRecord; }
};

bool IsPlottedType(Integer chartType) {
    return chartType == chart_type::kProportion || chartType == chart_type::kRate ||
           chartType == chart_type::kCusum;
}

// The element ranges of a one-dimensional array that a rule carries.
std::vector<Span> Spans(CopyRule rule, const CopyContext& ctx) {
    // t is the last observation (TNVal). l is the last point: NSam for subgroup charts, TNVal
    // otherwise, as CountsOf sets it. p is the Pareto number.
    const Long t = ctx.counts.lastObservation;
    const Long l = ctx.counts.lastPoint;
    const Long p = ctx.counts.paretoNumber;
    switch (rule) {
        case CopyRule::kAlways:
        case CopyRule::kTrimmedIn:
            return {kWhole};
        case CopyRule::kPareto:
            return p > 0 ? std::vector<Span>{kWhole} : std::vector<Span>{};
        case CopyRule::kRawValues:
            if (p <= 0) return {{0, t}};
            // With t = 4 and p = 3, the Pareto block runs from kParetoBlockStart to
            // kParetoBlockStart + 14: five observations for each of three Pareto values, beside
            // the plain range 0 to 4.
            return {{0, t}, {kParetoBlockStart, kParetoBlockStart + (t + 1) * p - 1}};
        case CopyRule::kRawFlags:
            if (p <= 0) return {{0, t}};
            // Flags take one entry per observation in the Pareto block, not one per observation
            // and Pareto value.
            return {{0, t}, {kParetoBlockStart, kParetoBlockStart + t}};
        case CopyRule::kObservations:
            return {{0, t}};
        case CopyRule::kLogNumbers:
            // Log numbers are carried only while the source's blnLogNos is true; otherwise the
            // target keeps what it had.
            return IsTrue(ctx.from.blnLogNos) ? std::vector<Span>{{0, t}} : std::vector<Span>{};
        case CopyRule::kSecondValues:
            if (!ctx.Out()) return {kWhole};
            // Going to a record, a subgroup chart keeps 2 * l + 1 second values (l = 9 gives 0 to
            // 19), and other types keep 0 to t. Coming back, the whole overlap is taken.
            return {{0, ctx.from.CType == chart_type::kSubgroup ? 2 * l + 1 : t}};
        case CopyRule::kPoints:
            return {ctx.Out() ? Span{0, l} : kWhole};
        case CopyRule::kPlotted:
            if (!ctx.Out()) return {kWhole};
            // Only p, u and CuSum charts carry plotted values into a record.
            return IsPlottedType(ctx.from.CType) ? std::vector<Span>{{0, l}} : std::vector<Span>{};
        case CopyRule::kGraphTexts:
            // Graph texts and tolerance pairs are 1-based and counted by the source; a count of 0
            // gives first > last, so nothing is copied.
            return {{1, ctx.from.NumGraphText}};
        case CopyRule::kTolerancePairs:
            return {{1, ctx.from.intNumberTolerancePairs1Based}};
        // Rules not listed, kCount among them, copy no array elements here.
        default:
            return {};
    }
}

// The value as the rule carries it in this direction.
template <typename T>
T Carried(CopyRule rule, const CopyContext& ctx, const T& value) {
    // Only strings change. A kPaddedTitle value gains kTitlePadding blanks going to a record, and
    // kPaddedTitle or kTrimmedIn values are trimmed coming back, so the padding is removed again.
    if constexpr (std::is_same_v<T, std::string>) {
        if (rule == CopyRule::kPaddedTitle && ctx.Out()) {
            return value + std::string(kTitlePadding, ' ');
        }
        if ((rule == CopyRule::kPaddedTitle || rule == CopyRule::kTrimmedIn) && !ctx.Out()) {
            return platform::Trim(value);
        }
    }
    return value;
}

// This takes the highest lower bound and the lowest upper bound. A span outside either array ends
// with first > last, and the copy loop then runs zero times.
Span Clamp(Span span, Long lower1, Long upper1, Long lower2, Long upper2) {
    return {std::max({span.first, lower1, lower2}), std::min({span.last, upper1, upper2})};
}

template <typename T>
void CopySpan(CopyRule rule, const CopyContext& ctx, CheckedArray<T>& to,
              const CheckedArray<T>& from, Span span) {
    const Span s = Clamp(span, to.LBound(), to.UBound(), from.LBound(), from.UBound());
    for (Long i = s.first; i <= s.last; ++i) to(i) = Carried(rule, ctx, from(i));
}

template <typename T>
void CopyBlock(CheckedArray<T>& to, const CheckedArray<T>& from, Span rows, Span columns) {
    // Dimension 1 is the graph or line and dimension 2 the point or segment; each is cut to both
    // arrays' bounds.
    const Span r = Clamp(rows, to.LBound(1), to.UBound(1), from.LBound(1), from.UBound(1));
    const Span c = Clamp(columns, to.LBound(2), to.UBound(2), from.LBound(2), from.UBound(2));
    for (Long j = c.first; j <= c.last; ++j) {
        for (Long i = r.first; i <= r.last; ++i) to(i, j) = from(i, j);
    }
}

template <typename T>
void CopyTable(CopyRule rule, const CopyContext& ctx, CheckedArray<T>& to,
               const CheckedArray<T>& from) {
    switch (rule) {
        case CopyRule::kPointStats:
            // Going to a record, point statistics keep columns 0 to lastPoint for every graph.
            CopyBlock(to, from, kWhole, ctx.Out() ? Span{0, ctx.counts.lastPoint} : kWhole);
            return;
        case CopyRule::kRefSegments:
            // Each reference line carries only its own number of segments from the source, 1 to
            // intNumberSegments1Based(line).
            for (Long line = 1; line <= kReferenceLines; ++line) {
                CopyBlock(to, from, {line, line}, {1, ctx.from.intNumberSegments1Based(line)});
            }
            return;
        case CopyRule::kAlways:
            CopyBlock(to, from, kWhole, kWhole);
            return;
        default:
            return;
    }
}

template <typename T>
void CopyField(CopyRule rule, const CopyContext& ctx, T& to, const T& from) {
    // A scalar is copied for kAlways and the two string rules, and for kPareto only when the
    // source's Pareto number is positive. Every other rule, kCount included, leaves the scalar as
    // it is, since CopyChartCounts has already moved the counts.
    const bool carried = rule == CopyRule::kAlways || rule == CopyRule::kPaddedTitle ||
                         rule == CopyRule::kTrimmedIn ||
                         (rule == CopyRule::kPareto && ctx.counts.paretoNumber > 0);
    if (carried) to = Carried(rule, ctx, from);
}

template <typename T>
void CopyField(CopyRule rule, const CopyContext& ctx, CheckedArray<T>& to,
               const CheckedArray<T>& from) {
    // Rank 2 arrays follow the table rules. Rank 1 arrays copy each span the rule yields, which is
    // two spans for Pareto raw data.
    if (from.Rank() == 2) return CopyTable(rule, ctx, to, from);
    for (const Span& span : Spans(rule, ctx)) CopySpan(rule, ctx, to, from, span);
}

}  // namespace

void CopyChartCounts(ChartFields& to, const ChartFields& from) {
    ForEachRecordFieldPair(to, from, [](const FieldInfo& info, auto& t, const auto& f) {
        if constexpr (!kIsArray<std::remove_cvref_t<decltype(t)>>) {
            // Only scalars ruled kCount are copied, so the caller can size the target's arrays
            // from them before CopyChartFields runs.
            if (info.copy == CopyRule::kCount) t = f;
        }
    });
}

void CopyChartFields(ChartFields& to, const ChartFields& from, CopyDirection direction) {
    const CopyContext ctx{direction, from, CountsOf(from)};
    ForEachRecordFieldPair(to, from, [&](const FieldInfo& info, auto& t, const auto& f) {
        try {
            CopyField(info.copy, ctx, t, f);
        } catch (const platform::RuntimeError&) {
            // A field that cannot be copied is skipped; the copy goes on.
        }
    });
}

}  // namespace tallyscope
