/*
 * Draws a dial's short description, split into lines at CR LF, in the dial's description font and
 * its objective's colour, and records the label's box in the dial. DrawShortDescription chooses
 * the placement from the dial's position mode: above or below the dial, or at a point given as
 * fractions of the dial's size or of the drawing area. An optional arrow joins the label to the
 * dial. The box is recorded only once the label's position is final.
 */
#include "gaugery/render/short_descriptions.h"

#include "gaugery/model/business_objective.h"
#include "gaugery/model/model_errors.h"
#include "gaugery/render/dial_box.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/text_measures.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CLng;

Single S(Double v) { return static_cast<Single>(v); }

struct Connector {
    bool stubRight = false;
    bool shaftUp = false;
    Long x = 0;
    Long y = 0;
    Long size = 0;
};

// An arrow with its head at the tip, a shaft of `size` and a stub across.
void DrawShortDescriptionConnector(const Connector& c, Long colour, Destination& dest) {
    const Double s = c.size;
    // With size 5, stubRight and shaftUp, the shaft runs from the tip to (x, y - 5), the head
    // lines go to (x ± 2.5, y - 2.5), and the stub runs to (x + 5, y - 5).
    const Double dx = c.stubRight ? s : -s;
    const Double dy = c.shaftUp ? s : -s;
    const Double x = c.x;
    const Double y = c.y;
    dest->Line(S(x), S(y), S(x), S(y - dy), colour);
    dest->Line(S(x), S(y), S(x + s / 2), S(y - dy / 2), colour);
    dest->Line(S(x), S(y), S(x - s / 2), S(y - dy / 2), colour);
    dest->Line(S(x), S(y - dy), S(x + dx), S(y - dy), colour);
}

// The label's font and colour; returns the group's colour.
Long PrepareLabel(clsDial& dial, Destination& dest) {
    CopyFont(dest.Font(), dial.ShortDescriptionFont());
    const auto group = dial.ParentObjective();
    // A dial without a parent objective raises the object-not-set error before anything is drawn.
    if (!group) RaiseObjectVariableNotSet();
    dest->SetForeColor(group->Colour());
    return group->Colour();
}

void SetBox(clsDial& dial, Long x, Long y, const LabelSize& size) {
    dial.SetShortDescriptionX(x);
    dial.SetShortDescriptionY(y);
    dial.SetShortDescriptionWidth(size.width);
    dial.SetShortDescriptionHeight(size.height);
}

Long AnchorX(const clsDial& dial, Double arrowRoom) {
    // For example, with X 100, width 40 and arrowRoom 9, a dial right of centre anchors at 100 -
    // 20 + 9 = 89, and one left of centre anchors at 111.
    if (dial.OnVerticalCentreLine()) return dial.X_Position();
    if (dial.RightOfCentre()) return CLng(dial.X_Position() - 0.5 * dial.Width() + arrowRoom);
    return CLng(dial.X_Position() + 0.5 * dial.Width() - arrowRoom);
}

void DrawShortDescriptionAboveBelow(clsDial& dial, Destination& dest) {
    const auto dashboard = DashboardOfDial(dial);
    if (!dest.IsPictureBox()) DrawWidthForDevice(dial, dest, false);
    const std::vector<std::string> lines = SplitAtCrLf(dial.ShortDescription());
    const Long colour = PrepareLabel(dial, dest);
    // Half the height of "A" sets the arrow's size and the room kept for it.
    const Long a = CLng(dest.TextHeight("A") / 2.0);
    const bool arrow = dial.ShowShortDescriptionArrow();
    const Long anchor = AnchorX(dial, arrow ? 1.5 * a : 0.0);
    const Double D = dest->DrawWidth();
    const Double n = static_cast<Double>(lines.size());
    // Above, the top sits n lines plus 2 draw widths over the dial's top edge; below, it sits 2
    // draw widths under the bottom edge.
    const Long top =
        dial.AboveCentre()
            ? CLng(dial.Y_Position() - 0.5 * dial.Height() - n * dest.TextHeight("A") - 2 * D)
            : CLng(dial.Y_Position() + 0.5 * dial.Height() + 2 * D);
    const LabelSize size = MeasureLabel(lines, dest);
    const Double firstWidth = lines.empty() ? 0.0 : dest.TextWidth(lines[0]);
    Long left = anchor;
    // On the centre line the first line is centred on the anchor; left of centre it ends at the
    // anchor; right of centre it starts there.
    if (dial.OnVerticalCentreLine())
        left = CLng(anchor - 0.5 * firstWidth);
    else if (!dial.RightOfCentre())
        left = CLng(anchor - firstWidth);
    const Long f = dashboard->FrameLineWidth();
    bool moved = false;
    // A label pushed inside the frame line no longer lines up with its anchor, so moved suppresses
    // the arrow.
    if (left < f) {
        left = f;
        moved = true;
    }
    const Double areaWidth = CurrentDrawingArea().width;
    // For example, with area 1000, width 200, frame 3 and left 850, the test 850 + 203 > 1000
    // holds, so left becomes 797.
    if (left + size.width + f > areaWidth) {
        left = CLng(areaWidth - size.width - f);
        moved = true;
    }
    SetBox(dial, left, top, size);
    if (!dial.OnVerticalCentreLine() && arrow && !moved) {
        const bool right = dial.RightOfCentre();
        const bool above = dial.AboveCentre();
        // The tip sits on the dial's edge nearer the centre, 2 draw widths beyond its top or
        // bottom edge.
        const Long tipX = CLng(dial.X_Position() + (right ? -0.5 : 0.5) * dial.Width());
        const Long tipY =
            CLng(dial.Y_Position() + (above ? -1 : 1) * (0.5 * dial.Height() + 2 * D));
        DrawShortDescriptionConnector({right, above, tipX, tipY, a}, colour, dest);
    }
    const Single lineHeight = dest.TextHeight("A");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        dest.PrintAt(left, top + static_cast<Double>(i) * lineHeight, lines[i]);
    }
}

