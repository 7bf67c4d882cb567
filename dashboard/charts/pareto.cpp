/*
 * Draws the Pareto chart from the bars that ParetoData prepares. It checks that chart files and
 * categories exist, prepares the bars, and then runs the shared set-up and its own steps through
 * Step in a fixed order. The axis texts and the key are measured before the title, sub-title, bars
 * and names are placed around them. Each bar's drawn boxes go into places_, and the first
 * kParetoPositions are also published to positions_; on screen WriteBackToModel then copies them
 * into the model's dials.
 */
#include "dashboard/charts/pareto.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "dashboard/core/dial_status.h"
#include "dashboard/core/multi_line_box.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/drawing/colour.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"

namespace dashboard::charts {

using platform::CInt;
using platform::Int;
using platform::StoreSingle;

namespace {

constexpr Long kBlackAndWhiteBar = platform::ColourFromRgb(192, 192, 192);

// Each model dial with its group's colour, by the document dial it shows.
template <typename Visit>
void ForEachModelDial(gaugery::clsDashboard& model, Visit visit) {
    const auto groups = model.BusinessObjectives();
    for (Long g = 1; g <= groups->Count(); ++g) {
        const auto group = groups->Item(g);
        const auto dials = group->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) visit(*group, *dials->Item(d));
    }
}

}  // namespace

// Horizontal axis texts use the title font without its underline.
void clsParetoDraw::sethaxisfont(platform::DrawingSurface& SRC) {
    settitlefont(SRC);
    SRC.Font().SetUnderline(false);
}

void clsParetoDraw::setvaxisfont(platform::DrawingSurface& SRC) { setlaxisfont(SRC); }

// i counts from 1: an x1_ of 100 and a pitch of 40 put bar 3 at Int(180.5) = 180.
Integer clsParetoDraw::BarCentre(Integer i) const {
    return CInt(Int(x1_ + 0.5 + (i - 1) * static_cast<Double>(pitch_)));
}

// ParetoNumber goes in and is read back, since preparation may change it. The result is false when
// preparation fails or yields no bars.
bool clsParetoDraw::Prepare() {
    ParetoMessages messages = showMessage ? ParetoMessages(showMessage) : ParetoMessages();
    ParetoData data(*document, messages);
    data.ParetoNumber = ParetoNumber;
    if (!data.PrepareParetoData(model->Title())) return false;
    ParetoNumber = data.ParetoNumber;
    bars_ = std::move(data.ParetoBars);
    texts_ = data.texts;
    return !bars_.empty();
}

void clsParetoDraw::DrawSqrChart(platform::DrawingSurface& surface, bool blnQuickDraw, Integer,
                                 Integer, std::optional<Margins> marg,
                                 Single PrintingFontShrinkSent) {
    platform::DrawingSurface& SRC = surface;
    if (CountChartFileDials(*document) == 0) {
        WriteNoFilesText(SRC, marg, kNoParetoFilesText);
        return;
    }
    // Bars that are not charts, or a chosen category, need a Pareto number, or only the message is
    // written.
    if ((!BarsAreCharts() || document->Pareto.intCategoryToShow > 0) && ParetoNumber == 0) {
        WriteNoFilesText(SRC, marg, kNoCategoriesText);
        return;
    }
    prepared_ = Prepare();
    if (!prepared_) return;
    if (!RunSteps(SetUpSteps(SRC, marg, PrintingFontShrinkSent))) return;
    // keyH_ comes from DrawKeyOfCharts before MeasureAxisTexts subtracts it. The bottom is cut by
    // keyH_ only after DrawFrame, so the frame still covers the key.
    const DrawingSteps steps = {
        [&] { StoreReferences(); },
        [&] { SetBarScale(); },
        [&] { SetUpSurface(SRC); },
        [&] { SetChartArea(SRC); },
        [&] { DrawKeyOfCharts(SRC); },
        [&] { MeasureAxisTexts(SRC, blnQuickDraw); },
        [&] {
            frame_.title = texts_.strParetoTitle;
            frame_.titleIndent = hVB_ + hVA_;
            frame_.titleSpare = StoreSingle(hVB_ + hVA_ + 2.0 * frame_.halfCharWidth);
            FitTitle(SRC);
        },
        [&] { DrawFrame(SRC); },
        [&] { frame_.bottom = CInt(frame_.bottom - keyH_); },
        [&] { PrintTitle(SRC); },
        [&] { PrintSubTitle(SRC); },
        [&] { MakeValueAxisLabels(SRC); },
        [&] { PlaceBars(); },
        [&] { FitNames(SRC); },
        [&] { DrawAxes(SRC); },
        [&] {
            // In a quick drawing the axis texts keep the zero sizes from MeasureAxisTexts, so no
            // room is made for them.
            if (!blnQuickDraw) DrawVerticalAxisTexts(SRC);
        },
        [&] {
            setdefaultfont(SRC);
            lin(SRC, plotLeft_, frame_.top, plotLeft_, frame_.bottom, 0);
        },
        [&] { DrawValueAxisTicks(SRC, plotLeft_); },
    };
    if (!RunSteps(steps)) return;
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        if (!Step([&] { DrawName(SRC, i); })) return;
    }
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        if (!Step([&] { DrawBar(SRC, i); })) return;
    }
    if (!blnQuickDraw && !Step([&] { DrawHorizontalAxisTexts(SRC); })) return;
    if (!Step([&] {
            setdefaultfont(SRC);
            SRC.SetDrawWidth(1);
        })) {
        return;
    }
    if (!Step([&] { WriteBackToModel(); })) return;
    platform::DoEvents();
}

