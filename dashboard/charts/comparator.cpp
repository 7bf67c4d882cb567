/*
 * Draws the Comparator chart. It gathers every model dial whose document dial is a chart file into
 * a column, reads each column's limits and value, and sets one scale that covers them all. Then it
 * runs the shared set-up steps and its own steps in a fixed order through Step, drawing each name
 * and each column as its own step so that one failure costs only that item. PlaceColumns and the
 * halfWidth_ step fill the layout fields, which DrawName, DrawColumn and DrawLimitTick read. On
 * screen the name and band boxes are written back into the dial objects.
 */
#include "dashboard/charts/comparator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "dashboard/core/dial_kind.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/multi_line_box.h"
#include "gaugery/model/business_objective.h"
#include "platform/drawing/colour.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"

namespace dashboard::charts {

using platform::CInt;
using platform::Int;
using platform::StoreSingle;

namespace {

// The band's colour; printing in black and white uses kBlackAndWhiteBand instead.
constexpr Long kBandColour = platform::ColourFromRgb(128, 255, 128);
constexpr Long kBlackAndWhiteBand = platform::ColourFromRgb(192, 192, 192);
constexpr Integer kValueSymbol = 5;  // the diagonal cross
// Indices into a column's values and usable arrays.
constexpr std::size_t kLower = 0;
constexpr std::size_t kUpper = 1;
constexpr std::size_t kValue = 2;

// A limit written "(12.5" or "[12.5" is not a limit of the chart: its tick
// is left out.
bool LimitUsable(std::string_view text) {
    // An empty text counts as usable, so its tick is drawn; "12.5" is usable, "(12.5" and "[12.5"
    // are not.
    return text.empty() || (text.front() != '(' && text.front() != '[');
}

// The dial record behind a model dial, when its tag holds one.
}  // namespace

std::string ComparatorTitle(std::string_view dashboardTitle) {
    return ChartViewTitle(dashboardTitle, "Comparator");
}

// With no chart-file dials only the message is written. With chart files but no model dial showing
// one, nothing is drawn at all. The set-up steps must all succeed before any of the rest run.
void clsComparator::DrawSqrChart(platform::DrawingSurface& surface, bool, Integer, Integer,
                                 std::optional<Margins> marg, Single PrintingFontShrinkSent) {
    platform::DrawingSurface& SRC = surface;
    if (CountChartFileDials(*document) == 0) {
        WriteNoFilesText(SRC, marg, kNoComparatorFilesText);
        return;
    }
    GatherColumns();
    if (columns_.empty()) return;
    // The first and last column passed in give way to 1 and the count.
    startv_ = 1;
    // From here on every error goes to the error rule.
    if (!RunSteps(SetUpSteps(SRC, marg, PrintingFontShrinkSent))) return;
    // The order is needed: values come before the scale, and labels before PlaceColumns, which
    // reads widestLabel. The name band is taken off before DrawAxes, so the axes stand above the
    // names.
    const DrawingSteps steps = {
        [&] { ReadColumnValues(); },
        [&] { SetCommonScale(); },
        [&] { SetUpSurface(SRC); },
        [&] { SetChartArea(SRC); },
        [&] {
            frame_.title = ComparatorTitle(model->Title());
            FitTitle(SRC);
        },
        [&] { DrawFrame(SRC); },
        [&] { DrawChartKey(SRC); },
        [&] { PrintTitle(SRC); },
        [&] { MakeRoomForTitle(SRC); },
        [&] { MakeValueAxisLabels(SRC); },
        [&] { PlaceColumns(); },
        [&] { FitNames(SRC); },
        [&] { frame_.bottom = CInt(frame_.bottom - NameBandHeight(SRC, names_)); },
        [&] { DrawAxes(SRC); },
        [&] { DrawValueAxisTicks(SRC, axisX_); },
    };
    if (!RunSteps(steps)) return;
    // Each name is its own step, so a name that keeps failing is skipped and the others are still
    // drawn.
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        if (!Step([&] { DrawName(SRC, k); })) return;
    }
    // The band's half width: a column width of 60 and a halfCharWidth of 5 give 25, a band 50
    // wide.
    if (!Step([&] { halfWidth_ = CInt(columnWidth_ / 2.0 - frame_.halfCharWidth); })) return;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        if (!Step([&] { DrawColumn(SRC, k); })) return;
    }
    Step([&] { Finish(SRC); });
}

