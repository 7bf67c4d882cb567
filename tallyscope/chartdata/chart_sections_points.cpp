// Optional sections " dates " to " newxv ": dates, old reference lines 3 and
// 4, the import description, log numbers, comments, point colours, the
// reference font and colours, subgroup trends, added graph texts and the
// carried-over limits of splits.
#include <algorithm>

#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_file_format.h"

namespace tallyscope {

namespace {

// Point size given to the reference font when a file lacks the reftolcol section.
constexpr Single kReferenceFontSize = 8.25f;

void ReadDates(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.dteCreated = x.in.ReadDate();
    x.chart.dteSecondDate = x.in.ReadDate();
}
void NoDates(ChartFileContext& x) {
    x.chart.dteCreated = 0;
    x.chart.dteSecondDate = 0;
}

void ReadServiceLines34(ChartFileContext& x) {
    SkipMarkerLine(x);
    OldStyleData& old = x.old;
    old.Line(3).value = x.in.ReadSingle();
    old.Line(4).value = x.in.ReadSingle();
    old.Line(3).on = x.in.ReadInteger();
    old.Line(4).on = x.in.ReadInteger();
    old.Line(3).graph = x.in.ReadInteger();
    old.Line(4).graph = x.in.ReadInteger();
}

void ReadImportDescription(ChartFileContext& x) {
    SkipMarkerLine(x);
    x.chart.ImportDescription = x.in.ReadLine();
}
// A file without the section takes the main title, Title(0), as its import description.
void NoImportDescription(ChartFileContext& x) { x.chart.ImportDescription = x.chart.Title(0); }

void ReadLogNumbers(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    c.LogNosTitle = x.in.ReadLine();
    c.blnLogNos = x.in.ReadInteger();
    // With blnLogNos 0 no per-point lines follow; otherwise there is one line per point, 0 to
    // TNVal, so TNVal must already be set.
    if (c.blnLogNos == 0) return;
    for (Long k = 0; k <= c.TNVal; ++k) c.LogNos(k) = x.in.ReadLine();
}
void NoLogNumbers(ChartFileContext& x) {
    x.chart.LogNosTitle.clear();
    x.chart.blnLogNos = kFalse;
}

void ReadComments(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    // One line per point, 0 to TNVal; without the section the comments are not touched.
    for (Long k = 0; k <= c.TNVal; ++k) c.Comments(k) = x.in.ReadLine();
}

// Presence alone sets old.realSd, which NoTolerances turns into UseRealSDCapab.
void ReadRealSd(ChartFileContext& x) { x.old.realSd = kTrue; }

void ReadPointColours(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    // GVMax + 1 colours for points 0 to GVMax; the default gives every point -1.
    for (Long k = 0; k <= c.GVMax; ++k) c.PointColour(k) = x.in.ReadLong();
}
void NoPointColours(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (Long k = 0; k <= c.GVMax; ++k) c.PointColour(k) = -1;
}

void ReadReferenceFontAndColours(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    ReadFont(x, {c.ReferenceFName, c.ReferenceFSize, c.ReferenceFBold, c.ReferenceFItalic,
                 c.ReferenceFUnder, c.ReferenceFStrike});
    for (int r = 2; r <= 4; ++r) x.old.Line(r).colour = x.in.ReadLong();
    c.TolCol = x.in.ReadLong();
    c.blnRefLinesUseRefFont = x.in.ReadInteger();
    c.blnTolUseRefFont = x.in.ReadInteger();
    c.blnRefTolColFlag3 = x.in.ReadInteger();
    for (int r = 1; r <= 4; ++r) x.old.Line(r).text = x.in.ReadLine();
}

// An old individuals chart drew its capability limits as reference lines on
// the first graph; those lines are dropped, the capability limits stay.
void DropCapabilityLines(ChartFileContext& x) {
    const OldStyleData& old = x.old;
    // Example: capability limits 10 and 2 on an individuals chart turn off an old line that is on,
    // on graph 0, at 10, but keep one at 10 on graph 1 or one at 7.
    if (!old.capabilityPresent || x.chart.CType != chart_type::kIndividuals) return;
    for (OldReferenceLine& line : x.old.referenceLines) {
        const bool atLimit = line.value == old.capabilityUpper || line.value == old.capabilityLower;
        if (line.on != 0 && line.graph == 0 && atLimit) line.on = 0;
    }
}

void NoReferenceFontAndColours(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.ReferenceFName = "arial";
    c.ReferenceFSize = kReferenceFontSize;
    c.ReferenceFBold = c.ReferenceFItalic = c.ReferenceFUnder = c.ReferenceFStrike = 0;
    for (int r = 2; r <= 4; ++r) x.old.Line(r).colour = x.old.Line(1).colour;
    c.TolCol = kPaletteColour5;
    c.blnRefLinesUseRefFont = c.blnTolUseRefFont = c.blnRefTolColFlag3 = kTrue;
    for (OldReferenceLine& line : x.old.referenceLines) line.text.clear();
    // Dropping runs only on this default path; a file with the section keeps such lines.
    DropCapabilityLines(x);
}

void ReadSubgroupTrend(ChartFileContext& x) { x.chart.SubGpLinearTrend = kTrue; }
void NoSubgroupTrend(ChartFileContext& x) { x.chart.SubGpLinearTrend = kFalse; }

// Moves graph text `from` with its place and graph to entry `to`.
void MoveGraphText(WorkingChart& c, Long from, Long to) {
    // The source entry is left as it was.
    c.GraphTextStr(to) = c.GraphTextStr(from);
    c.GTextX(to) = c.GTextX(from);
    c.GTextY(to) = c.GTextY(from);
    c.ToLineX(to) = c.ToLineX(from);
    c.ToLineY(to) = c.ToLineY(from);
    c.GTextGType(to) = c.GTextGType(from);
}

// Texts added in front of the ones the chart has; more than the 50 entries
// are read into the last one and the count is cut to 50.
void ReadAddedGraphTexts(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    const Long added = x.in.ReadInteger();
    const Long existing = c.NumGraphText;
    // The move runs from the top down so that no text is overwritten before it moves. Example: 3
    // existing and 2 added move 3 to 5, 2 to 4 and 1 to 3, then read the new ones into 1 and 2,
    // giving 5 texts.
    for (Long k = existing; k >= 1; --k) MoveGraphText(c, k, k + added);
    c.NumGraphText = platform::CInt(static_cast<Double>(existing + added));
    for (Long k = 1; k <= added; ++k) {
        // Beyond 50 the entry stays at 50, so every added text is still read from the file and the
        // last one read wins.
        const Long entry = std::min(k, kMaxGraphTexts);
        c.GraphTextStr(entry) = x.in.ReadLine();
        c.GTextX(entry) = x.in.ReadSingle();
        c.GTextY(entry) = x.in.ReadSingle();
        c.ToLineX(entry) = x.in.ReadSingle();
        c.ToLineY(entry) = x.in.ReadSingle();
        c.GTextGType(entry) = x.in.ReadInteger();
    }
    if (c.NumGraphText > kMaxGraphTexts) c.NumGraphText = kMaxGraphTexts;
}

void ReadCarriedLimits(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    SkipMarkerLine(x);
    // SplitP + 1 values, for indexes 0 to SplitP.
    for (Long k = 0; k <= c.SplitP; ++k) c.NewXV(k) = x.in.ReadInteger();
}
// Files without the section carry limits over only into the last split.
void NoCarriedLimits(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    // Example: SplitP 3 gives NewXV 0, 0, XV, 0 for indexes 0 to 3.
    for (Long k = 0; k <= c.SplitP; ++k) c.NewXV(k) = 0;
    c.NewXV(Long{c.SplitP} - 1) = c.XV;
}

constexpr ChartSection kSections[] = {
    {" dates ", ReadDates, NoDates},
    {" service34 ", ReadServiceLines34, nullptr},
    {" importdescription ", ReadImportDescription, NoImportDescription},
    {" lognos ", ReadLogNumbers, NoLogNumbers},
    {" comments ", ReadComments, nullptr},
    {" realsdcapab ", ReadRealSd, nullptr},
    {" pointcolour ", ReadPointColours, NoPointColours},
    {" reftolcol ", ReadReferenceFontAndColours, NoReferenceFontAndColours},
    {" subgplineartrend ", ReadSubgroupTrend, NoSubgroupTrend},
    {" graphtext2 ", ReadAddedGraphTexts, nullptr},
    {" newxv ", ReadCarriedLimits, NoCarriedLimits},
};

}  // namespace

std::span<const ChartSection> PointSections() { return kSections; }

}  // namespace tallyscope