// The published store holds 300 positions; a 301st bar (all dial slots as
// charts) is drawn but takes no position.
void clsParetoDraw::StoreReferences() {
    // places_ holds every bar, while positions_ holds only the first kParetoPositions.
    places_.assign(bars_.size(), ParetoBarPlace{});
    const auto stored = std::min<std::size_t>(bars_.size(), kParetoPositions);
    for (std::size_t i = 0; i < stored; ++i) {
        positions_.Let(ParetoPosition::kCategoryReference, static_cast<Integer>(i + 1),
                       bars_[i].intCategoryReference);
    }
}

// Zero is always inside the scale, because bars grow from y0_: values 3 and 7 give 0 to 7, and -3
// and -7 give -7 to 0.
void clsParetoDraw::SetBarScale() {
    Single lowest = bars_.front().sngValue;
    Single highest = lowest;
    for (const ParetoBarRecord& bar : bars_) {
        lowest = std::min(lowest, bar.sngValue);
        highest = std::max(highest, bar.sngValue);
    }
    if (lowest > 0 && highest > 0) lowest = 0;
    if (lowest < 0 && highest < 0) highest = 0;
    SetValueScale(lowest, highest);
}

// The key lies at the foot of the chart area; the frame still takes the
// whole area, the plot ends above the key.
void clsParetoDraw::DrawKeyOfCharts(platform::DrawingSurface& SRC) {
    // The height the key took is measured; then the bottom is put back.
    keyH_ = 0;
    if (!BarsAreCharts()) return;
    const Integer bottom = frame_.bottom;
    DrawChartKey(SRC);
    keyH_ = static_cast<Integer>(bottom - frame_.bottom);
    frame_.bottom = bottom;
}

void clsParetoDraw::MeasureAxisTexts(platform::DrawingSurface& SRC, bool quick) {
    setvaxisfont(SRC);
    const Single w1234 = TextWidth(SRC, "1234");
    sizeVA_ = SRC.Font().Size();
    sizeVB_ = StoreSingle(SRC.Font().Size() + 2.0 * FontScale());
    wVA_ = hVA_ = wVB_ = hVB_ = wHA_ = hHA_ = wHB_ = hHB_ = 0;
    // Empty text is skipped, leaving its width and height at 0, so it takes no room in the layout.
    const auto fit = [&](const std::string& text, Single width, Single& size, Single& w, Single& h) {
        if (text.empty()) return;
        FitTextSize(SRC, text, width, size);
        size = SRC.Font().Size();
        w = TextWidth(SRC, text);
        h = TextHeight(SRC, text);
    };
    if (!quick) {
        const bool failed = SelectRotatedFont(SRC);  // true: no turned font to release
        // Vertical texts get the plot height less the width of "1234" and the key's height.
        const Single length = StoreSingle(frame_.bottom - frame_.top - w1234 - keyH_);
        fit(texts_.strAxisTextA[1], length, sizeVA_, wVA_, hVA_);
        fit(texts_.strAxisTextB[1], length, sizeVB_, wVB_, hVB_);
        if (!failed) RestoreFont(SRC);
    }
    sethaxisfont(SRC);
    sizeHA_ = SRC.Font().Size();
    sizeHB_ = StoreSingle(SRC.Font().Size() - 2.0 * FontScale());
    if (quick) return;
    // The heights of the turned texts are the widths they take, so the horizontal texts fit in
    // what is left beside them.
    const Single width = StoreSingle(frame_.chartWidth - hVB_ - hVA_ - 2.0 * frame_.halfCharWidth);
    fit(texts_.strAxisTextA[0], width, sizeHA_, wHA_, hHA_);
    fit(texts_.strAxisTextB[0], width, sizeHB_, wHB_, hHB_);
}

