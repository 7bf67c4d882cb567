#pragma once
// The face the display (and the print command) sees of a chart view: a few
// public drawing variables, DrawForExternal with the drawing information
// string, and the drawing routines both chart views share — value axis
// scaling and labels, lines and texts through the left margin and the
// black-and-white rule, point symbols, the chart fonts and names written
// upwards. Each chart view derives from it and draws its own DrawSqrChart;
// the steps that the views repeat (title, frame, key, value axis, names under
// the columns) live here too (chart_steps.cpp).
//
// Every x coordinate handed to the routines is measured from the left margin
// (the left offset), which they add; y coordinates are absolute.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/charts/axis_numbers.h"
#include "dashboard/charts/error_rule.h"
#include "dashboard/charts/vertical_text.h"
#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/text_measurer.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/render/destination.h"
#include "platform/drawing/surface.h"

namespace dashboard::charts {

using platform::Double;

// Margins in the order top, right, bottom, left, as lengths in the surface's
// own units (pixels on a printer).
using Margins = std::array<Single, 4>;
inline constexpr std::size_t kTopMargin = 0;
inline constexpr std::size_t kRightMargin = 1;
inline constexpr std::size_t kBottomMargin = 2;
inline constexpr std::size_t kLeftMargin = 3;

// The fields of the drawing information string.
struct DrawAddOnInfo {
    bool blnQuickDraw = false;
    Integer intThisGType = 0;
    Integer startv = 0;
    Integer endv = 0;
    std::optional<Margins> marg;  // none given: the screen uses 0, a printer 50
    Single PrintingFontShrinkSent = 1;
};

// Reads "mode;version;type;first;last;top;right;bottom;left;factor;" (numbers
// in the locale's form). A version not beginning with "v1" stops the reading
// with four zero margins. A field without its closing ";" raises error 5, a
// number field that is not a number error 13 (6 when out of range).
DrawAddOnInfo ReadDrawAddOnInfo(std::string_view strAdditionalInfo);

// Layout values of one drawing, in the surface's units (whole numbers where
// the drawing keeps them whole).
struct ChartFrame {
    Margins marg{};
    bool marginsGiven = false;
    Integer halfCharWidth = 0;  // half of "?" in the default chart font
    Integer halfCharHeight = 0;
    Integer chartWidth = 0;
    Integer top = 0;
    Integer bottom = 0;
    std::string title;
    Single titleWidth = 0;
    Single titleHeight = 0;
    // Room the title leaves at the left (texts written up the left edge)
    // and takes off its width besides.
    Single titleIndent = 0;
    Single titleSpare = 0;
};

// The value axis as drawn: its labels and where it stands.
struct ValueAxis {
    std::vector<std::string> labels;  // one per labelled tick
    std::vector<Single> labelWidths;
    Single widestLabel = 0;
    Single lineHeight = 0;  // of the axis label font
    // Real values (AxisReal): single precision but where an axis around
    // data near the largest Single reaches beyond it.
    Double axisTop = 0;
    Double axisBottom = 0;
    Double axisRange = 0;
};

// A name written upwards under a column, as fitted.
struct VerticalName {
    std::string lines;  // broken into "_"-separated lines
    Single fontSize = 0;
};

// The dashboard title with its first "dashboard", in any case, replaced by
// the view's name.
std::string ChartViewTitle(std::string_view dashboardTitle, std::string_view viewName);

// The document dial a model dial shows (its tag), when it is a dial slot.
std::optional<Integer> ModelDialIndex(const gaugery::clsDial& dial);

class clsChartObject {
  public:
    virtual ~clsChartObject() = default;

    // --- Set by the caller before each drawing -----------------------------
    platform::ImageSurface* picTemp1 = nullptr;
    platform::ImageSurface* picTemp2 = nullptr;
    platform::DrawingSurface* DrawPictureObject = nullptr;
    bool blnDrawPictureIsPrinter = false;
    bool blnCancel = false;
    std::string strSelection;
    std::string strDescriptionOfSelection;
    std::string strSearchText;
    bool PrintBlackWhite = false;
    bool PrintBold = false;
    Integer PrintBoldWidth = 0;
    // What the chart draws from: the open document and the dial model built
    // from it for this drawing, and how texts are measured.
    const DashboardDocument* document = nullptr;
    gaugery::clsDashboard* model = nullptr;
    const gaugery::TextMeasure* measure = &gaugery::SurfaceTextMeasure();

    // Draws the whole chart on DrawPictureObject. False when the error rule
    // ended the drawing. A bad information string raises (nothing drawn).
    bool DrawForExternal(std::string_view strAdditionalInfo = {});

    // --- Shared drawing routines ----------------------------------------------
    AxisScale axis;
    void scales() { charts::scales(axis); }
    void SaveGraphState(int index);
    void RecallGraphState(int index);
    void lin(platform::DrawingSurface& SRC, Integer lx, Integer ly, Integer lx1, Integer ly1,
             Long c);
    void gprin(platform::DrawingSurface& SRC, Integer xx, Integer Y, std::string_view a, Long c);
    void PrintSymbol(platform::DrawingSurface& SRC, Integer s, Integer xx, Integer Y, Long qcol,
                     Integer CharW2, Integer CharH2, bool forcetran);

