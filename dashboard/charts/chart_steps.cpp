// The steps every chart view takes in the same way: margins and the printer's
// set-up, the title with its hit box, the frame, the objective group key, the
// value axis and the names written upwards under the columns.
#include <algorithm>
#include <cmath>

#include "dashboard/charts/chart_object.h"
#include "dashboard/core/multi_line_box.h"
#include "dashboard/core/program_helpers.h"
#include "platform/drawing/shown_text.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "platform/runtime/numbers.h"

namespace dashboard::charts {

using platform::CInt;
using platform::Int;
using platform::StoreSingle;

namespace {

// Margin put on all four sides by SettleMargins when printing and the caller passed no margins.
constexpr Single kPrinterMargin = 50;
// Colour of the small warm-up line that WarmUpPrinter draws on the printer.
constexpr Long kWhite = 0xFFFFFF;
// Screen line width; when printing SetLineWidthAndBold uses PrintBoldWidth instead, but only if
// PrintBold is set.
constexpr Integer kScreenLineWidth = 2;
// Kept free beside the title: FitTitle fits the title to the chart width less this and less
// titleSpare.
constexpr Single kTitleRoom = 15;
constexpr Single kNameStartSize = 14;

// Measures in a chart's way on its surface, for the core's fitting and
// wrapping helpers.
class ChartTextMeasurer final : public SizedTextMeasurer {
  public:
    // Holds only references, so the surface and the measure must outlive it; each fitting call
    // therefore builds one on its own stack.
    ChartTextMeasurer(platform::DrawingSurface& surface, const gaugery::TextMeasure& measure)
        : surface_(surface), measure_(measure) {}
    Single TextWidth(std::string_view text) override { return measure_.TextWidth(surface_, text); }
    Single TextHeight(std::string_view text) override {
        return measure_.TextHeight(surface_, text);
    }
    // Reads and sets the surface's current font, so the core's fitting leaves SRC's font at the
    // size it settles on, and later measuring sees that size.
    Single FontSize() const override { return surface_.Font().Size(); }
    void SetFontSize(Single points) override { surface_.Font().SetSize(points); }

  private:
    platform::DrawingSurface& surface_;
    const gaugery::TextMeasure& measure_;
};

// The key font's size is the model's: it changes only while the key is drawn.
class FontSizeScope {
  public:
    // Keeps the size the font has now; the destructor puts it back, even when drawing the key
    // throws, and swallows a runtime error because a destructor must not throw.
    explicit FontSizeScope(platform::FontHandle font)
        : font_(std::move(font)), kept_(font_.Size()) {}
    ~FontSizeScope() {
        try {
            font_.SetSize(kept_);
        } catch (const platform::RuntimeError&) {
        }
    }
    FontSizeScope(const FontSizeScope&) = delete;
    FontSizeScope& operator=(const FontSizeScope&) = delete;

