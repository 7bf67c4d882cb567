/*
 * Runs one drawing pass over a dashboard. DrawDashboard checks that there is at least one dial,
 * then draws the title, the ellipse and the frame. LayOutDials walks every group and dial in
 * collection order, numbering the dials and placing each one, then passes the dashboard's colours
 * and limits down to the dial. Only after that are the dials drawn. The elliptical layout also
 * draws logos and faint lines beneath the dials and centre decorations after them. Short
 * descriptions are drawn last over everything. Paint sets the thread's drawing area from the
 * picture box before any of this, since line widths and ellipse points read it.
 */
#include "gaugery/render/drawing_pass.h"

#include <algorithm>

#include "gaugery/model/model_errors.h"
#include "gaugery/render/centre_labels.h"
#include "gaugery/render/colour_shading.h"
#include "gaugery/render/dial_box.h"
#include "gaugery/render/dial_names.h"
#include "gaugery/render/ellipse_geometry.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/furniture.h"
#include "gaugery/render/key.h"
#include "gaugery/render/layout_ellipse.h"
#include "gaugery/render/layout_tiles.h"
#include "gaugery/render/short_descriptions.h"
#include "gaugery/render/smooth_lines.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CInt;

// Calls `visit(group, dial)` for every dial of every group in collection order.
template <typename Visit>
void ForEachDial(clsDashboard& dashboard, Visit&& visit) {
    for (const auto& group : *dashboard.BusinessObjectives()) {
        for (const auto& dial : *group->Dials()) visit(*group, *dial);
    }
}

// The counters of the layout walk.
struct LayoutWalk {
    // Index numbering starts at 1 and runs across all groups. `dial` counts within a group in tile
    // mode and across all groups otherwise.
    Integer absoluteDial = 1;
    Integer objective = 0;
    Integer dial = 0;
    Integer positionInGroup = 0;
    Double previousAngle = 0;
};

void PlaceDial(clsDashboard& dashboard, Destination& dest, const clsBusinessObjective& group,
               clsDial& dial, LayoutWalk& walk, Long groups, Integer total, Integer maxDials) {
    walk.dial = CInt(walk.dial + 1.0);
    walk.positionInGroup = CInt(walk.positionInGroup + 1.0);
    dial.intDialIndexInBusObj = walk.positionInGroup;
    dial.intBusObjIndexForDial = walk.objective;
    dial.intAbsoluteDialIndexFromTopClockwise = walk.absoluteDial;
    walk.absoluteDial = CInt(walk.absoluteDial + 1.0);
    if (dashboard.TileMode()) {
        LayoutDialTiled(dashboard, dest, dial, walk.dial, walk.objective, groups, maxDials);
    } else {
        // Each dial's angle on the ellipse depends on the angle returned for the dial before it.
        walk.previousAngle =
            LayoutDialOnEllipse(dashboard, dial, walk.dial, total, walk.previousAngle, dest);
    }
    // Must run during layout: DrawDial later reads these Inherited values for colours and hidden
    // values.
    HandDownDialSettings(dashboard, dial);
    platform::FontHandle inherited = dial.InheritedDialFont();
    CopyFont(inherited, dashboard.DialFont());
    dial.SetTextColour(group.Colour());
    dial.SetInheritedDialBackColour(dashboard.DialBackColour());
}

void LayOutDials(clsDashboard& dashboard, Destination& dest) {
    const Long groups = dashboard.BusinessObjectives()->Count();
    const Integer total = TotalDialCount(dashboard);
    const Integer maxDials = MaxDialsInObjective(dashboard);
    LayoutWalk walk;
    for (const auto& group : *dashboard.BusinessObjectives()) {
        // Each group's key text box is reset to zero before layout.
        group->SetKeyText_X_Left(0);
        group->SetKeyText_X_right(0);
        group->SetKeyText_Y_Top(0);
        group->SetKeyText_Y_Bottom(0);
        walk.objective = CInt(walk.objective + 1.0);
        for (const auto& dial : *group->Dials()) {
            PlaceDial(dashboard, dest, *group, *dial, walk, groups, total, maxDials);
        }
        // Tile positions restart at each group; elliptical positions keep counting.
        if (dashboard.TileMode()) walk.dial = 0;
        walk.positionInGroup = 0;
    }
}

void ClearCentralTextBox(clsDashboard& dashboard) {
    dashboard.SetCentralText_X_Left(0);
    dashboard.SetCentralText_X_right(0);
    dashboard.SetCentralText_Y_Top(0);
    dashboard.SetCentralText_Y_Bottom(0);
}

// Faint lines from the ellipse centre to every dial, in the background
// darkened by 5 %.
void DrawCentralFaintLines(clsDashboard& dashboard, Destination& dest) {
    const Long colour = DarkenColour(dashboard.BackColour(), 0.05f);
    const Double cx = dashboard.EllipseCentreXExact();
    const Double cy = dashboard.EllipseCentreYExact();
    const bool smooth = dest.IsSmooth();
    LineGS drawer;
    ForEachDial(dashboard, [&](clsBusinessObjective&, clsDial& dial) {
        if (smooth) {
            drawer.LineGP(dest.Surface(), CInt(cx), CInt(cy), CInt(dial.X_Position()),
                          CInt(dial.Y_Position()), colour);
            return;
        }
        // On a picture box the line is 2 pixels wide; on a printer it is 2 screen pixels' worth.
        // The width goes back to 1 after each line.
        const Double width = dest.IsPictureBox() ? 2 : dest.ScreenPixelsInDevice(2);
        dest->SetDrawWidth(CInt(width));
        dest->Line(static_cast<Single>(cx), static_cast<Single>(cy),
                   static_cast<Single>(dial.X_Position()), static_cast<Single>(dial.Y_Position()),
                   colour);
        dest->SetDrawWidth(1);
    });
}

