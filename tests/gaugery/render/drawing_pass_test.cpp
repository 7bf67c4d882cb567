// The drawing pass over a dashboard built in memory: its errors, the numbering
// and hand-down of every dial, what each layout writes back (hit boxes,
// positions), and the flag for few dials.
#include "gaugery/render/drawing_pass.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gaugery/model/model_errors.h"
#include "gaugery/render/furniture.h"
#include "gaugery/render/render_test_support.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/qt_surface.h"
#include "platform/drawing/shown_text.h"
#include "support/isolated_environment.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

using render_test::AllDials;
using render_test::BuildDashboard;
using render_test::DefaultSettings;
using render_test::FixedMetrics;
using test_support::ErrorOf;

// A pass on a 1000 x 800 picture box with fixed text metrics.
class DrawingPass : public ::testing::Test {
  protected:
    // The drawing area is shared state that the layouts scale from, so each pass first sets it to
    // the picture box's 1000 x 800.
    void Draw(clsDashboard& dashboard) {
        SetDrawingArea(1000, 800);
        DrawDashboard(dashboard, dest_);
    }

    platform::ImageSurface image_{1000, 800};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
};

// Two groups with no dial between them make the pass fail with the dashboard's
// need-at-least-one-dial error.
TEST_F(DrawingPass, NeedsAtLeastOneDial) {
    auto dashboard = BuildDashboard({0, 0});
    EXPECT_EQ(ErrorOf([&] { Draw(*dashboard); }), ErrorNumber(GaugeryError::kNeedsAtLeastOneDial));
}

// Two groups of three: numbering runs 1 to 6 across the groups in order, and each dial's index in
// its group and its group's index are also 1-based. Dial 5's own text colour is overwritten by its
// group's colour. The dashboard's colours, minimum sizes, back colour and font are copied onto
// every dial, the font as a separate object.
TEST_F(DrawingPass, NumbersEveryDialAndHandsTheSettingsDown) {
    auto dashboard = BuildDashboard({3, 3});
    dashboard->SetPositiveShiftColour(0x010101);
    dashboard->SetNegativeShiftColour(0x020202);
    dashboard->SetNoShiftColour(0x030303);
    dashboard->SetMinDialDescriptionFontSize(6);
    dashboard->SetMinDialValueFontSize(7);
    dashboard->SetDialBackColour(0xEEEEEE);
    dashboard->DialFont().SetSize(13);
    dashboard->DialFont().SetBold(true);
    auto dials = AllDials(*dashboard);
    dials[4]->SetTextColour(0x123456);
    Draw(*dashboard);
    for (std::size_t i = 0; i < dials.size(); ++i) {
        SCOPED_TRACE(i);
        const clsDial& d = *dials[i];
        EXPECT_EQ(d.intAbsoluteDialIndexFromTopClockwise, static_cast<Integer>(i + 1));
        EXPECT_EQ(d.intDialIndexInBusObj, static_cast<Integer>(i % 3 + 1));
        EXPECT_EQ(d.intBusObjIndexForDial, static_cast<Integer>(i / 3 + 1));
        EXPECT_EQ(d.TextColour(), d.ParentObjective()->Colour());
        EXPECT_EQ(d.InheritedPositiveShiftColour(), 0x010101);
        EXPECT_EQ(d.InheritedNegativeShiftColour(), 0x020202);
        EXPECT_EQ(d.InheritedNoShiftColour(), 0x030303);
        EXPECT_EQ(d.InheritedMinDialDescriptionFontSize(), 6);
        EXPECT_EQ(d.InheritedMinDialValueFontSize(), 7);
        EXPECT_EQ(d.InheritedDialBackColour(), 0xEEEEEE);
        EXPECT_EQ(d.InheritedDialFont().Size(), 13);
        EXPECT_TRUE(d.InheritedDialFont().Bold());
        EXPECT_FALSE(d.InheritedDialFont().SharesWith(dashboard->DialFont()));
    }
    // The six dials share one run round the ellipse.
    for (std::size_t i = 1; i < dials.size(); ++i)
        EXPECT_GT(dials[i]->Angle(), dials[i - 1]->Angle());
}

