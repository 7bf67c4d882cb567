/*
 * Fills graph 0's per-point lines for one split of a p or u chart. HasOwnLimits decides point by
 * point whether the point gets limits from its own sample size (ProportionLimits or RateLimits on
 * the split centre, clamped at 0 and, for p, at 1) or the split's limits with the visibility of
 * the split's first point. FillWavyLines walks the split's points and hides lines when the split
 * has too few usable points. Its values come from the effective split, so a split that carries on
 * its predecessor's limits uses the predecessor's centre and mean sample size.
 */
#include "tallyscope/spc/wavy_limits.h"

#include "platform/runtime/numbers.h"
#include "tallyscope/spc/limit_formulas.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {

namespace {

using platform::StoreSingle;

// What the lines of one split are made of: the centre, the mean sample size
// and where each point's sample size is kept.
struct WavySplit {
    // On p charts the centre is Mr and the mean sample size is mx; u charts swap the two, and a
    // point's sample size comes from XData for p and RData for u.
    bool proportion = true;  // p chart, else u chart
    Single centre = 0;
    Single meanSampleSize = 0;
};

WavySplit WavySplitOf(const WorkingChart& c, Long e) {
    const bool proportion = ChartKindOf(c.CType) == ChartKind::kProportion;
    if (proportion) return {true, c.Mr(e), c.mx(e)};
    return {false, c.mx(e), c.Mr(e)};
}

Single SampleSizeAt(const WorkingChart& c, const WavySplit& w, Long p) {
    return w.proportion ? c.XData(p) : c.RData(p);
}

void OwnLimits(WorkingChart& c, const WavySplit& w, bool usable, Single n, Long p) {
    // An unusable point or a zero sample size gets limits 1 and 0 with both lines hidden, so the
    // limit formulas are never called with n = 0.
    if (!usable || n == 0) {
        c.PointStatsUcl(0, p) = 1;
        c.PointStatsLcl(0, p) = 0;
        HideLine(c, Line::kUcl, 0, p);
        HideLine(c, Line::kLcl, 0, p);
        return;
    }
    const LimitPair limits = w.proportion ? ProportionLimits(w.centre, n) : RateLimits(w.centre, n);
    c.PointStatsUcl(0, p) = StoreSingle(limits.upper);
    c.PointStatsLcl(0, p) = StoreSingle(limits.lower);
    // A negative lower limit is raised to 0 and hidden when blnIgnoreLCL0 asks for it; a p chart's
    // upper limit above 1 is capped at 1 in the same way.
    if (c.PointStatsLcl(0, p) < 0) {
        c.PointStatsLcl(0, p) = 0;
        if (IsTrue(c.blnIgnoreLCL0)) HideLine(c, Line::kLcl, 0, p);
    }
    if (w.proportion && c.PointStatsUcl(0, p) > 1) {
        c.PointStatsUcl(0, p) = 1;
        if (IsTrue(c.blnIgnoreUCL100)) HideLine(c, Line::kUcl, 0, p);
    }
}

// The split's limits, shown where they are shown at the split's first point.
void SplitLimits(WorkingChart& c, Long e, Long f, Long p) {
    // Takes the split's stored limits and copies the visibility of the split's first point f.
    c.PointStatsUcl(0, p) = c.Ucl(e, 0);
    c.PointStatsLcl(0, p) = c.Lcl(e, 0);
    c.PointStatsblnUclVisible(0, p) = c.PointStatsblnUclVisible(0, f);
    c.PointStatsblnLclVisible(0, p) = c.PointStatsblnLclVisible(0, f);
}

}  // namespace

bool HasOwnLimits(Flag blnWavy, Flag blnOnlyWhenNeeded, bool usable, Single sampleSize,
                  Single meanSampleSize, Single tolerance) {
    if (!IsTrue(blnWavy)) return false;
    if (!IsTrue(blnOnlyWhenNeeded)) return true;
    if (!usable) return false;
    // For example, a mean of 100 and tolerance 0.1 give 90 and 110: a size of 95 or 110 keeps the
    // split's limits, while 111 gets its own.
    const Single low = StoreSingle((1.0 - tolerance) * meanSampleSize);
    const Single high = StoreSingle((1.0 + tolerance) * meanSampleSize);
    return !(low <= sampleSize && high >= sampleSize);
}

void FillWavyLines(WorkingChart& c, const StatPass& pass) {
    const Long e = EffectiveSplit(c, pass.intSplit);
    const Long f = pass.intFirstPoint;
    const WavySplit w = WavySplitOf(c, e);
    // The count comes from the effective split, so a carried split uses its predecessor's count.
    const Long usableInSplit = pass.intUsableInSplit(e);
    for (Long p = f; p <= pass.intLastPoint; ++p) {
        const bool usable = c.PGVI(p) == kTrue;
        const Single n = SampleSizeAt(c, w, p);
        if (HasOwnLimits(c.blnWavypuChart, c.blnWavyOnlyWhenNeeded, usable, n, w.meanSampleSize,
                         pass.sngWavyTolerance)) {
            OwnLimits(c, w, usable, n, p);
        } else {
            SplitLimits(c, e, f, p);
        }
        c.PointStatsCentre(0, p) = w.centre;
        // Fewer than two usable points hides both limits; no usable point hides the centre as
        // well. This runs after the limits are set, so it overrides any visibility copied or set
        // above.
        if (usableInSplit < 2) {
            HideLine(c, Line::kUcl, 0, p);
            HideLine(c, Line::kLcl, 0, p);
        }
        if (usableInSplit == 0) HideLine(c, Line::kCentre, 0, p);
    }
}

}  // namespace tallyscope
