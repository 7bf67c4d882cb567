// The point markers of the chart views: squares, circles, crosses, diamonds
// and triangles, open or filled, or one character, centred on a point.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "dashboard/charts/chart_object.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

namespace dashboard::charts {

namespace {

constexpr Integer kOpenSquare = 1;
constexpr Integer kFilledSquare = 2;
constexpr Integer kOpenCircle = 3;
constexpr Integer kFilledCircle = 4;
constexpr Integer kDiagonalCross = 5;
constexpr Integer kUprightCross = 6;
constexpr Integer kOpenDiamond = 7;
constexpr Integer kFilledDiamond = 8;
constexpr Integer kOpenTriangleUp = 9;
constexpr Integer kFilledTriangleUp = 10;
constexpr Integer kOpenTriangleDown = 11;
constexpr Integer kFilledTriangleDown = 12;
constexpr Integer kQuestionMark = 13;
// Codes 32 to 255 are printed as the character with that code, and 13 is printed as "?".
constexpr Integer kFirstCharacter = 32;
constexpr Integer kLastCharacter = 255;

// The code actually drawn: negatives as their size, 0 and the control codes
// 14 to 31 as the open square.
Integer DrawnCode(Integer s) {
    // For example, -4 becomes 4 and is drawn as a filled circle, while 20 falls in the gap and
    // becomes 1.
    s = static_cast<Integer>(std::abs(s));
    if (s == 0 || (s > kQuestionMark && s < kFirstCharacter)) return kOpenSquare;
    return s;
}

// One symbol's drawing on a surface: lines in one colour whose end points
// are set on screen (a line leaves out its last pixel there).
struct SymbolPen {
    platform::DrawingSurface& surface;
    Long colour;
    bool onScreen;

