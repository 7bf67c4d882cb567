// The special dials' pass over a small hand-made model: document icons with
// their text, category pictures, MicroCharts fitted on the screen (model
// positions replaced) and on a printer (model kept, black-and-white picture
// on a monochrome printer), and a Tag that ends the pass.
#include <QColor>
#include <QImage>
#include <filesystem>

#include "dashboard/display/special_dials.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

constexpr Long kWhite = 0xFFFFFF;
constexpr Long kRed = 0x0000FF;
constexpr Long kGreen = 0x00FF00;
constexpr Long kBlue = 0xFF0000;

class SpecialDialsPassTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Doc().strFilePath = (RootFolder() / "Life.dsh").string();
        Doc().print.DialsBackgroundColour = kWhite;
        group_ = model_.BusinessObjectives()->Add();
    }

    // A document dial and its model dial, centred at (x, y), 80 x 60.
    gaugery::clsDial& AddDial(const std::string& file, Long x, Long y, std::string tag = {}) {
        const Integer slot = Doc().AddDial(file, 0);
        auto dial = group_->Dials()->Add();
        dial->SetTag(tag.empty() ? std::to_string(slot) : tag);
        dial->SetX_Position(x);
        dial->SetY_Position(y);
        dial->SetWidth(80);
        dial->SetHeight(60);
        return *dial;
    }
    // A picture of one colour written where the pass looks for it (PNG
    // content under any name, so that colours stay exact).
    void WritePicture(const std::string& name, int width, int height, Long colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        ASSERT_TRUE(image.save(QString::fromStdString((RootFolder() / name).string()), "PNG"));
    }
    void Draw(platform::DrawingSurface& surface, bool printer, bool manual = false,
              std::optional<bool> colourPrinter = true) {
        SpecialDialsSources sources{Doc(), model_, picTemp1_, picTemp2_};
        sources.icons.blnDoNotExtractIcon = true;
        sources.blnUseManualShrink = manual;
        sources.printerColour = [colourPrinter](const platform::DrawingSurface&) {
            return colourPrinter;
        };
        DrawSpecialDials(sources, surface, printer);
    }
    struct Box {
        Long x, y, width, height;
        bool operator==(const Box&) const = default;
    };
    static Box ModelBox(const gaugery::clsDial& dial) {
        return {dial.X_Position(), dial.Y_Position(), dial.Width(), dial.Height()};
    }
    // A red picture covers (x0, y0) to (x1, y1): its corners are red, the
    // pixels just left of the first and right of the last are not.
    static void ExpectRedFrom(platform::DrawingSurface& surface, Long x0, Long y0, Long x1,
                              Long y1) {
        EXPECT_EQ(surface.GetPixel(x0, y0), kRed);
        EXPECT_EQ(surface.GetPixel(x1, y1), kRed);
        EXPECT_EQ(surface.GetPixel(x0 - 1, y0), kWhite);
        EXPECT_EQ(surface.GetPixel(x1 + 1, y1), kWhite);
        EXPECT_EQ(surface.GetPixel(x1, y1 + 1), kWhite);
    }

    gaugery::clsDashboard model_;
    std::shared_ptr<gaugery::clsBusinessObjective> group_;
    platform::ImageSurface picTemp1_{1, 1};
    platform::ImageSurface picTemp2_{1, 1};
    platform::ImageSurface surface_{400, 300};
};