void DrawShortDescriptionRelative(clsDial& dial, Destination& dest) {
    const Long colour = PrepareLabel(dial, dest);
    Long px = 0;
    Long py = 0;
    // For example, with width 40, X 100 and XRelative 0.5, px is 120; CentreRelative instead
    // scales the drawing area from the ellipse centre.
    if (dial.ShortDescriptionPositionMode() == ShortDescriptionPositionModes::DialRelative) {
        px = CLng(dial.Width() * dial.ShortDescriptionXRelative() + dial.X_Position());
        py = CLng(dial.Height() * dial.ShortDescriptionYRelative() + dial.Y_Position());
    } else {
        const auto dashboard = DashboardOfDial(dial);
        const DrawingArea& area = CurrentDrawingArea();
        px = CLng(area.width * dial.ShortDescriptionXRelative() + dashboard->EllipseCentreXExact());
        py =
            CLng(area.height * dial.ShortDescriptionYRelative() + dashboard->EllipseCentreYExact());
    }
    const std::vector<std::string> lines = SplitAtCrLf(dial.ShortDescription());
    const LabelSize size = MeasureLabel(lines, dest);
    if (dial.ShowShortDescriptionArrow() && !dial.OnVerticalCentreLine()) {
        const Long a = CLng(dest.TextHeight("A") / 2.0);
        // A label above the dial centre gets its arrow tip 2a below the label's point, with the
        // shaft pointing up toward it.
        const bool above = py < dial.Y_Position();
        const Long tipY = above ? py + 2 * a : py;
        if (dial.RightOfCentre()) {
            DrawShortDescriptionConnector({true, above, px, tipY, a}, colour, dest);
            // Right of centre, the label moves 2a right to clear the arrow; left of centre, the
            // arrow goes 2a past the label's right end.
            px = px + 2 * a;
        } else {
            DrawShortDescriptionConnector({false, above, px + size.width + 2 * a, tipY, a}, colour,
                                          dest);
        }
    }
    const Double n = static_cast<Double>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // size.height / n is one text line's height; with no lines the loop does not run, so there
        // is no division by 0.
        dest.PrintAt(px, py + static_cast<Double>(i) * size.height / n, lines[i]);
    }
    SetBox(dial, px, py, size);
}

}  // namespace

LabelSize MeasureLabel(const std::vector<std::string>& lines, Destination& dest) {
    if (lines.empty()) return {};  // an unnamed dial: an empty box, and the pass goes on
    return {WidestLineWidth(lines, dest), TotalLinesHeight(lines, dest)};
}

void DrawShortDescription(clsDial& dial, Destination& dest) {
    // With the flag off, nothing is drawn and the dial's label box is left as it was.
    if (!dial.blnDrawNameShortDescription) return;
    switch (dial.ShortDescriptionPositionMode()) {
        case ShortDescriptionPositionModes::AboveBelowDial:
            DrawShortDescriptionAboveBelow(dial, dest);
            break;
        case ShortDescriptionPositionModes::DialRelative:
        case ShortDescriptionPositionModes::CentreRelative:
            DrawShortDescriptionRelative(dial, dest);
            break;
        // Any other mode draws nothing here.
        default:
            break;
    }
}

}  // namespace gaugery