// What only the elliptical layout draws round its centre after the dials.
void DrawCentre(clsDashboard& dashboard, Destination& dest) {
    // Order matters: labels, then names, disc, central text and key, each drawn over the one
    // before.
    ForEachDial(dashboard, [&](clsBusinessObjective& group, clsDial& dial) {
        DrawDialCentralLabel(dashboard, dest, group, dial);
    });
    if (!dashboard.blnDoNotUseCentralAutoFitForDialNames) {
        DrawDialNamesAutoFitIfRoundCentre(dashboard, dest);
    }
    DrawCentralDisc(dashboard, dest);
    DrawCentralText(dashboard, dest);
    DrawKey(dashboard, dest);
}

}  // namespace

Integer TotalDialCount(clsDashboard& dashboard) {
    Integer total = 0;
    for (const auto& group : *dashboard.BusinessObjectives()) {
        // CInt converts each running sum, so totals stay within Integer range.
        total = CInt(static_cast<Double>(total) + group->Dials()->Count());
    }
    return total;
}

Integer MaxDialsInObjective(clsDashboard& dashboard) {
    Long largest = 0;
    for (const auto& group : *dashboard.BusinessObjectives()) {
        largest = std::max(largest, group->Dials()->Count());
    }
    return CInt(largest);
}

void HandDownDialSettings(const clsDashboard& dashboard, clsDial& dial) {
    dial.SetInheritedPositiveShiftColour(dashboard.PositiveShiftColour());
    dial.SetInheritedNegativeShiftColour(dashboard.NegativeShiftColour());
    dial.SetInheritedNoShiftColour(dashboard.NoShiftColour());
    dial.SetInheritedHideValues(dashboard.HideValues());
    dial.SetInheritedMinDialDescriptionFontSize(dashboard.MinDialDescriptionFontSize());
    dial.SetInheritedMinDialValueFontSize(dashboard.MinDialValueFontSize());
}

void DrawObjectiveDials(clsBusinessObjective& group, Destination& dest) {
    const auto dials = group.Dials();
    // Collection items are 1-based.
    for (Long position = 1; position <= dials->Count(); ++position) {
        DrawDial(*dials->Item(position), dest);
    }
}

void DrawDashboard(clsDashboard& dashboard, Destination& dest) {
    if (TotalDialCount(dashboard) < 1) RaiseGaugeryError(GaugeryError::kNeedsAtLeastOneDial);
    DrawTitle(dashboard, dest);
    // The ellipse must be known before the frame, the layout and the central drawing use it.
    ComputeEllipse(dashboard);
    if (dashboard.ShowBox()) DrawFrame(dashboard, dest);
    ClearCentralTextBox(dashboard);
    LayOutDials(dashboard, dest);
    const bool elliptical = !dashboard.TileMode();
    if (elliptical) {
        DrawLogos(dashboard, dest);
        // Faint lines are drawn before the dials, so the dial boxes cover their ends.
        if (dest.Settings().DrawCentralFaintLines) DrawCentralFaintLines(dashboard, dest);
        // The flag is only set here, never cleared, so it stays on the dashboard for later passes.
        if (TotalDialCount(dashboard) <= 3) dashboard.blnDoNotUseCentralAutoFitForDialNames = true;
    }
    const auto groups = dashboard.BusinessObjectives();
    for (Long position = 1; position <= groups->Count(); ++position) {
        DrawObjectiveDials(*groups->Item(position), dest);
    }
    if (elliptical) DrawCentre(dashboard, dest);
    ForEachDial(dashboard,
                [&](clsBusinessObjective&, clsDial& dial) { DrawShortDescription(dial, dest); });
}

void clsDashboard::Paint() {
    if (!pictureBox_) RaiseGaugeryError(GaugeryError::kPictureBoxNotSet);
    const std::shared_ptr<platform::ImageSurface> pictureBox = pictureBox_;
    // Set first, so the line widths and inner ellipses of this pass use this box's scale size.
    SetDrawingArea(pictureBox->ScaleWidth(), pictureBox->ScaleHeight());
    pictureBox->Cls();
    pictureBox->SetBackColor(BackColour());
    if (!backPicture_.IsEmpty()) {
        const DrawingArea& area = CurrentDrawingArea();
        pictureBox->PaintPicture(backPicture_, 0, 0, static_cast<Single>(area.width),
                                 static_cast<Single>(area.height));
    }
    // The Destination is built after the background is painted, and it reads the settings for this
    // pass.
    Destination dest(*pictureBox);
    DrawDashboard(*this, dest);
}

}  // namespace gaugery