TEST_F(DrawingPass, EllipticalPassWritesTheTitleAndCentralBoxes) {
    auto dashboard = BuildDashboard({2, 3});
    Draw(*dashboard);
    // Title "Plant performance" at 14 points: 17 x 7 = 119 wide, 28 high.
    EXPECT_EQ(dashboard->TitleHeight(), 28);
    EXPECT_EQ(dashboard->Title_X_Left(), 440);  // 500 - 59.5, halves to even
    // The right edge is 500 + 59.5 = 559.5, rounded half to even to 560.
    EXPECT_EQ(dashboard->Title_X_Right(), 560);
    EXPECT_EQ(dashboard->Title_Y_Top(), 0);
    EXPECT_EQ(dashboard->Title_Y_Bottom(), 28);
    // Centre (500, 400 + 14 - 17.5); inner disc radii 50 - 4.8 and 40 - 4.8.
    EXPECT_EQ(dashboard->EllipseCentreX(), 500);
    EXPECT_DOUBLE_EQ(dashboard->EllipseCentreYExact(), 396.5);
    // The central box is the centre plus and minus the inner disc's radii, 500 ± 45.2 and 396.5 ±
    // 35.2, with each edge rounded to a whole pixel.
    EXPECT_EQ(dashboard->CentralText_X_Left(), 455);                 // 454.8
    EXPECT_EQ(dashboard->CentralText_X_right(), 545);                // 545.2
    EXPECT_EQ(dashboard->CentralText_Y_Top(), 361);                  // 361.3
    EXPECT_EQ(dashboard->CentralText_Y_Bottom(), 432);               // 431.7
    EXPECT_FALSE(dashboard->blnDoNotUseCentralAutoFitForDialNames);  // five dials
}

TEST_F(DrawingPass, ShowBoxDrawsTheFrameAndRecordsItsWidth) {
    auto dashboard = BuildDashboard({1});
    dashboard->SetShowBox(true);
    Draw(*dashboard);
    EXPECT_EQ(dashboard->FrameLineWidth(), 3);  // 96 / 30 = 3.2
    // Black pixels at the middle of the top edge and of the left edge show that the frame runs
    // along the box's border.
    EXPECT_EQ(image_.GetPixel(500, 0), 0x000000);
    EXPECT_EQ(image_.GetPixel(0, 400), 0x000000);
}

// One, two or three dials set the flag. A later pass of the same dashboard with four dials leaves
// it set, and a tile-mode pass does not set it at all.
TEST_F(DrawingPass, OneToThreeDialsSetTheFlagForGood) {
    for (const int dials : {1, 2, 3}) {
        auto dashboard = BuildDashboard({dials});
        Draw(*dashboard);
        EXPECT_TRUE(dashboard->blnDoNotUseCentralAutoFitForDialNames) << dials;
    }
    auto dashboard = BuildDashboard({2});
    Draw(*dashboard);
    // Item is 1-based: two more dials in the first group make four, more than the count that sets
    // the flag.
    dashboard->BusinessObjectives()->Item(1)->Dials()->Add();
    dashboard->BusinessObjectives()->Item(1)->Dials()->Add();
    Draw(*dashboard);
    EXPECT_TRUE(dashboard->blnDoNotUseCentralAutoFitForDialNames);  // nothing clears it
    auto tiled = BuildDashboard({2});
    tiled->SetTileMode(true);
    Draw(*tiled);
    EXPECT_FALSE(tiled->blnDoNotUseCentralAutoFitForDialNames);
}

