/*
 * Reads the drawing information string, maps model dials to document dial slots, builds view
 * titles and runs a whole drawing through DrawForExternal. DrawForExternal checks the caller's
 * surface, document and model, holds the printer flag for the drawing, resets the error rule and
 * gives the surface its own font before the view's DrawSqrChart runs. The line and text routines
 * add the left offset and turn colours to 0 when printing in black and white. PrintVerticalLines
 * measures a "_"-separated block and writes each line upwards through the work pictures.
 */
#include "dashboard/charts/chart_object.h"

#include <algorithm>
#include <cmath>

#include "gaugery/model/dial.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace dashboard::charts {

using platform::StoreSingle;

namespace {

constexpr Long kObjectNotSet = 91;
constexpr Long kInvalidCall = 5;
constexpr Long kTypeMismatch = 13;

// Takes the text before the next ";" off the front of the rest.
std::string_view NextField(std::string_view& rest) {
    // The field leaves out its ";" and the rest skips past it: "quick;v1;" gives "quick", leaving
    // "v1;".
    const std::size_t end = rest.find(';');
    if (end == std::string_view::npos) {
        platform::RaiseError(kInvalidCall, "ReadDrawAddOnInfo",
                             "The drawing information lacks a \";\"");
    }
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return field;
}

Double NumberField(std::string_view& rest) {
    const std::optional<Double> value = platform::ParseLocaleNumber(NextField(rest));
    if (!value) platform::RaiseError(kTypeMismatch, "ReadDrawAddOnInfo");
    return *value;
}

// The printer flag is the drawing's own for as long as it draws.
class PrinterFlagScope {
  public:
    // The old value is kept at construction and put back at destruction, so the flag returns even
    // when DrawSqrChart raises.
    PrinterFlagScope(bool& flag, bool value) : flag_(flag), kept_(flag) { flag_ = value; }
    ~PrinterFlagScope() { flag_ = kept_; }
    PrinterFlagScope(const PrinterFlagScope&) = delete;
    PrinterFlagScope& operator=(const PrinterFlagScope&) = delete;

  private:
    bool& flag_;
    bool kept_;
};

}  // namespace

DrawAddOnInfo ReadDrawAddOnInfo(std::string_view strAdditionalInfo) {
    DrawAddOnInfo info;
    // Zero margins are set first so that a non-"v1" version, which returns early, still carries
    // four margins.
    info.marg = Margins{0, 0, 0, 0};
    std::string_view rest = strAdditionalInfo;
    // Any mode text holding "quick" in any case, such as "QuickDraw", turns on quick drawing.
    info.blnQuickDraw = platform::LCase(NextField(rest)).find("quick") != std::string::npos;
    // Only the first two characters are compared, so "V1.2" reads on and "v2" stops.
    if (platform::LCase(NextField(rest).substr(0, 2)) != "v1") return info;
    info.intThisGType = platform::CInt(NumberField(rest));
    info.startv = platform::CInt(NumberField(rest));
    info.endv = platform::CInt(NumberField(rest));
    // The four margins come in the order top, right, bottom, left.
    for (Single& margin : *info.marg) margin = platform::CSng(NumberField(rest));
    info.PrintingFontShrinkSent = platform::CSng(NumberField(rest));
    return info;
}

std::optional<Integer> ModelDialIndex(const gaugery::clsDial& dial) {
    const std::optional<Double> index = platform::ParseNumber(dial.Tag());
    // The tag must be a whole number from 0 to kDialSlots - 1: "3" gives 3, while "3.5", "-1" or a
    // non-number give none.
    if (!index || *index < 0 || *index > kDialSlots - 1 || *index != std::floor(*index)) {
        return std::nullopt;
    }
    return static_cast<Integer>(*index);
}

std::string ChartViewTitle(std::string_view dashboardTitle, std::string_view viewName) {
    std::string title(dashboardTitle);
    const std::size_t at = platform::LCase(title).find("dashboard");
    // Nine characters, the length of "dashboard", are replaced: "Sales Dashboard" with view
    // "Chart" becomes "Sales Chart".
    if (at != std::string::npos) title.replace(at, 9, viewName);
    return title;
}