TEST_F(SpecialDialsPassTest, DocumentIconsCentredWithTheirTextAndATagThatEndsThePass) {
    Doc().lngDialTextColour = kRed;
    AddDial("notes.txt", 60, 60);
    gaugery::clsDial& withText = AddDial("Book.xls", 200, 60);
    Doc().Dial(static_cast<Integer>(std::stoi(withText.Tag()))).strDescriptiveDialText = "Sales";
    AddDial("after.txt", 300, 200, "x");
    AddDial("never.txt", 60, 200);
    Draw(surface_, false);

    // Alone, the icon is centred in the drawn-in box (22, 32)-(97, 87): its
    // corner is (43.5, 43.5), drawn from pixel 44; its page is 6 to 27
    // pixels from the icon's left edge.
    EXPECT_EQ(surface_.GetPixel(48, 60), kWhite);
    EXPECT_NE(surface_.GetPixel(52, 60), kWhite);
    EXPECT_NE(surface_.GetPixel(70, 60), kWhite);
    EXPECT_EQ(surface_.GetPixel(73, 60), kWhite);
    // With text, icon and text are centred together: the spreadsheet's
    // header (rows 10-14 of the icon) moves up from rows 54-58, and the red
    // text lies below the icon.
    Long header = -1;
    for (Long y = 32; y < 87 && header < 0; ++y) {
        if (surface_.GetPixel(200, y) == 0x3C821E) header = y;
    }
    EXPECT_GT(header, 32);
    EXPECT_LT(header, 54);
    int redBelow = 0;
    for (Long y = header + 22; y < 87; ++y) {
        for (Long x = 162; x < 237; ++x) {
            const Long pixel = surface_.GetPixel(x, y);
            redBelow += (pixel & 0xFF) > 150 && ((pixel >> 8) & 0xFF) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(redBelow, 5);
    // The Tag "x" ends the pass: the dial after it has no icon.
    EXPECT_EQ(surface_.GetPixel(60, 200), kWhite);
}

TEST_F(SpecialDialsPassTest, CategoryPicturesBesideNamedDialsOnly) {
    Doc().strTitle = "Life $PICS$";
    WritePicture("sleep_toomuch.png", 10, 10, kGreen);
    WritePicture("sleep_toolittle.png", 10, 10, kBlue);
    gaugery::clsDial& sleep = AddDial("sleep.kvf", 150, 100);
    Doc().Dial(static_cast<Integer>(std::stoi(sleep.Tag()))).strDialName = "SLEEP";
    gaugery::clsDial& spirit = AddDial("spirit.kvf", 150, 240);
    Doc().Dial(static_cast<Integer>(std::stoi(spirit.Tag()))).strDialName = "Spirit Tracking";
    Draw(surface_, false);
    // Box (110, 70)-(190, 130): squares of 30 at (190, 70) and (80, 70).
    EXPECT_EQ(surface_.GetPixel(200, 80), kGreen);
    EXPECT_EQ(surface_.GetPixel(219, 99), kGreen);
    EXPECT_EQ(surface_.GetPixel(220, 80), kWhite);
    EXPECT_EQ(surface_.GetPixel(90, 80), kBlue);
    EXPECT_EQ(surface_.GetPixel(200, 220), kWhite);
    EXPECT_EQ(surface_.GetPixel(90, 220), kWhite);

    // Without "$pics$" at the end of the title nothing is drawn.
    platform::ImageSurface plain(400, 300);
    Doc().strTitle = "Life $pics$ plan";
    Draw(plain, false);
    EXPECT_EQ(plain.GetPixel(200, 80), kWhite);
}

class MicroChartTest : public SpecialDialsPassTest {
  protected:
    void SetUp() override {
        SpecialDialsPassTest::SetUp();
        Doc().DashboardDisplay = display_kind::kRuvedIvevod;
    }
};

TEST_F(MicroChartTest, ASmallerPictureIsDrawnAtHalfItsSizeAndTakesTheDialsPlace) {
    WritePicture("sales_Thm_Col_Dbl.jpg", 100, 60, kRed);
    gaugery::clsDial& dial = AddDial("sales.kvf", 100, 100);
    Draw(surface_, false);
    // Box (58, 68)-(141, 131); the 50 x 30 picture's corner is (74.5, 84.5).
    ExpectRedFrom(surface_, 74, 84, 123, 113);
    EXPECT_EQ(ModelBox(dial), (Box{100, 100, 50, 30}));
}

TEST_F(MicroChartTest, ALargerPictureIsReducedOrWithTheManualShrinkDrawnFromTheCorner) {
    WritePicture("big_Thm_Col_Dbl.jpg", 332, 200, kRed);
    gaugery::clsDial& dial = AddDial("big.kvf", 100, 100);
    Draw(surface_, false);
    // 166 x 100 halved again to fit the 83 pixels: 83 x 50 at (58, 74.5).
    ExpectRedFrom(surface_, 58, 74, 140, 123);
    EXPECT_EQ(ModelBox(dial), (Box{100, 100, 83, 50}));

    platform::ImageSurface manual(400, 300);
    dial.SetX_Position(100);
    dial.SetY_Position(100);
    dial.SetWidth(80);
    dial.SetHeight(60);
    Draw(manual, false, true);
    // Half the file's size, 166 x 100, from the fitted corner.
    ExpectRedFrom(manual, 58, 74, 223, 173);
    EXPECT_EQ(picTemp2_.PixelWidth(), 166);
    EXPECT_EQ(ModelBox(dial), (Box{100, 100, 83, 50}));
}

TEST_F(MicroChartTest, AMonochromePrinterGetsTheBlackAndWhitePictureAndTheModelIsKept) {
    WritePicture("sales_Thm_Col_Dbl.jpg", 100, 60, kRed);
    WritePicture("sales_Thm_BlW_Dbl.jpg", 100, 60, kBlue);
    gaugery::clsDial& dial = AddDial("sales.kvf", 100, 100);
    const struct {
        std::optional<bool> colour;
        Long expected;
    } cases[] = {{true, kRed}, {false, kBlue}, {std::nullopt, kBlue}};
    for (const auto& c : cases) {
        // A picture surface standing in for a printer at the screen's resolution.
        platform::ImageSurface page(400, 300);
        Draw(page, true, false, c.colour);
        EXPECT_EQ(page.GetPixel(100, 100), c.expected);
        EXPECT_EQ(ModelBox(dial), (Box{100, 100, 80, 60}));
    }
}

TEST_F(MicroChartTest, PrintingOnThe600PpiPrinterKeepsModelPositions) {
    platform::SaveSetting("Vedivurev", "Printing", "PdfFile", (RootFolder() / "out.pdf").string());
    WritePicture("sales_Thm_Col_Dbl.jpg", 100, 60, kRed);
    gaugery::clsDial& dial = AddDial("sales.kvf", 1000, 800);
    AddDial("Book.xls", 2000, 800);
    platform::PrinterSurface printer(platform::kPdfPrinterName);
    Draw(printer, true);
    EXPECT_TRUE(printer.DocumentOpen());  // the MicroChart and the icon were drawn
    EXPECT_EQ(ModelBox(dial), (Box{1000, 800, 80, 60}));
    printer.KillDoc();
}

TEST_F(MicroChartTest, DocumentAndDashboardDialsInTheRuvedIvevodView) {
    WritePicture("Sites_Thm_Col_Dbl.jpg", 100, 60, kRed);
    gaugery::clsDial& nested = AddDial("Sites.dsh", 100, 100);
    gaugery::clsDial& document = AddDial("notes.txt", 250, 100);
    Draw(surface_, false);
    EXPECT_EQ(surface_.GetPixel(100, 100), kWhite);  // no MicroChart for a dashboard
    EXPECT_NE(surface_.GetPixel(250, 100), kWhite);  // the icon still shows
    EXPECT_EQ(ModelBox(nested), (Box{100, 100, 80, 60}));
    EXPECT_EQ(ModelBox(document), (Box{250, 100, 80, 60}));
}

TEST_F(MicroChartTest, AMissingPictureLeavesTheDialAndTheOthersAreDrawn) {
    WritePicture("b_Thm_Col_Dbl.jpg", 100, 60, kRed);
    gaugery::clsDial& missing = AddDial("a.kvf", 100, 100);
    AddDial("b.kvf", 250, 100);
    Draw(surface_, false);
    EXPECT_EQ(ModelBox(missing), (Box{100, 100, 80, 60}));
    EXPECT_EQ(surface_.GetPixel(250, 100), kRed);
}

}  // namespace
}  // namespace dashboard::display
