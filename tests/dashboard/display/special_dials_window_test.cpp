// The special dials in the display window and its web pictures: a document
// dial shows its icon on the screen and in the "/jpeg " picture, and in the
// RuvedIvevod view the hit test finds a chart dial by its MicroChart.
#include <QColor>
#include <QImage>
#include <array>
#include <filesystem>
#include <optional>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/drawing_model.h"
#include "dashboard/display/printing.h"
#include "dashboard/display/special_dials.h"
#include "dashboard/web/display_canvas.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// The spreadsheet icon's header colour (0x00BBGGRR) and a pixel inside it.
constexpr Long kHeaderGreen = 0x3C821E;
constexpr Long kHeaderX = 17;
constexpr Long kHeaderY = 12;

class SpecialDialsWindowTest : public DisplayTest {
  protected:
    // The example with a spreadsheet dial added to its first group.
    std::filesystem::path OpenExampleWithDocument() {
        const auto folder = OpenExampleCopy();
        documentSlot_ = Doc().AddDial("Budget.xls", 0);
        return folder;
    }
    // The model dial of a document slot, as the last drawing left it.
    std::shared_ptr<gaugery::clsDial> ModelDial(Integer slot) {
        const auto model = DocumentDrawingModel(Doc());
        const std::string tag = platform::CStr(static_cast<Long>(slot));
        for (Long g = 1; g <= model->BusinessObjectives()->Count(); ++g) {
            const auto dials = model->BusinessObjectives()->Item(g)->Dials();
            for (Long d = 1; d <= dials->Count(); ++d) {
                if (dials->Item(d)->Tag() == tag) return dials->Item(d);
            }
        }
        return nullptr;
    }
    // Where the icon's header pixel lands for a dial without text.
    std::pair<Long, Long> HeaderPixel(const gaugery::clsDial& dial) {
        const DialRect area = IconArea(
            DialRectangle(dial.X_Position(), dial.Y_Position(), dial.Width(), dial.Height()), false,
            {});
        const IconBlock block = LayOutIconBlock(area, {32, 32}, 0, 10, {});
        return {static_cast<Long>(platform::RoundHalfEven(block.iconX)) + kHeaderX,
                static_cast<Long>(platform::RoundHalfEven(block.iconY)) + kHeaderY};
    }

    // The RuvedIvevod view, with a red 40 x 30 MicroChart beside
    // "Defects.kvf" (PNG content, so that its colour stays exact).
    void ShowRuvedIvevodWithARedDefectsChart(const std::filesystem::path& folder) {
        Doc().DashboardDisplay = display_kind::kRuvedIvevod;
        QImage chart(40, 30, QImage::Format_RGB32);
        chart.fill(Qt::red);
        ASSERT_TRUE(chart.save(
            QString::fromStdString((folder / "Defects_Thm_Col_Dbl.jpg").string()), "PNG"));
    }

    Integer documentSlot_ = -1;
};

TEST_F(SpecialDialsWindowTest, ADocumentDialShowsItsIconOnTheScreen) {
    OpenExampleWithDocument();
    frmDisplay display(Doc());
    display.SetPictureSize(1000, 700);
    ASSERT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    const auto dial = ModelDial(documentSlot_);
    ASSERT_TRUE(dial);
    const auto [x, y] = HeaderPixel(*dial);
    EXPECT_EQ(display.PictureSurface().GetPixel(x, y), kHeaderGreen);
    display.Unload();
}

TEST_F(SpecialDialsWindowTest, ADocumentDialShowsItsIconInTheWebPicture) {
    const auto folder = OpenExampleWithDocument();
    SaveSetting(settings::kUseScreenResolution, "0");
    SaveSetting(settings::kDimensionsDefaultIndex, "0");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions0", "1280\t1024\t1000\t750");
    platform::SaveSetting("Kelvane", "Jpeg", "Quality", "100");
    ASSERT_TRUE(web::MakeWebPageViaHiddenDisplay(Doc()));
    const QImage picture(QString::fromStdString((folder / "Example_dsh.jpg").string()));
    ASSERT_EQ(picture.size(), QSize(1000, 750));
    const auto dial = ModelDial(documentSlot_);
    ASSERT_TRUE(dial);
    const auto [x, y] = HeaderPixel(*dial);
    const QColor pixel = picture.pixelColor(x, y);
    EXPECT_NEAR(pixel.red(), 30, 40);
    EXPECT_NEAR(pixel.green(), 130, 40);
    EXPECT_NEAR(pixel.blue(), 60, 40);
}

TEST_F(SpecialDialsWindowTest, TheHitTestFindsAChartDialByItsMicroChart) {
    const auto folder = OpenExampleCopy();
    ShowRuvedIvevodWithARedDefectsChart(folder);
    const Integer slot = DialOf("Defects.kvf");
    frmDisplay display(Doc());
    display.SetPictureSize(1000, 700);
    ASSERT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    const auto dial = ModelDial(slot);
    ASSERT_TRUE(dial);
    EXPECT_EQ(dial->Width(), 20);
    EXPECT_EQ(dial->Height(), 15);
    EXPECT_EQ(display.PictureSurface().GetPixel(dial->X_Position(), dial->Y_Position()), 0x0000FF);
    display.picDisplay_MouseMove(static_cast<Single>(dial->X_Position() + 9),
                                 static_cast<Single>(dial->Y_Position()));
    EXPECT_EQ(display.Region().lngRegionType, RegionDial);
    EXPECT_EQ(display.Region().intRegionIndex, slot);
    display.Unload();
}

TEST_F(SpecialDialsWindowTest, APrintedCopyDrawsTheExtrasAndKeepsThePrintersPositions) {
    const auto folder = OpenExampleWithDocument();
    ShowRuvedIvevodWithARedDefectsChart(folder);
    const auto pdf = RootFolder() / "dials.pdf";
    platform::SaveSetting("Vedivurev", "Printing", "PdfFile", pdf.string());
    frmDisplay display(Doc());
    const auto model = DocumentDrawingModel(Doc());
    model->SetPrinterName(platform::kPdfPrinterName);
    ModelBuildOptions options;
    options.blnForPrinter = true;
    ASSERT_TRUE(FillDrawingModelFromDashboard(Doc(), *model, options));
    const Integer slot = DialOf("Defects.kvf");
    std::optional<std::array<Long, 4>> printed;
    PrintDialsCopy(*model, [&](platform::PrinterSurface& printer) {
        const auto dial = ModelDial(slot);
        printed = {dial->X_Position(), dial->Y_Position(), dial->Width(), dial->Height()};
        DrawOtherProgramLinksDials(display, printer, true);
    });
    ASSERT_TRUE(printed);
    const auto dial = ModelDial(slot);
    EXPECT_EQ((std::array<Long, 4>{dial->X_Position(), dial->Y_Position(), dial->Width(),
                                   dial->Height()}),
              *printed);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(Messages().Messages().empty());
    display.Unload();
}

}  // namespace
}  // namespace dashboard::display
