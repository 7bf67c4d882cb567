/*
 * Draws the key of an elliptical dashboard and offers it to hosts. DrawKey draws the line at the
 * top of the key band and fits the font to one text made of every group name, each followed by
 * "XX". It then centres the row on that text's width and calls DrawKeyEntry for each group, each
 * call returning where the next swatch goes. DrawKeyForExternalApp sets the drawing area and
 * computes the ellipse before it reports the band height or draws.
 */
#include "gaugery/render/key.h"

#include <string>

#include "gaugery/render/ellipse_geometry.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/triangles.h"
#include "platform/drawing/shown_text.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CLng;

Single S(Double v) { return static_cast<Single>(v); }

// The diamond swatch of half diagonal h centred on (x, y): two triangles.
void DrawSwatch(Destination& dest, Long x, Long y, Long h) {
    DrawFilledTriangle(dest, S(x - h), S(y), S(x + h), S(y), S(x), S(y + h), false);
    DrawFilledTriangle(dest, S(x - h), S(y), S(x + h), S(y), S(x), S(y - h), false);
}

// One entry starting with its swatch at x; returns where the next begins.
Long DrawKeyEntry(clsBusinessObjective& group, Destination& dest, Long x, Long y, Long h,
                  Double g) {
    dest->SetFillColor(group.Colour());
    dest->SetForeColor(group.Colour());
    dest->SetFillStyle(platform::fill_style::kSolid);
    DrawSwatch(dest, x, y, h);
    dest->SetFillStyle(platform::fill_style::kTransparent);
    // x is the swatch centre, and the swatch reaches h, about g/2, to each side, so the name
    // starts about g/2 past the swatch's right tip.
    const Long tx = CLng(x + g);
    dest->SetCurrentX(S(tx));
    group.SetKeyText_X_Left(tx);
    const std::string name(platform::ShownText(group.Name()));
    group.SetKeyText_X_right(CLng(dest.TextWidth(name) + static_cast<Double>(tx)));
    const Single lineHeight = dest.TextHeight("A");
    // Centres one line of text, measured as the height of "A", on the swatch's centre line y.
    dest->SetCurrentY(S(y - lineHeight / 2.0));
    group.SetKeyText_Y_Top(CLng(dest->CurrentY()));
    group.SetKeyText_Y_Bottom(CLng(static_cast<Double>(dest->CurrentY()) + lineHeight));
    dest->SetForeColor(group.Colour());
    dest->Print(name + "  ", platform::PrintEnd::kKeepLine);
    // The next swatch centre is x + 2g + the width of name + "XX". This matches each name's share
    // of keyText plus 2g, so the entries together take up rowWidth.
    return CLng(dest.TextWidth(name + "XX") + (tx + g));
}

}  // namespace

void DrawKey(clsDashboard& dashboard, Destination& dest) {
    const Double W = CurrentDrawingArea().width;
    const Double H = CurrentDrawingArea().height;
    const Double band = dashboard.KeyBandHeight();
    // The line is a quarter inch over 30 wide: 96 pixels per inch gives 0.8, which CInt turns into
    // 1.
    dest->SetDrawWidth(platform::CInt(dest.PixelsPerInchX() * 0.25 / 30));
    dashboard.SetKeyLineY(CLng(H - band));
    dest->Line(0, S(H - band), S(W), S(H - band), 0);
    const Double g = W * 0.025;
    const auto groups = dashboard.BusinessObjectives();
    std::string keyText;
    for (const auto& group : *groups)
        keyText.append(platform::ShownText(group->Name())).append("XX");
    const Double n = static_cast<Double>(groups->Count());
    SetFontAttributes(keyText, dest, dashboard.BusinessObjectivesFont(), W - (n * g + n * g), band,
                      dashboard.MinKeyFontSize(), 1);
    const Double rowWidth = dest.TextWidth(keyText) + 2 * n * g;
    dest->SetDrawWidth(1);
    Long x = CLng(W / 2 - rowWidth / 2 + g);
    // The row's centre line is 0.7g above the foot of the area.
    const Long y = CLng(H - g * 0.7);
    const Long h = CLng(g) / 2;
    for (const auto& group : *groups) x = DrawKeyEntry(*group, dest, x, y, h, g);
}

void clsDashboard::DrawKeyForExternalApp(platform::DrawingSurface& objDestination,
                                         Double dblObjectWidth, Double dblObjectHeight,
                                         bool blnDoNotDrawOnlyReturnKeyHeight, Double* dblKeyHeight,
                                         Single sngScaleLeft, Single sngScaleTop) {
    SetDrawingArea(dblObjectWidth, dblObjectHeight);
    ComputeEllipse(*this);
    // The height is reported before the early return, so a host can ask for it without drawing
    // anything.
    if (dblKeyHeight) *dblKeyHeight = KeyBandHeight();
    if (blnDoNotDrawOnlyReturnKeyHeight) return;
    Destination dest(objDestination);
    if (sngScaleLeft == 0 && sngScaleTop == 0) {
        DrawKey(*this, dest);
        return;
    }
    // Each offset moves the origin on its own: a chart with no left margin
    // but a top one still has its key at the foot of its area.
    const Single left = objDestination.ScaleLeft();
    const Single top = objDestination.ScaleTop();
    const Integer mode = objDestination.ScaleMode();
    if (sngScaleLeft != 0) objDestination.SetScaleLeft(-sngScaleLeft);
    if (sngScaleTop != 0) objDestination.SetScaleTop(-sngScaleTop);
    DrawKey(*this, dest);
    // Left, top and mode are all set back to the values they had before the offsets.
    objDestination.SetScaleLeft(left);
    objDestination.SetScaleTop(top);
    objDestination.SetScaleMode(mode);
}

}  // namespace gaugery