// top moves below the title. The sub-title is set two points under the title font but at least 8,
// and centred right of the vertical texts. The bottom then makes room for the horizontal texts and
// three half-character heights.
void clsParetoDraw::PrintSubTitle(platform::DrawingSurface& SRC) {
    setdefaultfont(SRC);
    const Double gap = Int(frame_.titleHeight / 16.0);
    frame_.top = CInt(frame_.top + frame_.titleHeight + 3 * gap);
    const std::string& subTitle = texts_.strParetoSubTitle;
    if (!subTitle.empty()) {
        settitlefont(SRC);
        SRC.Font().SetSize(std::max(8.0f, SRC.Font().Size() - 2));
        FitTextSize(SRC, subTitle,
                    StoreSingle(frame_.chartWidth - 15 - hVB_ - hVA_ - 2.0 * frame_.halfCharWidth),
                    SRC.Font().Size());
        const Integer x = CInt((frame_.chartWidth - hVB_ - hVA_ - TextWidth(SRC, subTitle)) / 2.0 +
                               hVB_ + hVA_);
        gprin(SRC, x, frame_.top, subTitle, model->TitleColour());
        frame_.top = CInt(frame_.top + TextHeight(SRC, subTitle));
    }
    frame_.top = static_cast<Integer>(frame_.top + frame_.halfCharHeight);
    frame_.bottom = CInt(frame_.bottom - 3.0 * frame_.halfCharHeight - hHA_ - hHB_);
}

void clsParetoDraw::PlaceBars() {
    const Integer w2 = frame_.halfCharWidth;
    // As in the Comparator, but the axis also stands right of both vertical axis texts.
    plotLeft_ = CInt(valueAxis_.widestLabel + valueAxis_.lineHeight + frame_.halfCharHeight + hVB_ +
                     hVA_ + 2.0 * w2 / 3);
    plotRight_ = CInt(frame_.chartWidth - 4 * w2);
    const auto n = static_cast<Double>(bars_.size());
    pitch_ = StoreSingle((plotRight_ - plotLeft_ - 2.0 * w2) / n);
    x1_ = CInt(pitch_ / 2.0 + (plotLeft_ + 2 * w2));
    if (pitch_ * n > plotRight_ - x1_) pitch_ = StoreSingle(Int((plotRight_ - x1_) / n));
}

void clsParetoDraw::FitNames(platform::DrawingSurface& SRC) {
    sethaxlfont(SRC);
    SRC.Font().SetSize(StoreSingle(14.0f * FontScale()));
    // Names may take a third of the plot's height.
    const Integer nameLimit = CInt((frame_.bottom - frame_.top) * 0.333333);
    names_.clear();
    for (const ParetoBarRecord& bar : bars_) {
        names_.push_back(FitVerticalName(SRC, bar.strName, nameLimit, pitch_));
    }
    // nameH_ leaves one half-character height out of the band; DrawHorizontalAxisTexts adds it
    // back below the names.
    nameH_ = static_cast<Integer>(NameBandHeight(SRC, names_) - frame_.halfCharHeight);
    frame_.bottom = static_cast<Integer>(frame_.bottom - nameH_);
}