TEST_F(DrawingPass, TileModeLaysOutRowsAndKeepsTheCentreEmpty) {
    // Three groups, the middle one without dials: it keeps its row and no name.
    auto dashboard = BuildDashboard({4, 0, 3});
    dashboard->SetTileMode(true);
    // Non-zero boxes are planted beforehand, so the zeros checked below show that a tile pass
    // clears the central box and the empty group's name box.
    dashboard->SetCentralText_X_Left(5);
    auto groups = dashboard->BusinessObjectives();
    groups->Item(2)->SetKeyText_X_Left(7);
    Draw(*dashboard);
    EXPECT_EQ(dashboard->CentralText_X_Left(), 0);
    EXPECT_EQ(dashboard->CentralText_Y_Bottom(), 0);
    // Width 1000 / 4 / 1.07 -> 234, height 187; rows (760 - 42) / 3 = 239.3
    // -> 239 leave room for 239 - 16.5 - 35.85 = 186.65 -> 187.
    // Name lines are 16.5 high (the first dial's 8.25-point font); the gaps
    // (187 + 16.5) / 14 -> 15 and / 7 -> 29; title 28.
    const auto dials = AllDials(*dashboard);
    // The third group's dials reuse the first three column centres, since each group begins a row
    // of its own.
    const std::vector<Long> xs{135, 380, 626, 872, 135, 380, 626};
    // Row tops 1.5 x 28 = 42 and 42 + 2 x (16.5 + 15 + 29 + 187) = 537; the
    // centres 16.5 + 15 + 93.5 below them.
    const std::vector<Long> ys{167, 167, 167, 167, 662, 662, 662};
    for (std::size_t i = 0; i < dials.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dials[i]->Width(), 234);
        EXPECT_EQ(dials[i]->Height(), 187);
        EXPECT_EQ(dials[i]->X_Position(), xs[i]);
        EXPECT_EQ(dials[i]->Y_Position(), ys[i]);
    }
    // The names' hit boxes: from 234 / 20 = 11.7, 7 characters of 4.125.
    const auto first = groups->Item(1);
    EXPECT_EQ(first->KeyText_X_Left(), 12);
    EXPECT_EQ(first->KeyText_X_right(), 41);  // 11.7 + 28.875 = 40.575
    EXPECT_EQ(first->KeyText_Y_Top(), 42);
    EXPECT_EQ(first->KeyText_Y_Bottom(), 58);  // 58.5, halves to even
    EXPECT_EQ(groups->Item(2)->KeyText_X_Left(), 0);
    EXPECT_EQ(groups->Item(3)->KeyText_Y_Top(), 537);
}

// A second pass lays every dial out again. A dial moved to -999, even with Shrink set in between,
// comes back to the first pass's X.
TEST_F(DrawingPass, EverySecondPassRecomputesThePositions) {
    auto dashboard = BuildDashboard({5});
    Draw(*dashboard);
    const auto dials = AllDials(*dashboard);
    const Long x = dials[2]->X_Position();
    dials[2]->SetX_Position(-999);
    dials[2]->SetShrink(true);
    Draw(*dashboard);
    EXPECT_EQ(dials[2]->X_Position(), x);
}

// Every text the drawing measures or draws is its first 64K characters: a
// dashboard whose text runs on far beyond them draws the same pixels and
// boxes as one that holds only them (with metrics that, unlike the surface's,
// would measure every character given).
struct LongTextCase {
    // what labels the case in messages and in the generated name; set writes a text into one place
    // of a freshly built dashboard.
    const char* what;
    std::function<void(clsDashboard&, const std::string&)> set;
};

// Lets gtest print a case by its label rather than by the struct's raw bytes.
void PrintTo(const LongTextCase& c, std::ostream* out) { *out << c.what; }

class LongTextTest : public ::testing::TestWithParam<LongTextCase> {
  protected:
    // What one drawing leaves to compare: a copy of the picture, the title's edges and bottom with
    // each group's name edges, and the title height.
    struct Drawn {
        QImage pixels;
        std::vector<Long> boxes;
        Double titleHeight = 0;
    };
    // Each call builds a new two-group dashboard (2 and 3 dials) on its own surface, so the
    // drawings compared share only the drawing area. The image is copied out so that it outlives
    // the local surface.
    static Drawn DrawWith(const std::string& text) {
        auto dashboard = BuildDashboard({2, 3});
        GetParam().set(*dashboard, text);
        platform::ImageSurface image(1000, 800);
        Destination dest(image, FixedMetrics(), DefaultSettings());
        SetDrawingArea(1000, 800);
        DrawDashboard(*dashboard, dest);
        Drawn drawn{platform::SurfaceImage(image).copy(), {}, 0};
        drawn.boxes = {dashboard->Title_X_Left(), dashboard->Title_X_Right(),
                       dashboard->Title_Y_Bottom()};
        drawn.titleHeight = dashboard->TitleHeight();
        for (const auto& group : *dashboard->BusinessObjectives()) {
            drawn.boxes.push_back(group->KeyText_X_Left());
            drawn.boxes.push_back(group->KeyText_X_right());
        }
        return drawn;
    }
};

