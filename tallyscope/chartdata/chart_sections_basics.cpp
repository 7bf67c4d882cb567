// Optional sections " xv " to " cusum ": decimal places, point flags of p and
// u charts, symbols, the label definition, old linear trends, the values of
// large subgroups, colours and fonts, and the CuSum target.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/chart_reset.h"

namespace tallyscope {

namespace {

using chart_type::kProportion;
using chart_type::kRate;

bool IsProportionOrRate(const WorkingChart& c) {
    return c.CType == kProportion || c.CType == kRate;
}

void ReadXv(ChartFileContext& x) { x.chart.XV = x.in.ReadInteger(); }
void NoXv(ChartFileContext& x) { x.chart.XV = 0; }

// A display code of 0 to 2 on the second axis leaves its places to the data.
void ReadDecimalPlaces(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (Long i = 1; i <= 4; ++i) c.DecPl(i) = x.in.ReadInteger();
    if (c.DecPl(4) >= 0 && c.DecPl(4) <= 2) c.DecPl(2) = -1;
}
void NoDecimalPlaces(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (Long i = 1; i <= 4; ++i) c.DecPl(i) = 1;
    c.DecPl(2) = -1;
    if (IsProportionOrRate(c)) c.DecPl(1) = 3;
}

void ReadNegLcl(ChartFileContext& x) { x.chart.NegLcl = x.in.ReadInteger(); }
void NoNegLcl(ChartFileContext& x) { x.chart.NegLcl = 0; }

// The flag of each second value; a point plots when both of its values are
// present (1), and counts when both count (-1).
void ReadSecondFlags(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (Long k = 0; k <= c.TNVal; ++k) {
        c.RDataI(k) = x.in.ReadInteger();
        c.PGVI(k) = 0;
        if (std::abs(c.XDataI(k)) == 1 && std::abs(c.RDataI(k)) == 1) c.PGVI(k) = 1;
        if (c.XDataI(k) == -1 && c.RDataI(k) == -1) c.PGVI(k) = -1;
    }
}
void NoSecondFlags(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    if (!IsProportionOrRate(c)) return;
    for (Long k = 0; k <= c.TNVal; ++k) {
        c.RDataI(k) = c.XDataI(k);
        c.PGVI(k) = c.XDataI(k);
    }
}

void ReadPercent(ChartFileContext& x) { x.chart.Percent = x.in.ReadInteger(); }
void NoPercent(ChartFileContext& x) { x.chart.Percent = 0; }

void ReadSymbols(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.Symb = x.in.ReadText();
    for (Long k = 0; k <= c.GVMax; ++k) c.Symbol(k) = x.in.ReadInteger();
    c.blnSymbolsReadFromFile = kTrue;
}
void NoSymbols(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.Symb = DefaultSymbolPattern();
    for (Long k = 0; k <= c.GVMax; ++k) c.Symbol(k) = -1;
    c.blnSymbolsReadFromFile = kFalse;
}

// The label kind read here replaces the fixed part's. Without the section
// the definition is derived from the labels once the kind is known.
void ReadLabelDefinition(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.HAxLT = x.in.ReadInteger();
    c.HAxLNew = x.in.ReadInteger();
    for (Long i = 1; i <= kLabelParameters; ++i) c.HAxlD(i) = x.in.ReadText();
}

void ReadSymbTran(ChartFileContext& x) { x.chart.SymbTran = x.in.ReadInteger(); }
void NoSymbTran(ChartFileContext& x) { x.chart.SymbTran = kTrue; }

// The old linear-trend chart: a gradient per split.
void ReadLinearTrend(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.CType = chart_type::kLinearTrend;
    for (Long k = 1; k <= c.SplitP; ++k) c.LTGrad(k) = x.in.ReadSingle();
}
void NoLinearTrend(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (Long k = 1; k <= c.SplitP; ++k) c.LTGrad(k) = 0;
}

void ReadLaterValues(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (Long k = x.lastFixedValue + 1; k <= c.TNVal; ++k) {
        c.XData(k) = x.in.ReadSingle();
        c.XDataI(k) = x.in.ReadInteger();
    }
}

void ReadDpFlag(ChartFileContext& x) { x.chart.DPFlag = x.in.ReadInteger(); }
void NoDpFlag(ChartFileContext& x) { x.chart.DPFlag = 0; }

void ReadLongs(ChartFileContext& x, std::initializer_list<Long*> fields) {
    for (Long* field : fields) *field = x.in.ReadLong();
}

#define TS_FONT_FIELDS(c, nameField, prefix)                                                \
    FontFields {                                                                            \
        c.nameField, c.prefix##FSize, c.prefix##FBold, c.prefix##FItalic, c.prefix##FUnder, \
            c.prefix##FStrike                                                               \
    }

void ReadColoursAndFonts(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    ReadLongs(x, {&c.TitleCol, &c.VAxisCol, &c.HAxisCol, &c.LAxisCol, &c.HAxLCol, &c.AxesCol});
    ReadLongs(x, {&c.LineCol, &c.UclCol, &c.LclCol, &c.MxCol, &c.SymbCol, &c.DPCol});
    ReadLongs(x, {&c.GridCol, &x.old.Line(1).colour, &c.StatsCol, &c.GTextCol});
    c.StatsUseCol = x.in.ReadInteger();
    c.TitleBox = x.in.ReadInteger();
    ReadFont(x, TS_FONT_FIELDS(c, TitleFName, Title));
    ReadFont(x, TS_FONT_FIELDS(c, VAxisFName, VAxis));
    ReadFont(x, TS_FONT_FIELDS(c, LAxisFName, LAxis));
    ReadFont(x, TS_FONT_FIELDS(c, HAxisFName, HAxis));
    ReadFont(x, TS_FONT_FIELDS(c, HAxLFName, HAxl));
    ReadFont(x, TS_FONT_FIELDS(c, StatsFName, Stats));
    ReadFont(x, TS_FONT_FIELDS(c, GTextFName, GText));
}

#undef TS_FONT_FIELDS

// What the chart's default colours and fonts also set but later sections
// hold: the reference font, the tolerance colour and the colour of the first
// reference line.
struct ReferenceStyle {
    std::string name;
    Single size;
    Integer bold, italic, under, strike;
    Long toleranceColour;
    Long firstLineColour;
};

ReferenceStyle ReferenceStyleOf(const WorkingChart& c) {
    return {c.ReferenceFName,  c.ReferenceFSize,   c.ReferenceFBold, c.ReferenceFItalic,
            c.ReferenceFUnder, c.ReferenceFStrike, c.TolCol,         c.lngRefLineColour(1, 1)};
}

void RestoreReferenceStyle(WorkingChart& c, ReferenceStyle style) {
    c.ReferenceFName = std::move(style.name);
    c.ReferenceFSize = style.size;
    c.ReferenceFBold = style.bold;
    c.ReferenceFItalic = style.italic;
    c.ReferenceFUnder = style.under;
    c.ReferenceFStrike = style.strike;
    c.TolCol = style.toleranceColour;
    c.lngRefLineColour(1, 1) = style.firstLineColour;
}

// The default colours and fonts of this section's own fields only: the
// defaults come after every present section is read.
void NoColoursAndFonts(ChartFileContext& x) {
    ReferenceStyle kept = ReferenceStyleOf(x.chart);
    SetDefaultColoursAndFonts();
    RestoreReferenceStyle(x.chart, std::move(kept));
}

void ReadCusum(ChartFileContext& x) {
    x.chart.CType = chart_type::kCusum;
    x.chart.CusumTarget = x.in.ReadSingle();
}

constexpr ChartSection kSections[] = {
    {" xv ", ReadXv, NoXv},
    {" dp ", ReadDecimalPlaces, NoDecimalPlaces},
    {" nl ", ReadNegLcl, NoNegLcl},
    {" 2ndcoli% ", ReadSecondFlags, NoSecondFlags},
    {" percent ", ReadPercent, NoPercent},
    {" symb ", ReadSymbols, NoSymbols},
    {kLabelDefinitionKeyword, ReadLabelDefinition, nullptr},
    {" symbtran ", ReadSymbTran, NoSymbTran},
    {" lineartrend ", ReadLinearTrend, NoLinearTrend},
    {" 11-20ss ", ReadLaterValues, nullptr},
    {" dpflag ", ReadDpFlag, NoDpFlag},
    {" colsfonts ", ReadColoursAndFonts, NoColoursAndFonts},
    {" cusum ", ReadCusum, nullptr},
};

}  // namespace

void ReadFont(ChartFileContext& x, const FontFields& font) {
    font.name = x.in.ReadText();
    font.size = x.in.ReadSingle();
    font.bold = x.in.ReadInteger();
    font.italic = x.in.ReadInteger();
    font.under = x.in.ReadInteger();
    font.strike = x.in.ReadInteger();
}

std::span<const ChartSection> BasicSections() { return kSections; }

}  // namespace tallyscope