void clsParetoDraw::DrawAxes(platform::DrawingSurface& SRC) {
    lin(SRC, plotLeft_, frame_.bottom, plotRight_, frame_.bottom, 0);
    // y0_ is the base every bar grows from, so the zero line must be drawn before the bars.
    y0_ = ValueToY(0);
    lin(SRC, plotLeft_, y0_, plotRight_, y0_, 0);
}

void clsParetoDraw::DrawVerticalAxisTexts(platform::DrawingSurface& SRC) {
    // The texts are centred on the surface height less both margins and the key, with each text's
    // length added in: text A stands right of text B.
    const Double height = frame_.marg[kBottomMargin] + frame_.marg[kTopMargin] + keyH_;
    const auto place = [&](const std::string& text, Single size, Single x, Single length) {
        if (text.empty()) return;
        setvaxisfont(SRC);
        SRC.Font().SetSize(size);
        const Single y = CInt(frame_.marg[kTopMargin] +
                              Int((SRC.ScaleHeight() - height + length) / 2.0));
        PrintVertical(SRC, {x, y, LeftOffset()}, text, 0, TemporaryPictures(), PrinterFlag(),
                      PrintBlackWhite, *measure);
    };
    const Single third = StoreSingle(2.0 * frame_.halfCharWidth / 3);
    place(texts_.strAxisTextA[1], sizeVA_, hVB_ + third, wVA_);
    place(texts_.strAxisTextB[1], sizeVB_, third, wVB_);
}

Long clsParetoDraw::NameColour(std::size_t i) const {
    // With bars as charts, the name takes the colour of the group whose dial shows the bar's
    // category; the last match wins, and with no match the bar's own colour is kept.
    if (!BarsAreCharts()) return bars_[i].lngColour;
    Long colour = bars_[i].lngColour;
    ForEachModelDial(*model, [&](gaugery::clsBusinessObjective& group, gaugery::clsDial& dial) {
        if (ModelDialIndex(dial) == bars_[i].intCategoryReference) colour = group.Colour();
    });
    return colour;
}

void clsParetoDraw::DrawName(platform::DrawingSurface& SRC, std::size_t i) {
    // A name that the fitting step skipped raises the same error as an array index out of range.
    if (i >= names_.size()) platform::RaiseError(9, "DrawSqrChart");
    sethaxlfont(SRC);
    SRC.Font().SetSize(names_[i].fontSize);
    const Integer cx = BarCentre(static_cast<Integer>(i + 1));
    const Integer h2 = frame_.halfCharHeight;
    lin(SRC, cx, CInt(4.0 * h2 / 3 + frame_.bottom - 1), cx, frame_.bottom, 0);
    Long thickness = 0;
    Long length = 0;
    PrintVerticalLines(SRC, names_[i].lines, cx, frame_.bottom + 2 * h2, NameColour(i), thickness,
                       length, false);
    if (PrinterFlag()) return;
    ParetoBarPlace& place = places_[i];
    place.nameXCentre = cx;
    // The name's middle: it starts two half-character heights below the axis and runs its length.
    place.nameYCentre = StoreSingle(frame_.bottom + 2.0 * h2 + length / 2.0);
    place.nameHeight = length;
    place.nameWidth = thickness;
    if (i >= static_cast<std::size_t>(kParetoPositions)) return;
    const auto p = static_cast<Integer>(i + 1);
    positions_.Let(ParetoPosition::kNameXCentre, p, place.nameXCentre);
    positions_.Let(ParetoPosition::kNameYCentre, p, place.nameYCentre);
    positions_.Let(ParetoPosition::kNameHeight, p, place.nameHeight);
    positions_.Let(ParetoPosition::kNameWidth, p, place.nameWidth);
}