// g and d count from 1, as the model's collections do. A dial with no document index, or whose
// file is not a chart, gets no column.
void clsComparator::GatherColumns() {
    columns_.clear();
    names_.clear();
    const auto groups = model->BusinessObjectives();
    for (Long g = 1; g <= groups->Count(); ++g) {
        const auto group = groups->Item(g);
        const auto dials = group->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) {
            const auto dial = dials->Item(d);
            const std::optional<Integer> index = ModelDialIndex(*dial);
            if (!index || DialKindOf(document->Dial(*index).strFileName) != DialKind::kChart) {
                continue;
            }
            ComparatorColumn column;
            column.group = static_cast<Integer>(g);
            column.dial = static_cast<Integer>(d);
            column.colour = group->Colour();
            column.dialObject = dial;
            columns_.push_back(std::move(column));
        }
    }
}

// Each dial's lower limit, upper limit and value are read whatever their texts say; the texts
// decide only whether ticks are drawn and whether the value is drawn.
void clsComparator::ReadColumnValues() {
    for (ComparatorColumn& column : columns_) {
        const gaugery::clsDial& dial = *column.dialObject;
        column.values = {platform::CSng(dial.LCL()), platform::CSng(dial.UCL()),
                         platform::CSng(dial.V())};
        column.usable = {LimitUsable(dial.strLCLText()), LimitUsable(dial.strUCLText()),
                         !dial.strVText().empty()};
    }
}

// Every limit, usable or not, and every usable value shape the scale.
void clsComparator::SetCommonScale() {
    // front() needs at least one column, which DrawSqrChart makes sure of. Columns (2, 8, value 5)
    // and (1, 6, value 20 with an empty value text) give a scale from 1 to 8.
    Single lowest = columns_.front().values[kLower];
    Single highest = lowest;
    for (std::size_t j = kLower; j <= kValue; ++j) {
        for (const ComparatorColumn& column : columns_) {
            if (j == kValue && !column.usable[kValue]) continue;
            lowest = std::min(lowest, column.values[j]);
            highest = std::max(highest, column.values[j]);
        }
    }
    SetValueScale(lowest, highest);
}

// The axis stands right of the widest label. Columns share the room up to rightEnd_, and the width
// is cut when they would overrun: axisX 60, rightEnd 740, w2 5 and 4 columns give 167.5,
// firstCentre 154, and since 670 > 586 the width becomes 146.
void clsComparator::PlaceColumns() {
    const Integer w2 = frame_.halfCharWidth;
    axisX_ =
        CInt(valueAxis_.widestLabel + valueAxis_.lineHeight + frame_.halfCharHeight + 2.0 * w2 / 3);
    rightEnd_ = CInt(frame_.chartWidth - 4 * w2);
    const auto count = static_cast<Double>(columns_.size());
    columnWidth_ = StoreSingle((rightEnd_ - axisX_ - 2.0 * w2) / count);
    firstCentre_ = CInt(columnWidth_ / 2.0 + axisX_ + 2 * w2);
    if (columnWidth_ * count > rightEnd_ - firstCentre_) {
        columnWidth_ = StoreSingle(Int((rightEnd_ - firstCentre_) / count));
    }
}

// Names may take a third of the plot's height. FitVerticalName then sets its own sizes from the
// 14-point start.
void clsComparator::FitNames(platform::DrawingSurface& SRC) {
    sethaxlfont(SRC);
    SRC.Font().SetSize(StoreSingle(14.0f * FontScale()));
    const Integer nameLength = CInt((frame_.bottom - frame_.top) / 3.0);
    names_.clear();
    for (const ComparatorColumn& column : columns_) {
        names_.push_back(
            FitVerticalName(SRC, column.dialObject->ShortDescription(), nameLength, columnWidth_));
    }
}

void clsComparator::DrawAxes(platform::DrawingSurface& SRC) {
    lin(SRC, axisX_, frame_.bottom, rightEnd_, frame_.bottom, 0);
    setdefaultfont(SRC);
    lin(SRC, axisX_, frame_.top, axisX_, frame_.bottom, 0);
}

// k counts from 1, so with startv_ at 1 the first column sits at firstCentre_. The result does not
// include leftOffset_.
Integer clsComparator::ColumnCentre(Integer k) const {
    return CInt(Int(firstCentre_ + (k - startv_) * static_cast<Double>(columnWidth_) + 0.5));
}