    void Line(Long x1, Long y1, Long x2, Long y2) const {
        surface.Line(x1, y1, x2, y2, colour);
        if (onScreen) surface.PSet(x2, y2, colour);
    }
    void Path(Long x, Long y, std::initializer_list<std::pair<Long, Long>> steps) const {
        // Each later step starts from the surface's current point after the previous line, so the
        // steps are offsets chained end to end. The list must not be empty. For the open diamond:
        // (x, y-w) to (x-w, y), (x, y+w), (x+w, y), then back to (x, y-w).
        surface.Line(x, y, x + steps.begin()->first, y + steps.begin()->second, colour);
        for (auto step = steps.begin() + 1; step != steps.end(); ++step) {
            x = static_cast<Long>(surface.CurrentX());
            y = static_cast<Long>(surface.CurrentY());
            surface.LineTo(x + step->first, y + step->second, colour);
        }
    }
};

void DrawFilledTriangle(const SymbolPen& pen, Long x, Long y, Long w, int direction) {
    // This draws 2w+1 rows, and the row at offset i is i+w long. With w = 2, the rows are a single
    // point at x, then x-1 to x+1, then x-2 to x+2. With direction 1 the point is at y-2, so the
    // triangle points up; with -1 it points down.
    for (Long i = -w; i <= w; ++i) {
        const Long left = x - static_cast<Long>(platform::Int((i + w) / 2.0 + 0.5));
        pen.Line(left, y + direction * i, left + i + w, y + direction * i);
    }
}

// Coordinates are 16-bit: a symbol reaching beyond them overflows (error 6).
void CheckSixteenBit(Long x, Long y, Long size) {
    // CInt raises the overflow on an edge out of range and its result is discarded. The check runs
    // before any drawing, so a failing symbol draws nothing.
    for (const Long edge : {x - size, x + size, y - size, y + size}) platform::CInt(edge);
}

void DrawShape(const SymbolPen& pen, Integer code, Long x, Long y, Long w) {
    platform::DrawingSurface& surface = pen.surface;
    switch (code) {
        case kOpenSquare:
        case kFilledSquare:
            surface.Line(
                x - w, y - w, x + w, y + w, pen.colour,
                code == kOpenSquare ? platform::LineShape::kBox : platform::LineShape::kFilledBox);
            break;
        case kOpenCircle:
            surface.Circle(x, y, w, pen.colour);
            break;
        case kFilledCircle:
            // Only the fill style is put back to transparent afterwards, so a later open circle is
            // not filled. The fill colour stays changed.
            surface.SetFillColor(pen.colour);
            surface.SetFillStyle(platform::fill_style::kSolid);
            surface.Circle(x, y, w, pen.colour);
            surface.SetFillStyle(platform::fill_style::kTransparent);
            break;
        case kDiagonalCross:
            pen.Line(x - w, y - w, x + w, y + w);
            pen.Line(x + w, y - w, x - w, y + w);
            break;
        case kUprightCross:
            pen.Line(x - w, y, x + w, y);
            pen.Line(x, y - w, x, y + w);
            break;
        case kOpenDiamond:
            pen.Path(x, y - w, {{-w, w}, {w, w}, {w, -w}, {-w, -w}});
            break;
        case kFilledDiamond:
            for (Long i = -w; i <= w; ++i)
                pen.Line(x - w + std::abs(i), y + i, x + w - std::abs(i), y + i);
            break;
        case kOpenTriangleUp:
            pen.Path(x, y - w, {{-w, 2 * w}, {2 * w, 0}, {-w, -2 * w}});
            break;
        case kFilledTriangleUp:
            DrawFilledTriangle(pen, x, y, w, 1);
            break;
        case kOpenTriangleDown:
            pen.Path(x, y + w, {{-w, -2 * w}, {2 * w, 0}, {-w, 2 * w}});
            break;
        case kFilledTriangleDown:
            DrawFilledTriangle(pen, x, y, w, -1);
            break;
        default:
            break;
    }
}

}  // namespace

void clsChartObject::PrintSymbol(platform::DrawingSurface& SRC, Integer s, Integer xx, Integer Y,
                                 Long qcol, Integer CharW2, Integer CharH2, bool forcetran) {
    // The left offset is added before rounding. CInt can raise an overflow here.
    const Long x = platform::CInt(xx + static_cast<Double>(leftOffset_));
    // A negative colour draws as 0, as does any colour when printing in black and white.
    Long col = qcol < 0 ? 0 : qcol;
    if (printerFlag_ && PrintBlackWhite) col = 0;
    const Integer code = DrawnCode(s);
    const Long w = CharW2;
    // Shapes are square with half-size w both ways. Code 13 and characters use CharH2 for their
    // half height.
    const Long h = code < kQuestionMark ? w : CharH2;
    CheckSixteenBit(x, Y, std::max(w, h));
    if (code < kQuestionMark) {
        DrawShape(SymbolPen{SRC, col, !printerFlag_}, code, x, Y, w);
        return;
    }
    // This check comes after the shape branch, so only codes 13 and above can raise error 5.
    if (code > kLastCharacter) platform::RaiseError(5, "PrintSymbol");
    const std::string character(1, code == kQuestionMark ? '?' : static_cast<char>(code));
    // On a printer, a character whose measured box from (x-w, Y-h) would leave the page is skipped
    // without printing. The screen always prints it.
    if (printerFlag_) {
        const Double cw = platform::RoundHalfEven(TextWidth(SRC, character));
        const Double ch = platform::RoundHalfEven(TextHeight(SRC, character));
        if (Y - h < 0 || x - w < 0 || x - w + cw >= SRC.ScaleWidth() ||
            Y - h + ch >= SRC.ScaleHeight()) {
            return;
        }
    }
    // The caller's FontTransparent is saved and restored, so forcetran applies to this one
    // character only.
    const bool transparent = SRC.FontTransparent();
    SRC.SetFontTransparent(forcetran);
    // The text's top-left corner goes at (x-w, Y-h), which centres the character on the point when
    // CharW2 and CharH2 are its half sizes.
    SRC.SetCurrentX(static_cast<Single>(x - w));
    SRC.SetCurrentY(static_cast<Single>(Y - h));
    SRC.SetForeColor(col);
    SRC.Print(character);
    SRC.SetFontTransparent(transparent);
}

}  // namespace dashboard::charts