void clsParetoDraw::DrawBar(platform::DrawingSurface& SRC, std::size_t i) {
    setlaxisfont(SRC);
    const Integer halfBar = CInt(pitch_ / 2.0 - frame_.halfCharWidth);
    const Integer cx = BarCentre(static_cast<Integer>(i + 1));
    // A bar runs from the zero line to its value, so negative values hang below it.
    const Integer yv = ValueToY(bars_[i].sngValue);
    const Long colour = PrinterFlag() && PrintBlackWhite ? kBlackAndWhiteBar : bars_[i].lngColour;
    const Integer lineWidth = SRC.DrawWidth();
    SRC.SetDrawWidth(1);
    SRC.Line(LeftOffset() + cx - halfBar, y0_, LeftOffset() + cx + halfBar, yv, colour,
             platform::LineShape::kFilledBox);
    SRC.SetDrawWidth(lineWidth);
    if (!PrinterFlag()) {
        ParetoBarPlace& place = places_[i];
        place.xCentre = LeftOffset() + cx;
        place.yCentre = StoreSingle((y0_ + yv) / 2.0);
        place.height = static_cast<Single>(std::abs(yv - y0_));
        place.width = static_cast<Single>(2 * halfBar);
        if (i < static_cast<std::size_t>(kParetoPositions)) {
            const auto p = static_cast<Integer>(i + 1);
            positions_.Let(ParetoPosition::kCategoryXCentre, p, place.xCentre);
            positions_.Let(ParetoPosition::kCategoryYCentre, p, place.yCentre);
            positions_.Let(ParetoPosition::kCategoryHeight, p, place.height);
            positions_.Let(ParetoPosition::kCategoryWidth, p, place.width);
        }
    }
    if (document->HideValues != 0) return;
    // Unless values are hidden, the value is written upwards from 5 above the zero line, centred
    // on the bar by half a line height.
    const Single x = StoreSingle(cx - TextHeight(SRC, "Xg") / 2.0);
    PrintVertical(SRC, {x, static_cast<Single>(y0_ - 5), LeftOffset()},
                  platform::CStr(bars_[i].sngValue), 0, TemporaryPictures(), PrinterFlag(),
                  PrintBlackWhite, *measure);
}

void clsParetoDraw::DrawHorizontalAxisTexts(platform::DrawingSurface& SRC) {
    // Text A starts half a character below the name band, and text B follows just below it.
    const Integer yA = CInt(frame_.bottom + 2 * frame_.halfCharHeight + nameH_ +
                            frame_.halfCharHeight / 2.0);
    const auto write = [&](const std::string& text, Single size, Single width, Integer y) {
        sethaxisfont(SRC);
        SRC.Font().SetSize(size);
        const Integer x = CInt(Int((frame_.chartWidth - hVB_ - hVA_ - width) / 2) + hVB_ + hVA_);
        gprin(SRC, x, y, text, 0);
    };
    write(texts_.strAxisTextA[0], sizeHA_, wHA_, yA);
    write(texts_.strAxisTextB[0], sizeHB_, wHB_, CInt(yA + hHA_));
}

// On screen the model follows the chart: with bars as categories no dial is
// found on it; with bars as charts each chart's dial takes its bar and name.
void clsParetoDraw::WriteBackToModel() {
    // Only on screen. With bars as categories, every dial takes none's values for its box and -1
    // for its name box.
    if (PrinterFlag()) return;
    ForEachModelDial(*model, [&](gaugery::clsBusinessObjective&, gaugery::clsDial& dial) {
        ParetoBarPlace none{-1, -1, -1, -1, 0, 0, 0, 0};
        const ParetoBarPlace* place = &none;
        if (BarsAreCharts()) {
            for (std::size_t i = 0; i < bars_.size(); ++i) {
                // When several bars match one dial, the last one wins.
                if (ModelDialIndex(dial) == bars_[i].intCategoryReference) place = &places_[i];
            }
            if (place == &none) return;  // not a chart: left as it is
        }
        dial.SetX_Position(platform::CLng(place->xCentre));
        dial.SetY_Position(platform::CLng(place->yCentre));
        dial.SetWidth(platform::CLng(place->width));
        dial.SetHeight(platform::CLng(place->height));
        const bool found = place != &none;
        // The stored name box runs from the name's left edge and top, worked out from its centre,
        // width and height.
        dial.SetShortDescriptionX(found ? platform::CLng(place->nameXCentre - place->nameWidth / 2) : -1);
        dial.SetShortDescriptionWidth(found ? platform::CLng(place->nameWidth) : -1);
        dial.SetShortDescriptionY(found ? platform::CLng(place->nameYCentre - place->nameHeight / 2) : -1);
        dial.SetShortDescriptionHeight(found ? platform::CLng(place->nameHeight) : -1);
    });
}

}  // namespace dashboard::charts
