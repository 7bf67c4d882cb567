// Whole dashboards painted on picture boxes, written out as PNG pictures, and
// checked at pixels whose colour is certain: the background where nothing is
// drawn, the needle, a faint centre line, and the corners of the dial boxes.
// With GAUGERY_PICTURE_DIR set, the pictures are also written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gaugery/render/colour_shading.h"
#include "gaugery/render/render_test_support.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/numbers.h"
#include "support/isolated_environment.h"

namespace gaugery {
namespace {

using platform::CLng;
using render_test::AllDials;
using render_test::BuildDashboard;

constexpr Long kBack = 0xF0F0F0;
constexpr Long kDialBack = 0xFFFFFF;
constexpr Long kPositive = 0x00A000;

class PaintedDashboard : public test_support::IsolatedTest {
  protected:
    // Paints on a new picture box and saves the picture as `name`.png.
    std::shared_ptr<platform::ImageSurface> Paint(clsDashboard& dashboard, Long width, Long height,
                                                  const std::string& name) {
        auto box = std::make_shared<platform::ImageSurface>(width, height);
        dashboard.SetPictureBox(box);
        dashboard.Paint();
        Save(*box, TemporaryFolderPath() / (name + ".png"));
        if (const char* keep = std::getenv("GAUGERY_PICTURE_DIR")) {
            Save(*box, std::filesystem::path(keep) / (name + ".png"));
        }
        EXPECT_TRUE(std::filesystem::exists(TemporaryFolderPath() / (name + ".png")));
        return box;
    }