// A short tick is drawn under the axis; the name starts two half-character heights below it, in
// its group's colour. On screen the name's box, centred on the column, is stored in the dial.
void clsComparator::DrawName(platform::DrawingSurface& SRC, std::size_t k) {
    // A name the fitting step skipped is out of range, as an array index.
    if (k >= names_.size()) platform::RaiseError(9, "DrawSqrChart");
    sethaxlfont(SRC);
    SRC.Font().SetSize(names_[k].fontSize);
    const Integer centreX = ColumnCentre(static_cast<Integer>(k + 1));
    const Integer h2 = frame_.halfCharHeight;
    lin(SRC, centreX, CInt(frame_.bottom + 4.0 * h2 / 3 - 1), centreX, frame_.bottom, 0);
    const Long top = frame_.bottom + 2 * h2;
    Long thickness = 0;
    Long length = 0;
    PrintVerticalLines(SRC, names_[k].lines, centreX, top, columns_[k].colour, thickness, length,
                       false);
    if (PrinterFlag()) return;
    gaugery::clsDial& dial = *columns_[k].dialObject;
    dial.SetShortDescriptionX(platform::CLng(centreX - thickness / 2.0));
    dial.SetShortDescriptionWidth(thickness);
    dial.SetShortDescriptionY(top);
    dial.SetShortDescriptionHeight(length);
}

// The tick spans the band's width. Only on screen, and only at draw width 2, one extra point is
// set at the left end, one pixel up.
void clsComparator::DrawLimitTick(platform::DrawingSurface& SRC, Integer centreX, Integer y,
                                  Long colour) {
    lin(SRC, centreX - halfWidth_, y, centreX + halfWidth_, y, colour);
    if (PrinterFlag() || SRC.DrawWidth() != 2) return;
    // A wide line's round end falls short of the band's corner: one pixel more.
    SRC.SetDrawWidth(1);
    SRC.PSet(centreX - halfWidth_ + LeftOffset(), y - 1, colour);
    SRC.SetDrawWidth(2);
}

// The band is filled at width 1, and the caller's width is put back for the centre line and ticks.
// Lower and upper may come in either order, so the stored height uses abs.
void clsComparator::DrawColumn(platform::DrawingSurface& SRC, std::size_t k) {
    const ComparatorColumn& column = columns_[k];
    const Integer centreX = ColumnCentre(static_cast<Integer>(k + 1));
    const Integer lowerY = ValueToY(column.values[kLower]);
    const Integer upperY = ValueToY(column.values[kUpper]);
    const Long band = PrinterFlag() && PrintBlackWhite ? kBlackAndWhiteBand : kBandColour;
    const Integer lineWidth = SRC.DrawWidth();
    SRC.SetDrawWidth(1);
    SRC.Line(centreX - halfWidth_ + LeftOffset(), lowerY, centreX + halfWidth_ + LeftOffset(),
             upperY, band, platform::LineShape::kFilledBox);
    SRC.SetDrawWidth(lineWidth);
    lin(SRC, centreX, lowerY, centreX, upperY, column.colour);
    if (column.usable[kLower]) DrawLimitTick(SRC, centreX, lowerY, column.colour);
    if (column.usable[kUpper]) DrawLimitTick(SRC, centreX, upperY, column.colour);
    if (!PrinterFlag()) {
        gaugery::clsDial& dial = *column.dialObject;
        dial.SetX_Position(platform::CLng(centreX + LeftOffset()));
        // The dial's stored position is the band's centre, with the left offset added.
        dial.SetY_Position(platform::CLng((lowerY + upperY) / 2.0));
        dial.SetWidth(2 * halfWidth_);
        dial.SetHeight(std::abs(upperY - lowerY));
    }
    if (column.usable[kValue]) {
        PrintSymbol(SRC, kValueSymbol, centreX, ValueToY(column.values[kValue]),
                    -static_cast<Long>(k + 1), frame_.halfCharWidth, frame_.halfCharHeight, true);
    }
}

// Resets the font and line width for whatever draws on the surface next, then lets pending events
// run.
void clsComparator::Finish(platform::DrawingSurface& SRC) {
    setdefaultfont(SRC);
    SRC.SetDrawWidth(1);
    platform::DoEvents();
}

}  // namespace dashboard::charts