    // The chart fonts.
    void setdefaultfont(platform::DrawingSurface& SRC);
    void setlaxisfont(platform::DrawingSurface& SRC);
    void settitlefont(platform::DrawingSurface& SRC);
    void sethaxlfont(platform::DrawingSurface& SRC);
    virtual void sethaxisfont(platform::DrawingSurface& SRC) { setdefaultfont(SRC); }
    virtual void setvaxisfont(platform::DrawingSurface& SRC) { setdefaultfont(SRC); }

    // Measures (thickness: lines times line height; length: the longest line)
    // and, unless measureOnly, writes a "_"-separated block upwards centred
    // on x with its top at y.
    void PrintVerticalLines(platform::DrawingSurface& SRC, std::string_view text, Long x, Long y,
                            Long colour, Long& thickness, Long& length, bool measureOnly);

    bool PrinterFlag() const { return printerFlag_; }
    Single LeftOffset() const { return leftOffset_; }
    Single FontScale() const { return fontScale_; }
    int ErrorCount() const { return errorRule_.Errors(); }

  protected:
    virtual void DrawSqrChart(platform::DrawingSurface& surface, bool blnQuickDraw, Integer startv,
                              Integer endv, std::optional<Margins> marg,
                              Single PrintingFontShrinkSent) = 0;

    Single TextWidth(platform::DrawingSurface& SRC, std::string_view text) const {
        return measure->TextWidth(SRC, text);
    }
    Single TextHeight(platform::DrawingSurface& SRC, std::string_view text) const {
        return measure->TextHeight(SRC, text);
    }
    // Runs one step of the drawing under the error rule; false: stop drawing.
    bool Step(const std::function<void()>& step) { return errorRule_.Run(step); }

    // --- Steps the chart views share (chart_steps.cpp) -------------------------
    // No chart file among the dials: the message four lines down; true when
    // it was written.
    bool WriteNoFilesText(platform::DrawingSurface& SRC, const std::optional<Margins>& marg,
                          std::string_view message);
    using DrawingSteps = std::vector<std::function<void()>>;
    // Runs steps one by one under the error rule; false: the drawing ended.
    bool RunSteps(const DrawingSteps& steps);
    // The first steps of every drawing: margins and font scale, printer
    // warm-up, the half character, line width and bold, settled margins.
    DrawingSteps SetUpSteps(platform::DrawingSurface& SRC, const std::optional<Margins>& marg,
                            Single PrintingFontShrinkSent);
    // Margins, font scale, printer warm-up, line width and the surface set-up.
    void TakeMargins(const std::optional<Margins>& marg, Single PrintingFontShrinkSent);
    void WarmUpPrinter(platform::DrawingSurface& SRC);
    void MeasureHalfCharacter(platform::DrawingSurface& SRC);
    void SetLineWidthAndBold(platform::DrawingSurface& SRC);
    void SettleMargins(platform::DrawingSurface& SRC);
    void SetUpSurface(platform::DrawingSurface& SRC);
    void SetChartArea(platform::DrawingSurface& SRC);
    // The title in the title font, shrunk to the chart width less 15.
    void FitTitle(platform::DrawingSurface& SRC);
    // Shrinks the surface's font from `startSize` until `text` fits `width`.
    void FitTextSize(platform::DrawingSurface& SRC, std::string_view text, Single width,
                     Single startSize);
    void DrawFrame(platform::DrawingSurface& SRC);
    void DrawChartKey(platform::DrawingSurface& SRC);
    // Writes the title centred at the top; on screen its hit box goes to the model.
    void PrintTitle(platform::DrawingSurface& SRC);
    void MakeRoomForTitle(platform::DrawingSurface& SRC);
    // Scales the value axis from lowest to highest and keeps it as graph state 1.
    void SetValueScale(Single lowest, Single highest);
    // The labels of graph state 1's value axis and the widest of them.
    void MakeValueAxisLabels(platform::DrawingSurface& SRC);
    // Ticks and labels of the value axis at axisX from frame_.bottom up to frame_.top.
    void DrawValueAxisTicks(platform::DrawingSurface& SRC, Integer axisX);
    // The y of a real value on the value axis.
    Integer ValueToY(Double value) const;
    // A name fitted under a column: its shown part, trimmed, its line breaks
    // turned into blanks, first broken between words from 14 times the font
    // scale down to 11 points (times the font scale where it is below 1), then
    // anywhere from 14 times the font scale down to 7. Each pass tries its
    // start size, even below its floor.
    VerticalName FitVerticalName(platform::DrawingSurface& SRC, std::string_view name,
                                 Integer nameLength, Single columnWidth);
    // The height the names need under the axis.
    Integer NameBandHeight(platform::DrawingSurface& SRC, const std::vector<VerticalName>& names);

    ChartFrame frame_;
    ValueAxis valueAxis_;

    void SetLeftOffset(Single offset) { leftOffset_ = offset; }
    WorkPictures TemporaryPictures();

  private:
    bool printerFlag_ = false;
    Single leftOffset_ = 0;
    Single fontScale_ = 1;
    std::array<AxisScale, 2> graphStates_{};
    ErrorRule errorRule_;
    // Work pictures of the chart's own when the caller gave none.
    std::unique_ptr<platform::ImageSurface> ownTemp1_;
    std::unique_ptr<platform::ImageSurface> ownTemp2_;
};

}  // namespace dashboard::charts