    static void Save(platform::ImageSurface& box, const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        box.SaveImage(path.string(), "PNG");
    }
};

// Twelve dials in three groups with values on and off the scale, reversed and
// manual limits, equal limits, targets and signals.
std::shared_ptr<clsDashboard> SampleDashboard() {
    auto dashboard = BuildDashboard({4, 4, 4});
    dashboard->SetBackColour(kBack);
    dashboard->SetDialBackColour(kDialBack);
    dashboard->SetPositiveShiftColour(kPositive);
    dashboard->SetCentralText("Plant\r\nNorth");
    dashboard->SetCentralTextColour(0x996633);
    dashboard->SetMinDialValueFontSize(6);
    const auto dials = AllDials(*dashboard);
    dials[0]->SetSignificant(1);  // on the scale, straight up
    dials[1]->SetV(40);
    dials[1]->SetSignificant(-1);
    dials[2]->SetV(2);
    dials[2]->SetReversed(true);
    dials[3]->SetUCL(10);  // no scale
    dials[4]->SetManualLimits(true);
    dials[5]->SetDescription("");
    for (const std::size_t i : {6u, 7u, 8u}) {
        auto centre = dials[i]->Targets()->Add();
        centre->SetDescription("Centre Line");
        centre->SetValue(15);
        centre->SetColour(0x0000FF);
        auto target = dials[i]->Targets()->Add();
        target->SetValue(18);
        target->SetColour(0xFF00FF);
    }
    return dashboard;
}

bool AnyNear(platform::ImageSurface& box, Long x, Long y, Long colour) {
    for (Long dy = -1; dy <= 1; ++dy) {
        if (box.GetPixel(x, y + dy) == colour) return true;
    }
    return false;
}

void ExpectPlacedInside(clsDashboard& dashboard, Long width, Long height) {
    for (const auto& dial : AllDials(dashboard)) {
        EXPECT_GT(dial->Width(), 0);
        EXPECT_GT(dial->Height(), 0);
        EXPECT_GT(dial->X_Position(), 0);
        EXPECT_LT(dial->X_Position(), width);
        EXPECT_GT(dial->Y_Position(), 0);
        EXPECT_LT(dial->Y_Position(), height);
    }
}

TEST_F(PaintedDashboard, Elliptical) {
    auto dashboard = SampleDashboard();
    auto box = Paint(*dashboard, 900, 600, "elliptical");
    ExpectPlacedInside(*dashboard, 900, 600);
    // Nothing is drawn in the bottom corners (no logos; the key band is empty).
    EXPECT_EQ(box->GetPixel(3, 596), kBack);
    EXPECT_EQ(box->GetPixel(896, 596), kBack);

    // The first dial's needle points straight up in the positive colour.
    const clsDial& first = *AllDials(*dashboard)[0];
    const Long pivotY = static_cast<Long>(
        platform::Int(first.Height() * first.DescriptionTopFraction() + first.Y_Position() + 0.5));
    const Double radius = first.Height() * first.GaugeRadiusFraction();
    EXPECT_EQ(box->GetPixel(first.X_Position(), pivotY - static_cast<Long>(radius / 2)), kPositive);

    // The faint line from the centre up to the first dial, beyond the arrow
    // of its label: its own pixels in the background darkened by 5 %, the
    // background a few pixels aside. The arrow's tip lies 0.17 of the height
    // and half a 8.5th of an inch above the centre, in the positive colour.
    const Long arrowTipY = dashboard->EllipseCentreY() - CLng(600 * 0.17 + 0.5 * 96 / 8.5);
    const Long lineY = (first.Y_Position() + first.Height() / 2 + arrowTipY) / 2;
    EXPECT_EQ(box->GetPixel(450, lineY), DarkenColour(kBack, 0.05f));
    EXPECT_EQ(box->GetPixel(454, lineY), kBack);
    EXPECT_EQ(box->GetPixel(450, arrowTipY + 12), kPositive);

    // The rounded box: its end filled in the dial's background, the
    // background just beyond the bulge.
    const Long left = first.X_Position() - first.Width() / 2;
    const Long curve = first.Height() / 15;
    EXPECT_EQ(box->GetPixel(left - curve / 2, first.Y_Position()), kDialBack);
    EXPECT_EQ(box->GetPixel(left - curve - 3, first.Y_Position()), kBack);
    EXPECT_TRUE(AnyNear(*box, first.X_Position() + first.Width() / 4,
                        first.Y_Position() - first.Height() / 2, kPositive));

    // The central ring in its colour, white inside.
    const Long cx = dashboard->EllipseCentreX();
    const Long cy = dashboard->EllipseCentreY();
    EXPECT_EQ(box->GetPixel(cx - 43, cy), 0x996633);  // between radii 40.2 and 45
    EXPECT_EQ(box->GetPixel(cx - 38, cy - 1), 0xFFFFFF);
}

TEST_F(PaintedDashboard, Tiled) {
    auto dashboard = SampleDashboard();
    dashboard->SetTileMode(true);
    auto box = Paint(*dashboard, 900, 600, "tiled");
    ExpectPlacedInside(*dashboard, 900, 600);
    EXPECT_EQ(box->GetPixel(896, 596), kBack);
    EXPECT_EQ(dashboard->CentralText_X_Left(), 0);
    for (const auto& dial : AllDials(*dashboard)) {
        SCOPED_TRACE(dial->intAbsoluteDialIndexFromTopClockwise);
        const Long left = dial->X_Position() - dial->Width() / 2;
        const Long right = dial->X_Position() + dial->Width() / 2;
        const Long top = dial->Y_Position() - dial->Height() / 2;
        const Long bottom = dial->Y_Position() + dial->Height() / 2;
        // Rectangular boxes: the background just outside the corners, the
        // dial's background just inside, the outline on the top edge.
        EXPECT_EQ(box->GetPixel(left - 2, top - 2), kBack);
        EXPECT_EQ(box->GetPixel(right + 2, bottom + 2), kBack);
        EXPECT_EQ(box->GetPixel(left + 4, bottom - 4), kDialBack);
        EXPECT_EQ(box->GetPixel(right - 4, bottom - 4), kDialBack);
        EXPECT_TRUE(AnyNear(*box, left + dial->Width() / 4, top, dial->SignificanceColour()));
    }
    const clsDial& first = *AllDials(*dashboard)[0];
    const Long pivotY = static_cast<Long>(
        platform::Int(first.Height() * first.DescriptionTopFraction() + first.Y_Position() + 0.5));
    const Double radius = first.Height() * first.GaugeRadiusFraction();
    EXPECT_EQ(box->GetPixel(first.X_Position(), pivotY - static_cast<Long>(radius / 2)), kPositive);
}

}  // namespace
}  // namespace gaugery
