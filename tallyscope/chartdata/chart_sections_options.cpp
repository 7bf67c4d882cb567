// Optional sections " strpucoldescription " to " newreflines ": p and u
// column descriptions, limits at 0 and 100, per-split trends, statistics and
// rounding options, automatic scales, wavy limits, tolerances and reference
// lines. Several defaults turn the data of older sections into these.
#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/chart_file_notices.h"
#include "tallyscope/chartdata/kelvane_settings.h"

namespace tallyscope {

namespace {

using chart_type::kLinearTrend;

void ReadPuColumnDescriptions(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.strpuColDescription(0) = x.in.ReadText();
    x.chart.strpuColDescription(1) = x.in.ReadText();
}
void NoPuColumnDescriptions(ChartFileContext& x) {
    x.chart.strpuColDescription(0).clear();
    x.chart.strpuColDescription(1).clear();
}

void ReadIgnoreLimits(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.blnIgnoreLCL0 = x.in.ReadFlag();
    x.chart.blnIgnoreUCL100 = x.in.ReadFlag();
}
void NoIgnoreLimits(ChartFileContext& x) {
    // Without the section both flags come from the stored kelvane settings as they are at load
    // time, not from the file.
    x.chart.blnIgnoreLCL0 = ReadKelvaneFlag(kelvane_setting::kDefaultIgnoreLCL0);
    x.chart.blnIgnoreUCL100 = ReadKelvaneFlag(kelvane_setting::kDefaultIgnoreUCL100);
}

void SetTrendOfEverySplit(WorkingChart& c, Flag trend) {
    for (Long k = 1; k <= c.SplitP; ++k) c.blnTrend(k) = trend;
}

void ReadSplitTrends(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    // One flag per split, splits 1 to SplitP, so SplitP must already hold the file's split count.
    for (Long k = 1; k <= c.SplitP; ++k) c.blnTrend(k) = x.in.ReadFlag();
    // The allow-trend setting is saved whenever the section is present, whatever flags were read.
    SaveKelvaneSetting(kelvane_setting::kAllowTrend, "-1");
}
// The old linear-trend chart and the subgroup trend become an individuals or
// subgroup chart whose splits are all trends.
void NoSplitTrends(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    // Every split is first set to no trend; the old trend flags then decide whether all of them
    // become trends.
    SetTrendOfEverySplit(c, kFalse);
    // This test must come before SubGpLinearTrend is cleared at the end. Example: a subgroup chart
    // with the old flag on keeps its type and gets trends on all splits; a kLinearTrend chart gets
    // the same and also becomes kIndividuals.
    const bool subgroupTrend = c.CType == chart_type::kSubgroup && IsTrue(c.SubGpLinearTrend);
    if (c.CType == kLinearTrend || subgroupTrend) {
        SetTrendOfEverySplit(c, kTrue);
        ShowNewTrendNotice();
        SaveKelvaneSetting(kelvane_setting::kAllowTrend, "-1");
        if (c.CType == kLinearTrend) c.CType = chart_type::kIndividuals;
    }
    // The old flag is always cleared, so the trend now lives only in blnTrend.
    c.SubGpLinearTrend = kFalse;
}

void ReadShowStats(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.intShowStats = x.in.ReadInteger();
}
void NoShowStats(ChartFileContext& x) {
    x.chart.intShowStats = ReadKelvaneInteger(kelvane_setting::kShowStats);
}

void ReadAlignToDecimalPlaces(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.blnAlignUclLclToDP = x.in.ReadFlag();
}
// Limits rounded to whole numbers are drawn at the rounded values.
void NoAlignToDecimalPlaces(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.blnAlignUclLclToDP = kFalse;
    // Example: DecPl(1) of 2 leaves the flag off with no notice; DecPl(1) of 0 turns it on and
    // shows the rounding notice.
    if (c.DecPl(1) != 0) return;
    c.blnAlignUclLclToDP = kTrue;
    ShowRoundingNotice();
}

void ReadAutomaticScales(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.blnULimAuto(0) = x.in.ReadFlag();
    c.blnULimAuto(1) = x.in.ReadFlag();
    c.blnLLimAuto(0) = x.in.ReadFlag();
    c.blnLLimAuto(1) = x.in.ReadFlag();
}
void NoAutomaticScales(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    // A nonzero old autoScale makes the upper and lower limits of both graphs automatic; zero
    // makes all four manual.
    const Flag automatic = platform::ToFlag(x.old.autoScale != 0);
    for (Long g = 0; g <= 1; ++g) c.blnULimAuto(g) = c.blnLLimAuto(g) = automatic;
}

void ReadWavyLimits(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.blnWavypuChart = x.in.ReadFlag();
    x.chart.blnWavyOnlyWhenNeeded = x.in.ReadFlag();
}
void NoWavyLimits(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    // The notice is shown only for proportion and rate charts, but both wavy flags take the stored
    // settings for every chart type.
    if (c.CType == chart_type::kProportion || c.CType == chart_type::kRate) {
        ShowWavyLimitsNotice();
    }
    c.blnWavypuChart = ReadKelvaneFlag(kelvane_setting::kWavypuChart);
    c.blnWavyOnlyWhenNeeded = ReadKelvaneFlag(kelvane_setting::kWavyOnlyWhenNeeded);
}

// Two values the chart does not keep.
void SkipStatsChanged(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.in.ReadInteger();
    x.in.ReadInteger();
}

// Fields come in file order, upper before lower; the two texts are read and dropped so that the
// colours after them land in the right fields.
void ReadTolerancePair(ChartFileContext& x, Long j) {
    WorkingChart& c = x.chart;
    c.blnUppTolSet(j) = x.in.ReadFlag();
    c.blnLowTolSet(j) = x.in.ReadFlag();
    c.sngUppTol(j) = x.in.ReadSingle();
    c.sngLowTol(j) = x.in.ReadSingle();
    x.in.ReadText();  // the pair's two texts are not kept
    x.in.ReadText();
    c.lngUppTolColour(j) = x.in.ReadLong();
    c.lngLowTolColour(j) = x.in.ReadLong();
    c.intTolUntilHaxL(j) = x.in.ReadInteger();
}

void ReadTolerances(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.intNumberTolerancePairs1Based = x.in.ReadInteger();
    // Pairs are 1-based; a count of 0 reads none and goes straight to the three trailing flags.
    for (Long j = 1; j <= c.intNumberTolerancePairs1Based; ++j) ReadTolerancePair(x, j);
    c.UseRealSDCapab = x.in.ReadFlag();
    c.blnZFactor = x.in.ReadFlag();
    c.blnTargetWithin = x.in.ReadFlag();
}

// The old capability limits become tolerance pair 1; equal limits set only
// the lower one.
void NoTolerances(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    const OldStyleData& old = x.old;
    // Without old capability limits the chart gets no tolerance pairs and all three flags off.
    if (!old.capabilityPresent) {
        c.intNumberTolerancePairs1Based = 0;
        c.UseRealSDCapab = c.blnZFactor = c.blnTargetWithin = kFalse;
        return;
    }
    c.blnTargetWithin = kFalse;
    c.intNumberTolerancePairs1Based = 1;
    // Example: old limits 5 and 5 give only a lower tolerance of 5; limits 10 and 2 give an upper
    // tolerance of 10 and a lower one of 2.
    if (old.capabilityUpper == old.capabilityLower) {
        c.blnUppTolSet(1) = kFalse;
    } else {
        c.blnUppTolSet(1) = kTrue;
        c.sngUppTol(1) = old.capabilityUpper;
    }
    c.blnLowTolSet(1) = kTrue;
    c.sngLowTol(1) = old.capabilityLower;
    c.lngUppTolColour(1) = c.lngLowTolColour(1) = kPaletteColour5;
    c.intTolUntilHaxL(1) = -1;
    // old.realSd is set by the realsdcapab section's reader.
    c.UseRealSDCapab = platform::ToFlag(IsTrue(old.realSd));
}

void ReadReferenceLine(ChartFileContext& x, Long r) {
    WorkingChart& c = x.chart;
    x.in.ReadInteger();  // not kept
    c.intRefLineGroupGType(r) = x.in.ReadInteger();
    c.strRefLineText(r) = x.in.ReadText();
    c.intNumberSegments1Based(r) = x.in.ReadInteger();
    // Segments are 1-based and read in order; a count of 0 reads no segment data for the line.
    for (Long s = 1; s <= c.intNumberSegments1Based(r); ++s) {
        c.blnSegmentUsed(r, s) = x.in.ReadFlag();
        c.sngRefLineValueAtStartOfSegment(r, s) = x.in.ReadSingle();
        c.sngRefLineValueAtEndOfSegment(r, s) = x.in.ReadSingle();
        c.lngRefLineColour(r, s) = x.in.ReadLong();
        c.intRefLineSegmentUntilHaxL(r, s) = x.in.ReadInteger();
    }
}

void ReadReferenceLines(ChartFileContext& x) {
    SkipMarkerLine(x);
    // All kReferenceLines lines are always read, and the zero-line flag after them replaces the
    // one the service section set.
    for (Long r = 1; r <= kReferenceLines; ++r) ReadReferenceLine(x, r);
    x.chart.ZeroLine = x.in.ReadFlag();
}

// Each old reference line that is on becomes a line of one segment across
// the whole chart.
void NoReferenceLines(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (int r = 1; r <= kReferenceLines; ++r) {
        const OldReferenceLine& old = x.old.Line(r);
        // Lines that are off are left as the chart already had them.
        if (old.on == 0) continue;
        c.intNumberSegments1Based(r) = 1;
        c.blnSegmentUsed(r, 1) = kTrue;
        // Start and end both take the old value, so the line is level.
        c.sngRefLineValueAtStartOfSegment(r, 1) = old.value;
        c.sngRefLineValueAtEndOfSegment(r, 1) = old.value;
        c.intRefLineGroupGType(r) = old.graph;
        c.lngRefLineColour(r, 1) = old.colour;
        c.strRefLineText(r) = old.text;
        c.intRefLineSegmentUntilHaxL(r, 1) = -1;
    }
    // The zero line is turned on whether or not any old line was on.
    c.ZeroLine = kTrue;
}

// Marker texts with their readers and defaults; the entry with nullptr has no default.
constexpr ChartSection kSections[] = {
    {" strpucoldescription ", ReadPuColumnDescriptions, NoPuColumnDescriptions},
    {" ignorelcl0ucl100 ", ReadIgnoreLimits, NoIgnoreLimits},
    {" blntrendforsplits ", ReadSplitTrends, NoSplitTrends},
    {" intShowStats ", ReadShowStats, NoShowStats},
    {" alignucllcltodp ", ReadAlignToDecimalPlaces, NoAlignToDecimalPlaces},
    {" ulimllimauto ", ReadAutomaticScales, NoAutomaticScales},
    {" wavypuchart ", ReadWavyLimits, NoWavyLimits},
    {" statsdataclacchanged ", SkipStatsChanged, nullptr},
    {" newcapability ", ReadTolerances, NoTolerances},
    {" newreflines ", ReadReferenceLines, NoReferenceLines},
};

}  // namespace

std::span<const ChartSection> OptionSections() { return kSections; }

}  // namespace tallyscope