bool clsChartObject::DrawForExternal(std::string_view strAdditionalInfo) {
    DrawAddOnInfo info;
    // An empty string keeps the defaults: no margins given, shrink factor 1, full drawing.
    if (!strAdditionalInfo.empty()) info = ReadDrawAddOnInfo(strAdditionalInfo);
    // The string is read before this check, so a bad string raises even when objects are missing.
    if (DrawPictureObject == nullptr || document == nullptr || model == nullptr) {
        platform::RaiseError(kObjectNotSet, "DrawForExternal");
    }
    const PrinterFlagScope printer(printerFlag_, blnDrawPictureIsPrinter);
    errorRule_.Reset();
    // Fitting the chart's texts changes the surface's font: it must never be
    // a font of the model.
    DrawPictureObject->SetFont(DrawPictureObject->Font().Clone());
    DrawSqrChart(*DrawPictureObject, info.blnQuickDraw, info.startv, info.endv, info.marg,
                 info.PrintingFontShrinkSent);
    return !errorRule_.Ended();
}

// at() raises for an index other than 0 or 1.
void clsChartObject::SaveGraphState(int index) { graphStates_.at(index) = axis; }

void clsChartObject::RecallGraphState(int index) { axis = graphStates_.at(index); }

void clsChartObject::lin(platform::DrawingSurface& SRC, Integer lx, Integer ly, Integer lx1,
                         Integer ly1, Long c) {
    // A zero-length line draws nothing, not even its end pixel.
    if (lx == lx1 && ly == ly1) return;
    if (printerFlag_ && PrintBlackWhite) c = 0;
    SRC.Line(lx + leftOffset_, ly, lx1 + leftOffset_, ly1, c);
    // A line leaves out its last pixel; a one-pixel line on screen gets it.
    if (!printerFlag_ && SRC.DrawWidth() == 1) SRC.PSet(lx1 + leftOffset_, ly1, c);
}

void clsChartObject::gprin(platform::DrawingSurface& SRC, Integer xx, Integer Y, std::string_view a,
                           Long c) {
    if (printerFlag_ && PrintBlackWhite) c = 0;
    const Double x = xx + static_cast<Double>(leftOffset_);
    if (printerFlag_) {
        // A text that would cross the page's edge is dropped, not clipped.
        const Double w = platform::RoundHalfEven(TextWidth(SRC, a));
        const Double h = platform::RoundHalfEven(TextHeight(SRC, a));
        if (Y < 0 || x < 0 || x + w >= SRC.ScaleWidth() || Y + h >= SRC.ScaleHeight()) return;
    }
    SRC.SetCurrentX(static_cast<Single>(x));
    SRC.SetCurrentY(Y);
    SRC.SetForeColor(c);
    SRC.Print(a);
}

WorkPictures clsChartObject::TemporaryPictures() {
    // The caller's pictures are used only when both are set; otherwise the own 1x1 pictures are
    // made once and reused.
    if (picTemp1 != nullptr && picTemp2 != nullptr) return {*picTemp1, *picTemp2};
    if (!ownTemp1_) {
        ownTemp1_ = std::make_unique<platform::ImageSurface>(1, 1);
        ownTemp2_ = std::make_unique<platform::ImageSurface>(1, 1);
    }
    return {*ownTemp1_, *ownTemp2_};
}

void clsChartObject::PrintVerticalLines(platform::DrawingSurface& SRC, std::string_view text,
                                        Long x, Long y, Long colour, Long& thickness,
                                        Long& length, bool measureOnly) {
    std::string closed(text);
    // A closing "_" makes the last line count: "a_b" counts 2 lines and "" counts 1.
    if (closed.empty() || closed.back() != '_') closed += '_';
    const Single lineHeight = TextHeight(SRC, "Xg");
    const auto lines = static_cast<Double>(std::count(closed.begin(), closed.end(), '_'));
    // For example 2 lines at line height 13 give a thickness of 26.
    thickness = platform::CLng(lines * lineHeight);
    length = 0;
    std::size_t start = 0;
    for (std::size_t end = closed.find('_'); end != std::string::npos;
         start = end + 1, end = closed.find('_', start)) {
        const Single width = TextWidth(SRC, std::string_view(closed).substr(start, end - start));
        if (width > length) length = platform::CLng(width);
    }
    if (measureOnly) return;
    const WorkPictures pictures = TemporaryPictures();
    std::string_view rest = text;
    // This loop walks the original text, so a trailing "_" adds no empty line and empty text draws
    // nothing.
    for (int i = 0; !rest.empty(); ++i) {
        const std::size_t end = rest.find('_');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Lines step one line height rightwards from x less half the thickness (x 100, thickness
        // 26, height 13: 87 then 100), starting at y plus length so the longest line reaches up to
        // y.
        const VerticalTextPlace place{
            StoreSingle((x - thickness / 2.0) + i * static_cast<Double>(lineHeight)),
            static_cast<Single>(y + length), leftOffset_};
        PrintVertical(SRC, place, line, colour, pictures, printerFlag_, PrintBlackWhite, *measure);
    }
}

}  // namespace dashboard::charts
