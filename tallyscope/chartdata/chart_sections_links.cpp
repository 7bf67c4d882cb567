// Optional sections " defaultpicturefromaddon " to " drilldown1 ": the add-on's
// picture, limit caps, change marks for the load state, fonts of single graph
// texts, external-data update options, the user's link, the last known data
// path, moves along, and the drill-down.
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/graph_text_look.h"

namespace tallyscope {

namespace {

void ReadDefaultPicture(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.strDefaultPictureFromAddOn = x.in.ReadLine();
}
void NoDefaultPicture(ChartFileContext& x) { x.chart.strDefaultPictureFromAddOn.clear(); }

// The file gives each cap as a flag followed by its value, upper cap first; the value is read even
// when its flag is off, so later fields stay in step.
void ReadLimitCaps(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.blnUclMaxSet = x.in.ReadFlag();
    c.sngUclMax = x.in.ReadSingle();
    c.blnLclMinSet = x.in.ReadFlag();
    c.sngLclMin = x.in.ReadSingle();
}
// Only the two flags are cleared; sngUclMax and sngLclMin keep whatever the chart held before.
void NoLimitCaps(ChartFileContext& x) {
    x.chart.blnUclMaxSet = kFalse;
    x.chart.blnLclMinSet = kFalse;
}

// The section has no default: a nonzero integer adds kStatsCalcChanged to loadState, while a zero
// or a missing section leaves loadState as it is.
void ReadStatsCalcChanged(ChartFileContext& x) {
    SkipMarkerLine(x);
    if (x.in.ReadInteger() != 0) x.loadState += load_state::kStatsCalcChanged;
}

void ReadGraphTextFonts(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    // One font and one colour are read for each graph text counted in NumGraphText when this
    // section is read, so that count must already be set by the graph-text sections.
    for (Long k = 1; k <= c.NumGraphText; ++k) {
        ReadFont(x, {c.GraphTextIndividual_FName(k), c.GraphTextIndividual_FSize(k),
                     c.GraphTextIndividual_FBold(k), c.GraphTextIndividual_FItalic(k),
                     c.GraphTextIndividual_FUnder(k), c.GraphTextIndividual_FStrike(k)});
        c.GraphTextIndividual_Col(k) = x.in.ReadLong();
    }
    // The line after the last colour is consumed so that the next read starts past this section's
    // data.
    x.in.ReadLine();  // not kept
}
// Every graph text takes the chart's graph-text font and colour.
void NoGraphTextFonts(ChartFileContext& x) {
    GiveGraphTextsTheGeneralLook(x.chart, 1, x.chart.NumGraphText);
}

// A whole line holding one number; an empty line is 0.
Long LineAsLong(const std::string& line) {
    if (line.empty()) return 0;
    const std::optional<Double> value = platform::ParseNumber(line);
    // A line that is not a plain number raises a type-mismatch error instead of reading as 0.
    if (!value) platform::RaiseError(platform::error_number::kTypeMismatch);
    return platform::CLng(*value);
}

void ReadUpdateStart(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.ExDatablnUpdateFROM1stInExternalData = x.in.ReadFlag();
    c.ExDatablnUpdateINTO1stInKV = x.in.ReadFlag();
    // The options are read as a whole line so that an empty line gives 0.
    c.ExDatalngUpdateOptions = LineAsLong(x.in.ReadLine());
}
// Charts that name an end of their data update from its start.
void NoUpdateStart(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    // Example: a chart with a non-empty ExDataEndIndex gets both update flags true; one with an
    // empty index gets both false.
    const Flag fromStart = platform::ToFlag(!c.ExDataEndIndex.empty());
    c.ExDatablnUpdateFROM1stInExternalData = fromStart;
    c.ExDatablnUpdateINTO1stInKV = fromStart;
    c.ExDatalngUpdateOptions = 0;
}

// Presence alone counts: no marker line is skipped and nothing is read.
void ReadDataPointChanged(ChartFileContext& x) { x.loadState += load_state::kDataPointChanged; }

void ReadUserHyperlink(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.strUserHyperlink = x.in.ReadLine();
    c.strUserHyperlinkName = x.in.ReadLine();
    c.intUserHyperlinkOption = x.in.ReadFlag();
}
void NoUserHyperlink(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.strUserHyperlink.clear();
    c.strUserHyperlinkName.clear();
    c.intUserHyperlinkOption = 0;
}

void ReadLastKnownDataPath(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.strExDataFileNameLastKnownAbsolute = x.in.ReadLine();
}
void NoLastKnownDataPath(ChartFileContext& x) {
    x.chart.strExDataFileNameLastKnownAbsolute.clear();
}

void ReadShiftedAlong(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.lngShiftedAlong = x.in.ReadLong();
    x.chart.lngShiftedAlongTotal = x.in.ReadLong();
}
void NoShiftedAlong(ChartFileContext& x) {
    x.chart.lngShiftedAlong = 0;
    x.chart.lngShiftedAlongTotal = 0;
}

void ReadDrillDown(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.strDrillDown1 = x.in.ReadLine();
    c.strDrillDown2 = x.in.ReadLine();
    c.lngDrillDown = x.in.ReadLong();
}
void NoDrillDown(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.strDrillDown1.clear();
    c.strDrillDown2.clear();
    c.lngDrillDown = 0;
}

// Each entry pairs a section's marker text with the reader used when a file has the section and
// the default used when it lacks it; nullptr means there is no default.
constexpr ChartSection kSections[] = {
    {" defaultpicturefromaddon ", ReadDefaultPicture, NoDefaultPicture},
    {" ucllclmaxmin ", ReadLimitCaps, NoLimitCaps},
    {" statscalcchangedci01 ", ReadStatsCalcChanged, nullptr},
    {" graphtextindividualfonts ", ReadGraphTextFonts, NoGraphTextFonts},
    {" exdatastartnext ", ReadUpdateStart, NoUpdateStart},
    {" datapointchangedci232 ", ReadDataPointChanged, nullptr},
    {" userhyperlink ", ReadUserHyperlink, NoUserHyperlink},
    {" exdatafilenamelastknownabsolute ", ReadLastKnownDataPath, NoLastKnownDataPath},
    {" shiftedalongtotal ", ReadShiftedAlong, NoShiftedAlong},
    {" drilldown1 ", ReadDrillDown, NoDrillDown},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ChartSection> LinkSections() { return kSections; }

}  // namespace tallyscope