// Both texts begin with the same kLongestShownText characters of repeated words. The longer one
// adds 300000 'W' and more CR LF lines, which would change widths, line counts and pixels if any
// of them were measured or drawn.
TEST_P(LongTextTest, IsDrawnAsItsFirst64KCharacters) {
    std::string shown;
    while (shown.size() < platform::kLongestShownText) shown += "Line of words ";
    shown.resize(platform::kLongestShownText);
    const Drawn cut = DrawWith(shown);
    const Drawn whole = DrawWith(shown + std::string(300000, 'W') + "\r\nand more lines\r\n");
    EXPECT_EQ(whole.boxes, cut.boxes) << GetParam().what;
    EXPECT_EQ(whole.titleHeight, cut.titleHeight) << GetParam().what;
    EXPECT_TRUE(whole.pixels == cut.pixels) << GetParam().what;
    // The text was drawn: the picture differs from one with a short text.
    EXPECT_FALSE(DrawWith("Short").pixels == cut.pixels) << GetParam().what;
}

// One instance per drawn text: the title, the central text, the first group's name, the second
// dial's description and the third dial's short description.
INSTANTIATE_TEST_SUITE_P(
    EveryText, LongTextTest,
    ::testing::Values(
        LongTextCase{"title", [](clsDashboard& d, const std::string& t) { d.SetTitle(t); }},
        LongTextCase{"central text",
                     [](clsDashboard& d, const std::string& t) { d.SetCentralText(t); }},
        LongTextCase{"group name",
                     [](clsDashboard& d, const std::string& t) {
                         d.BusinessObjectives()->Item(1)->SetName(t);
                     }},
        LongTextCase{
            "description",
            [](clsDashboard& d, const std::string& t) { AllDials(d)[1]->SetDescription(t); }},
        LongTextCase{
            "dial name",
            [](clsDashboard& d, const std::string& t) { AllDials(d)[2]->SetShortDescription(t); }}),
    [](const auto& info) {
        // gtest names may hold only letters, digits and underscores, so the label's spaces are
        // removed.
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

class PaintOnPictureBox : public test_support::IsolatedTest {};

// Paint draws on the dashboard's own picture box and fails with the picture-box-not-set error when
// none is set.
TEST_F(PaintOnPictureBox, NeedsAPictureBox) {
    auto dashboard = BuildDashboard({1});
    EXPECT_EQ(ErrorOf([&] { dashboard->Paint(); }), ErrorNumber(GaugeryError::kPictureBoxNotSet));
}

// Even with no dials, Paint fills the whole 60 x 40 box with the back colour, hiding the blue line
// drawn first. It also sets the drawing area to the box size before failing with the no-dial
// error.
TEST_F(PaintOnPictureBox, WithoutDialsLeavesTheBackgroundOnly) {
    auto dashboard = BuildDashboard({0});
    auto box = std::make_shared<platform::ImageSurface>(60, 40);
    box->Line(0, 0, 59, 39, 0x0000FF);
    dashboard->SetPictureBox(box);
    dashboard->SetBackColour(0x336699);
    EXPECT_EQ(ErrorOf([&] { dashboard->Paint(); }),
              ErrorNumber(GaugeryError::kNeedsAtLeastOneDial));
    for (Long y = 0; y < 40; ++y) {
        for (Long x = 0; x < 60; ++x) ASSERT_EQ(box->GetPixel(x, y), 0x336699);
    }
    EXPECT_EQ(CurrentDrawingArea().width, 60);
    EXPECT_EQ(CurrentDrawingArea().height, 40);
}

// One line may fill 95 % of the inner disc, 90.4 x 0.95 = 85.88. Two or more lines get 80 % of
// that, 68.704, and five lines get no less.
TEST(CentralText, TwoLinesGetEightyPercentOfTheWidth) {
    // The inner disc is 0.1 x 1000 - 2 x 0.05 x 96 = 90.4 wide; 95 % of it.
    EXPECT_NEAR(CentralTextMaxWidth(1000, 96, 1), 85.88, 1e-9);
    EXPECT_NEAR(CentralTextMaxWidth(1000, 96, 2), 68.704, 1e-9);
    EXPECT_NEAR(CentralTextMaxWidth(1000, 96, 5), 68.704, 1e-9);
}

// A pass with a 100 x 50 red logo on a 1000 x 800 picture box.
class LogoPass : public test_support::IsolatedTest {
  protected:
    // Saves a 100 x 50 red PNG in the temporary folder and loads it as the logo; ASSERT stops the
    // case if the file cannot be written.
    void SetUp() override {
        IsolatedTest::SetUp();
        QImage logo(100, 50, QImage::Format_RGB32);
        logo.fill(Qt::red);
        const auto file = TemporaryFolderPath() / "logo.png";
        ASSERT_TRUE(logo.save(QString::fromStdString(file.string())));
        dashboard_ = BuildDashboard({4});
        dashboard_->SetLogoPicture(platform::LoadPicture(file.string()));
        // 110 characters: 770 wide at 14 points.
        dashboard_->SetTitle(std::string(110, 'x'));
    }

    // Sets the drawing area before the pass, because the title's room and the logo's place are
    // measured against 1000 x 800.
    void Draw() {
        SetDrawingArea(1000, 800);
        DrawDashboard(*dashboard_, dest_);
    }

    platform::ImageSurface image_{1000, 800};
    Destination dest_{image_, FixedMetrics(), DefaultSettings()};
    std::shared_ptr<clsDashboard> dashboard_;
};

TEST_F(LogoPass, ATopLogoNarrowsTheTitle) {
    dashboard_->SetLogoTopRight(true);
    Draw();
    // (1000 - 200) x 0.9 = 720: 55 x size <= 720 first at 13 points.
    EXPECT_EQ(dashboard_->TitleHeight(), 26);
    // The red logo reads back from GetPixel as 0x0000FF; the pixel at (50, 25) stays white because
    // the logo is on the right only.
    EXPECT_EQ(image_.GetPixel(950, 25), 0x0000FF);  // the logo, top right
    EXPECT_EQ(image_.GetPixel(50, 25), 0xFFFFFF);
}

TEST_F(LogoPass, ABottomLogoLeavesTheTitleTheFullWidth) {
    dashboard_->SetLogoBottomLeft(true);
    Draw();
    EXPECT_EQ(dashboard_->TitleHeight(), 28);  // 770 fits 900
    // Standing on the key band (35 high): rows 715 to 764.
    EXPECT_EQ(image_.GetPixel(50, 740), 0x0000FF);
    EXPECT_EQ(image_.GetPixel(50, 770), 0xFFFFFF);
}

TEST_F(LogoPass, TopLogosSitInsideTheFrame) {
    dashboard_->SetLogoTopLeft(true);
    dashboard_->SetShowBox(true);
    Draw();
    // Inset by the frame's width 3: the logo covers (3, 3) to (102, 52).
    EXPECT_EQ(image_.GetPixel(3, 3), 0x0000FF);
    EXPECT_EQ(image_.GetPixel(102, 52), 0x0000FF);
    // (104, 54) lies past both the logo's right edge and its bottom edge, so it stays white.
    EXPECT_EQ(image_.GetPixel(104, 54), 0xFFFFFF);
}

// The pixel where a bottom-left logo would stand is white: tile mode leaves the logo out even when
// one is asked for.
TEST_F(LogoPass, TileModeDrawsNoLogo) {
    dashboard_->SetLogoBottomLeft(true);
    dashboard_->SetTileMode(true);
    Draw();
    EXPECT_EQ(image_.GetPixel(50, 740), 0xFFFFFF);
}

}  // namespace
}  // namespace gaugery