  private:
    platform::FontHandle font_;
    Single kept_;
};

// One pass of FitVerticalName: whether lines break only between words (true) or anywhere (false),
// and the size the pass stops at.
struct NamePass {
    bool splitAtWords;
    Single smallestSize;
};
// Run in this order: breaks between words down to 11 points, scaled down for reduced pictures, and
// only then breaks inside words down to 7.
constexpr NamePass kNamePasses[] = {{true, 11}, {false, 7}};

}  // namespace

// Writes the message at the left margin, four "Xg" line heights below the top margin; with no
// margins it starts four line heights below the surface's top-left corner.
bool clsChartObject::WriteNoFilesText(platform::DrawingSurface& SRC,
                                      const std::optional<Margins>& marg,
                                      std::string_view message) {
    const Margins margins = marg.value_or(Margins{0, 0, 0, 0});
    SRC.SetCurrentX(margins[kLeftMargin]);
    SRC.SetCurrentY(StoreSingle(margins[kTopMargin] + 4.0 * TextHeight(SRC, "Xg")));
    SRC.Print(message);
    return true;
}

// Must be the first step: it replaces the whole frame, so the title, extents and half-character
// sizes of an earlier drawing are gone before the later steps fill them in again.
void clsChartObject::TakeMargins(const std::optional<Margins>& marg,
                                 Single PrintingFontShrinkSent) {
    frame_ = ChartFrame{};
    // SettleMargins reads this to tell margins the caller passed in from the zero default.
    frame_.marginsGiven = marg.has_value();
    frame_.marg = marg.value_or(Margins{0, 0, 0, 0});
    fontScale_ = PrintingFontShrinkSent;
}

// On the printer only: sets the default font and draws a 2-by-2 white line twice, before anything
// else is drawn.
void clsChartObject::WarmUpPrinter(platform::DrawingSurface& SRC) {
    if (!printerFlag_) return;
    for (int i = 0; i < 2; ++i) {
        setdefaultfont(SRC);
        SRC.Line(0, 0, 2, 2, kWhite);
    }
}

// Halves the width and height of "?" in the default font and rounds them to whole units: a width
// of 13 gives 7, a width of 12 gives 6. Later steps use these as spacings everywhere.
void clsChartObject::MeasureHalfCharacter(platform::DrawingSurface& SRC) {
    setdefaultfont(SRC);
    frame_.halfCharWidth = CInt(Int(TextWidth(SRC, "?") / 2.0 + 0.5));
    frame_.halfCharHeight = CInt(Int(TextHeight(SRC, "?") / 2.0 + 0.5));
}

void clsChartObject::SetLineWidthAndBold(platform::DrawingSurface& SRC) {
    setdefaultfont(SRC);
    SRC.SetDrawWidth(PrintBold ? PrintBoldWidth : kScreenLineWidth);
    SRC.Font().SetBold(PrintBold);
}

// Must follow TakeMargins. leftOffset_ is taken from the left margin in every case, so that margin
// shifts everything drawn later.
void clsChartObject::SettleMargins(platform::DrawingSurface& SRC) {
    if (printerFlag_) {
        if (!frame_.marginsGiven) frame_.marg.fill(kPrinterMargin);
        SRC.SetScaleMode(platform::scale_mode::kPixels);
    }
    leftOffset_ = frame_.marg[kLeftMargin];
}

// On the printer the scale is reset to pixels and the font to Arial 8.25; on screen only the
// background colour is set, from the document's print settings.
void clsChartObject::SetUpSurface(platform::DrawingSurface& SRC) {
    if (printerFlag_) {
        SRC.SetScaleMode(platform::scale_mode::kPixels);
        SRC.Font().SetName("arial");
        SRC.Font().SetSize(8.25f);
    } else {
        SRC.SetBackColor(document->print.BackgroundColour);
    }
}

// The width is measured between the left and right margins: a scale width of 800 with margins of
// 50 gives 700. Top and bottom are absolute positions, while x positions count from leftOffset_.
void clsChartObject::SetChartArea(platform::DrawingSurface& SRC) {
    frame_.chartWidth =
        CInt(static_cast<Double>(SRC.ScaleWidth()) - frame_.marg[kRightMargin] - leftOffset_);
    frame_.top = CInt(frame_.marg[kTopMargin]);
    frame_.bottom = CInt(static_cast<Double>(SRC.ScaleHeight()) - frame_.marg[kBottomMargin]);
}

// Shrinks the title font until the title fits, then measures the title at that size; PrintTitle
// and MakeRoomForTitle use the width and height.
void clsChartObject::FitTitle(platform::DrawingSurface& SRC) {
    settitlefont(SRC);
    ChartTextMeasurer measurer(SRC, *measure);
    FitFontSize(measurer, frame_.title,
                static_cast<Single>(frame_.chartWidth - kTitleRoom - frame_.titleSpare), -1);
    frame_.titleWidth = TextWidth(SRC, frame_.title);
    frame_.titleHeight = TextHeight(SRC, frame_.title);
}

// Stops at the first step for which Step returns false and reports false, so the caller abandons
// the rest of the drawing.
bool clsChartObject::RunSteps(const DrawingSteps& steps) {
    for (const auto& step : steps) {
        if (!Step(step)) return false;
    }
    return true;
}

// The lambdas hold SRC by reference and copy marg, so the list must be run while SRC is alive. The
// order matters: TakeMargins clears the frame before MeasureHalfCharacter fills it, and
// SettleMargins needs marginsGiven.
clsChartObject::DrawingSteps clsChartObject::SetUpSteps(platform::DrawingSurface& SRC,
                                                        const std::optional<Margins>& marg,
                                                        Single PrintingFontShrinkSent) {
    return {
        [this, marg, PrintingFontShrinkSent] { TakeMargins(marg, PrintingFontShrinkSent); },
        [this, &SRC] { WarmUpPrinter(SRC); },
        [this, &SRC] { MeasureHalfCharacter(SRC); },
        [this, &SRC] { SetLineWidthAndBold(SRC); },
        [this, &SRC] { SettleMargins(SRC); },
    };
}

// scales() turns the bounds into the axis's ticks, and the result is saved in slot 1, which
// MakeValueAxisLabels and DrawValueAxisTicks recall. ValueToY divides by axisRange.
void clsChartObject::SetValueScale(Single lowest, Single highest) {
    axis.upper = highest;
    axis.lower = lowest;
    scales();
    SaveGraphState(1);
    valueAxis_.axisTop = AxisReal(axis.upper, axis.exponent);
    valueAxis_.axisBottom = AxisReal(axis.lower, axis.exponent);
    valueAxis_.axisRange = AxisReal(valueAxis_.axisTop - valueAxis_.axisBottom, 0);
}

void clsChartObject::FitTextSize(platform::DrawingSurface& SRC, std::string_view text,
                                 Single width, Single startSize) {
    ChartTextMeasurer measurer(SRC, *measure);
    FitFontSize(measurer, text, width, startSize);
}

// The box's right and bottom edges stop one unit short, so it covers exactly chartWidth across and
// ends just above frame_.bottom.
void clsChartObject::DrawFrame(platform::DrawingSurface& SRC) {
    SRC.Line(leftOffset_, frame_.top, leftOffset_ + frame_.chartWidth - 1, frame_.bottom - 1, 0,
             platform::LineShape::kBox);
}

// The key font is scaled by fontScale_ only while the key is drawn, and the scope puts back the
// model's size. The key is drawn from the frame's top-left corner, and its reported height is
// taken off the bottom, so the plot ends above the key.
void clsChartObject::DrawChartKey(platform::DrawingSurface& SRC) {
    const platform::FontHandle keyFont = model->BusinessObjectivesFont();
    const FontSizeScope keep(keyFont);
    platform::FontHandle(keyFont).SetSize(StoreSingle(keyFont.Size() * fontScale_));
    Double keyHeight = 0;
    model->DrawKeyForExternalApp(SRC, frame_.chartWidth, frame_.bottom - frame_.top, false,
                                 &keyHeight, leftOffset_, frame_.top);
    frame_.bottom = CInt(frame_.bottom - keyHeight);
}

// Refits the title, then centres it with three gaps of padding on each side in the width to the
// right of titleIndent. A chart width of 700, no indent, a title 300 wide and 32 high give gap 2,
// titleX Int(388/2) = 194, and the text at x 200, y top+4.
void clsChartObject::PrintTitle(platform::DrawingSurface& SRC) {
    FitTitle(SRC);
    const Double gap = Int(frame_.titleHeight / 16.0);
    const Double titleX =
        Int((frame_.chartWidth - frame_.titleIndent - frame_.titleWidth - 6 * gap) / 2) +
        frame_.titleIndent;
    gprin(SRC, CInt(titleX + 3 * gap), CInt(frame_.top + 2 * gap), frame_.title,
          model->TitleColour());
    // The hit box is stored only on screen. In the example above it runs from 194 to 504 across,
    // plus leftOffset_, and from top to top+38 down.
    if (printerFlag_) return;
    model->SetTitle_X_Left(platform::CLng(titleX + leftOffset_));
    model->SetTitle_X_Right(platform::CLng(titleX + frame_.titleWidth + 5 * gap + leftOffset_));
    model->SetTitle_Y_Top(frame_.top);
    model->SetTitle_Y_Bottom(platform::CLng(frame_.top + frame_.titleHeight + 3 * gap));
    model->SetCentralText_X_Left(-1);
    model->SetCentralText_X_right(-1);
    model->SetCentralText_Y_Top(-1);
    model->SetCentralText_Y_Bottom(-1);
}

// The band is the title height plus four eighths of it, each truncated: a height of 32 gives 48,
// and top then moves down by a further half character. Bottom moves up by half a character.
void clsChartObject::MakeRoomForTitle(platform::DrawingSurface& SRC) {
    setdefaultfont(SRC);
    const Double band = frame_.titleHeight + 4 * Int(frame_.titleHeight / 8.0);
    frame_.top = CInt(frame_.top + band + frame_.halfCharHeight);
    frame_.bottom = CInt(frame_.bottom - frame_.halfCharHeight);
}

// Makes one label for every labelInterval-th tick from tick 0, written as lower plus i ticks; an
// interval below 1 counts as 1. widestLabel and lineHeight later set where the value axis stands.
void clsChartObject::MakeValueAxisLabels(platform::DrawingSurface& SRC) {
    setlaxisfont(SRC);
    valueAxis_.lineHeight = TextHeight(SRC, "Xg");
    RecallGraphState(1);
    valueAxis_.labels.clear();
    valueAxis_.labelWidths.clear();
    valueAxis_.widestLabel = 0;
    const Double tick = static_cast<Double>(axis.tickStep) * axis.tickUnit;
    const int label = std::max(1, static_cast<int>(axis.labelInterval));
    for (int i = 0; i <= static_cast<int>(axis.tickIntervals); i += label) {
        const std::string text = NeatNumStep(axis.lower, StoreSingle(i * tick), axis.exponent);
        const Single width = TextWidth(SRC, text);
        valueAxis_.labels.push_back(text);
        valueAxis_.labelWidths.push_back(width);
        valueAxis_.widestLabel = std::max(valueAxis_.widestLabel, width);
    }
}

Integer clsChartObject::ValueToY(Double value) const {
    const Double plotHeight = frame_.bottom - frame_.top;
    return CInt(Int(frame_.bottom + 0.5 -
                    (value - valueAxis_.axisBottom) * plotHeight / valueAxis_.axisRange));
}

// Every tick gets a mark: labelled ticks one halfCharHeight long, the others two thirds of that.
// Label n = i/label follows the order in which MakeValueAxisLabels made them.
void clsChartObject::DrawValueAxisTicks(platform::DrawingSurface& SRC, Integer axisX) {
    setlaxisfont(SRC);
    RecallGraphState(1);
    const Double tick = static_cast<Double>(axis.tickStep) * axis.tickUnit;
    const int label = std::max(1, static_cast<int>(axis.labelInterval));
    const Single lineHeight = valueAxis_.lineHeight;
    for (int i = 0; i <= static_cast<int>(axis.tickIntervals); ++i) {
        const Double value = AxisReal(i * tick + axis.lower, axis.exponent);
        const Integer y = ValueToY(value);
        if (i % label != 0) {
            lin(SRC, CInt(axisX - Int(2.0 * frame_.halfCharHeight / 3)), y, axisX, y, 0);
            continue;
        }
        lin(SRC, axisX - frame_.halfCharHeight, y, axisX, y, 0);
        const std::size_t n = static_cast<std::size_t>(i / label);
        // A labelled tick that has no label made for it keeps its mark but gets no text.
        if (n >= valueAxis_.labels.size()) continue;
        // The label's right end sits one line height left of the axis, and the label is centred on
        // the tick's height.
        gprin(SRC, CInt(axisX - lineHeight - valueAxis_.labelWidths[n]),
              CInt(y - Int(lineHeight / 2.0 + 0.5)), valueAxis_.labels[n], 0);
    }
}

namespace {
// What a column's name shows: the shown part of the dial's text (a damaged
// file's name of megabytes is fitted and drawn as its first 64K characters,
// as every drawn text is), trimmed, with its line breaks turned into blanks.
std::string VerticalNameText(std::string_view name) {
    // Trimmed before and after the line breaks become blanks, so breaks at either end leave no
    // blanks behind.
    const std::string_view shown = platform::ShownText(name);
    return platform::Trim(ConvertvbCrLfToChar(platform::Trim(shown), " "));
}
}  // namespace

// Each line may be nameLength less 5 less one character height long. The stacked lines, measured
// across, must fit the column width, and each pass lowers the size by half a point at a time.
VerticalName clsChartObject::FitVerticalName(platform::DrawingSurface& SRC, std::string_view name,
                                             Integer nameLength, Single columnWidth) {
    ChartTextMeasurer measurer(SRC, *measure);
    const std::string text = VerticalNameText(name);
    // For example, a nameLength of 200 and a halfCharHeight of 8 give lines of 179.
    const Single lineLength = static_cast<Single>(nameLength - 5 - 2 * frame_.halfCharHeight);
    VerticalName fitted;
    const auto tryAt = [&](Single size, bool splitAtWords) {
        SRC.Font().SetSize(size);
        fitted.fontSize = size;
        fitted.lines = InsertLineBreaks(measurer, text, "_", lineLength, splitAtWords);
        Long thickness = 0;
        Long length = 0;
        PrintVerticalLines(SRC, fitted.lines, 0, 0, 0, thickness, length, true);
        // The name fits when its thickness less a fifth of an "Xg" line height, rounded half to
        // even, is not more than columnWidth.
        return platform::RoundHalfEven(thickness - 0.2 * TextHeight(SRC, "Xg")) <= columnWidth;
    };
    // Every pass tries the start size first, even where it lies below the
    // pass's smallest size. A reduced picture is the full-size one made
    // smaller: its between-words pass goes down to the smallest size times
    // its font factor before any name is broken inside a word. An enlarged
    // picture keeps the full size's floor, so it cuts no word that the
    // full-size picture keeps whole.
    for (const NamePass& pass : kNamePasses) {
        // A fontScale_ of 0.8 gives a between-words floor of 8.8 and a start of 11.2; 1.5 keeps
        // the floor at 11 and starts at 21. The pass that breaks anywhere always stops at 7.
        const Single smallest =
            pass.splitAtWords ? StoreSingle(pass.smallestSize * std::min<Single>(fontScale_, 1))
                              : pass.smallestSize;
        Single size = StoreSingle(kNameStartSize * fontScale_);
        // The loop tries before it tests, so a start below the floor is still tried once: a scale
        // of 0.4 tries 5.6 once in each pass.
        do {
            if (tryAt(size, pass.splitAtWords)) return fitted;
            size = StoreSingle(size - 0.5);
        } while (size >= smallest);
    }
    // Too long at any size: the smallest size of the last pass.
    tryAt(kNamePasses[1].smallestSize, false);
    return fitted;
}

// Measures each name at its own size, and the band is the longest name plus two half-character
// heights plus 5; with no names it is just 2*halfCharHeight+5. The font is left at the last name's
// size.
Integer clsChartObject::NameBandHeight(platform::DrawingSurface& SRC,
                                       const std::vector<VerticalName>& names) {
    Single longest = 0;
    for (const VerticalName& name : names) {
        SRC.Font().SetSize(name.fontSize);
        Long thickness = 0;
        Long length = 0;
        PrintVerticalLines(SRC, name.lines, 0, 0, 0, thickness, length, true);
        longest = std::max<Single>(longest, length);
    }
    return CInt(2 * frame_.halfCharHeight + longest + 5);
}

}  // namespace dashboard::charts
