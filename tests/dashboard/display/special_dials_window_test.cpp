// The special dials in the display window, its web pictures and its printed
// pages: a document dial shows its icon on the screen and in the "/jpeg "
// picture, in the RuvedIvevod view the hit test finds a chart dial by its
// MicroChart and a chart dial without one is drawn as an ordinary dial, and
// on paper with any margins every extra lies on its dial.
#include <QColor>
#include <QImage>
#include <QRect>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/cancel_print.h"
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
#include "support/pdf_pages.h"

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
    // The model dial of a document slot, as the last drawing left it (in
    // the program's model unless another is given).
    std::shared_ptr<gaugery::clsDial> ModelDial(
        Integer slot, std::shared_ptr<gaugery::clsDashboard> model = nullptr) {
        if (!model) model = DocumentDrawingModel(Doc());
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

TEST_F(SpecialDialsWindowTest, WithoutMicroChartsTheRuvedIvevodViewDrawsEveryChartDial) {
    const auto folder = OpenExampleCopy();
    ShowRuvedIvevodWithARedDefectsChart(folder);
    frmDisplay display(Doc());
    display.SetPictureSize(1000, 700);
    ASSERT_TRUE(display.ShowAndRefreshDashboard(false, false, 1));
    platform::ImageSurface& picture = display.PictureSurface();
    const Long background = picture.GetPixel(2, picture.PixelHeight() / 2);
    int chartDials = 0;
    for (Integer slot = 0; slot <= Doc().intHighestDial; ++slot) {
        const std::string& file = Doc().Dial(slot).strFileName;
        if (!Doc().IsDialInUse(slot) || !file.ends_with(".kvf") || file == "Defects.kvf") continue;
        const auto dial = ModelDial(slot);
        ASSERT_TRUE(dial) << slot;
        ++chartDials;
        // The dial keeps its box, and its gauge is drawn in it.
        const DialRect box =
            DialRectangle(dial->X_Position(), dial->Y_Position(), dial->Width(), dial->Height());
        int ink = 0;
        for (Long y = static_cast<Long>(box.top) + 2; y < static_cast<Long>(box.bottom) - 2; ++y) {
            for (Long x = static_cast<Long>(box.left) + 2; x < static_cast<Long>(box.right) - 2;
                 ++x) {
                ink += picture.GetPixel(x, y) != background ? 1 : 0;
            }
        }
        EXPECT_GT(ink, (box.right - box.left) * (box.bottom - box.top) / 4)
            << Doc().Dial(slot).strFileName;
    }
    EXPECT_EQ(chartDials, 7);
    // The chart with a MicroChart is still covered by it.
    const auto defects = ModelDial(DialOf("Defects.kvf"));
    EXPECT_EQ(picture.GetPixel(defects->X_Position(), defects->Y_Position()), 0x0000FF);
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
        DrawOtherProgramLinksDials(display, *model, printer, true);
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

// --- Extras on the printed page ------------------------------------------------------

constexpr double kPrinterPpi = 600;  // both PDF printers of the table
constexpr int kPagePpi = 150;        // what the page is looked at with

struct PrintedExtrasCase {
    const char* name;
    Long view;
    const char* printer;
    double unprintable;  // millimetres along every edge
    double top, left, right, bottom;  // the document's margins, millimetres
};
void PrintTo(const PrintedExtrasCase& c, std::ostream* out) { *out << c.name; }

struct Rgb {
    int r, g, b;
};

// The dashboard of the example with one of every extra: a spreadsheet dial
// with its text, a "$pics$" title with the food category's two pictures, and
// in the RuvedIvevod view a MicroChart of its own colour beside every chart.
class PrintedExtrasTest : public SpecialDialsWindowTest,
                          public ::testing::WithParamInterface<PrintedExtrasCase> {
  protected:
    void SetUp() override {
        SpecialDialsWindowTest::SetUp();
        const PrintedExtrasCase& c = GetParam();
        pdf_ = RootFolder() / "extras.pdf";
        platform::PdfPrinterSetup laser;
        laser.name = "Laser";
        laser.outputFile = pdf_.string();
        laser.unprintable = {c.unprintable, c.unprintable, c.unprintable, c.unprintable};
        platform::InstallPrinterProvider(
            std::make_shared<platform::PdfPrinterProvider>(std::vector{laser}));
        platform::SaveSetting("Vedivurev", "Printing", "PdfFile", pdf_.string());
        SetProgramPrinterName(c.printer);
        SaveSetting(settings::kDoNotExtractIcon, "1");

        folder_ = OpenExampleWithDocument();
        Doc().Dial(documentSlot_).strDescriptiveDialText = "Budget";
        Doc().strTitle += "$pics$";
        foodSlot_ = DialOf("Scrap.kvf");
        Doc().Dial(foodSlot_).strDialName = "Food";
        WritePicture("food_nutritious.png", kNutritious);
        WritePicture("food_junk.png", kJunk);
        Doc().DashboardDisplay = c.view;
        for (Integer slot = 0; slot <= Doc().intHighestDial; ++slot) {
            const std::string& file = Doc().Dial(slot).strFileName;
            if (!Doc().IsDialInUse(slot) || !file.ends_with(".kvf")) continue;
            const std::string stem = file.substr(0, file.size() - 4);
            WritePicture(stem + "_Thm_Col_Dbl.jpg", MicroChartColour(slot));
            WritePicture(stem + "_Thm_BlW_Dbl.jpg", MicroChartColour(slot));
        }
        Doc().print.sngTopMargin = static_cast<Single>(c.top);
        Doc().print.sngLeftMargin = static_cast<Single>(c.left);
        Doc().print.sngRightMargin = static_cast<Single>(c.right);
        Doc().print.sngBottomMargin = static_cast<Single>(c.bottom);
        Doc().print.intOrientation = 2;
    }
    void TearDown() override {
        SetProgramPrinterName("");
        platform::InstallPrinterProvider(nullptr);
        SpecialDialsWindowTest::TearDown();
    }

    // A 60 x 40 picture of one colour (PNG content under any name).
    void WritePicture(const std::string& name, Rgb colour) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(QColor(colour.r, colour.g, colour.b));
        ASSERT_TRUE(image.save(QString::fromStdString((folder_ / name).string()), "PNG"));
    }
    // Hues 40 degrees apart, clear of the title's blue and the dials' own
    // colours.
    static Rgb MicroChartColour(Integer slot) {
        const QColor colour = QColor::fromHsv((slot * 40 + 20) % 360, 255, 255);
        return {colour.red(), colour.green(), colour.blue()};
    }

    // Prints one copy through the progress window from the printout's model,
    // which the checks then read the dials' boxes from.
    void PrintOneCopy(frmDisplay& display) {
        model_ = PrintoutModel(Doc(), true);
        frmCancelPrint progress;
        progress.frmD = &display;
        progress.objDashboardToPrint = model_;
        progress.intNumberOfCopies = 1;
        progress.Form_Load();
        progress.Form_Activate();
        ASSERT_EQ(progress.CopiesPrinted(), 1);
        page_ = test_support::RenderPdfPage(pdf_, kPagePpi);
        ASSERT_FALSE(page_.isNull());
    }
    std::shared_ptr<gaugery::clsDial> PrintedDial(Integer slot) { return ModelDial(slot, model_); }
    static DialRect BoxOf(const gaugery::clsDial& dial) {
        return DialRectangle(dial.X_Position(), dial.Y_Position(), dial.Width(), dial.Height());
    }

    // A box in printer pixels from the margin corner, as page pixels.
    QRect OnPage(double left, double top, double right, double bottom) const {
        const double scale = kPagePpi / kPrinterPpi;
        const double x0 = GetParam().left / 25.4 * kPrinterPpi;
        const double y0 = GetParam().top / 25.4 * kPrinterPpi;
        return QRect(QPoint(static_cast<int>(std::lround((left + x0) * scale)),
                            static_cast<int>(std::lround((top + y0) * scale))),
                     QPoint(static_cast<int>(std::lround((right + x0) * scale)),
                            static_cast<int>(std::lround((bottom + y0) * scale))));
    }
    QRect OnPage(const DialRect& box) const { return OnPage(box.left, box.top, box.right, box.bottom); }
    QRect OnPage(const PictureFit& fit) const {
        return OnPage(fit.x, fit.y, fit.x + fit.width, fit.y + fit.height);
    }

    // The pixels of `colour` near `place` (within 5 mm) all lie in it, give
    // or take one page pixel, and cover at least `share` of it.
    void ExpectColourOnlyIn(Rgb colour, const QRect& place, double share, const char* what) const {
        const int reach = static_cast<int>(5 / 25.4 * kPagePpi);
        const QRect near = place.adjusted(-reach, -reach, reach, reach) & page_.rect();
        const QRect allowed = place.adjusted(-1, -1, 1, 1);
        int inside = 0;
        int outside = 0;
        for (int y = near.top(); y <= near.bottom(); ++y) {
            for (int x = near.left(); x <= near.right(); ++x) {
                const QRgb p = page_.pixel(x, y);
                if (std::abs(qRed(p) - colour.r) > 24 || std::abs(qGreen(p) - colour.g) > 24 ||
                    std::abs(qBlue(p) - colour.b) > 24) {
                    continue;
                }
                (allowed.contains(x, y) ? inside : outside) += 1;
            }
        }
        EXPECT_EQ(outside, 0) << what << " spills out of its place";
        EXPECT_GE(inside, share * place.width() * place.height()) << what << " is not in its place";
    }
    // The first row in the box holding `colour`; -1 when none does.
    int FirstRowOf(Rgb colour, const QRect& box) const {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb p = page_.pixel(x, y);
                if (std::abs(qRed(p) - colour.r) <= 24 && std::abs(qGreen(p) - colour.g) <= 24 &&
                    std::abs(qBlue(p) - colour.b) <= 24) {
                    return y;
                }
            }
        }
        return -1;
    }
    // Dark ink (the text) inside the box's rows from `top` down.
    int InkBelow(const QRect& box, int top) const {
        int ink = 0;
        for (int y = std::max(top, box.top() + 3); y < box.bottom() - 3; ++y) {
            for (int x = box.left() + 3; x < box.right() - 3; ++x) {
                ink += qGray(page_.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        return ink;
    }

    static constexpr Rgb kNutritious{200, 150, 50};
    static constexpr Rgb kJunk{50, 150, 200};
    static constexpr Rgb kIconHeader{30, 130, 60};

    std::filesystem::path pdf_;
    std::filesystem::path folder_;
    Integer foodSlot_ = -1;
    std::shared_ptr<gaugery::clsDashboard> model_;
    QImage page_;
};

TEST_P(PrintedExtrasTest, EveryExtraLiesOnItsDial) {
    frmDisplay display(Doc());
    PrintOneCopy(display);
    EXPECT_TRUE(Messages().Messages().empty());
    const SurfaceRatio ratio{kPrinterPpi / 96, kPrinterPpi / 96};

    // The spreadsheet's icon (its green header) in the dial, its text below.
    const auto document = PrintedDial(documentSlot_);
    ASSERT_TRUE(document);
    const QRect documentBox = OnPage(BoxOf(*document));
    ExpectColourOnlyIn(kIconHeader, documentBox, 0.005, "the icon");
    // The header is rows 10 to 14 of the 32-pixel icon; the text starts
    // below the icon's last row.
    const int headerTop = FirstRowOf(kIconHeader, documentBox);
    ASSERT_GE(headerTop, 0);
    const double iconRowOnPage = ratio.y * kPagePpi / kPrinterPpi;
    const int textTop = headerTop + static_cast<int>(std::ceil((32 - 10) * iconRowOnPage)) + 1;
    EXPECT_GT(InkBelow(documentBox, textTop), 10) << "no text below the icon";

    // The food dial's pictures beside it, level with its top.
    const auto food = PrintedDial(foodSlot_);
    ASSERT_TRUE(food);
    const CategoryPlaces places = PlaceCategoryPictures(BoxOf(*food));
    ExpectColourOnlyIn(kNutritious, OnPage(places.right), 0.6, "the right category picture");
    ExpectColourOnlyIn(kJunk, OnPage(places.left), 0.6, "the left category picture");

    if (GetParam().view != display_kind::kRuvedIvevod) return;
    // Each chart's MicroChart fitted in its dial's widened box.
    int charts = 0;
    for (Integer slot = 0; slot <= Doc().intHighestDial; ++slot) {
        if (!Doc().IsDialInUse(slot) || !Doc().Dial(slot).strFileName.ends_with(".kvf")) continue;
        const auto dial = PrintedDial(slot);
        ASSERT_TRUE(dial) << slot;
        const PictureFit fit = FitMicroChart(MicroChartArea(BoxOf(*dial), true, ratio),
                                             OnSurface({30, 20}, true, ratio));
        ExpectColourOnlyIn(MicroChartColour(slot), OnPage(fit), 0.6,
                           Doc().Dial(slot).strFileName.c_str());
        ++charts;
    }
    EXPECT_EQ(charts, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintedExtrasTest,
    ::testing::Values(
        PrintedExtrasCase{"DialsOnThePdfPrinter", display_kind::kDials, "PDF", 0, 25, 15, 15, 15},
        PrintedExtrasCase{"MicroChartsOnThePdfPrinter", display_kind::kRuvedIvevod, "PDF", 0, 25,
                          15, 15, 15},
        PrintedExtrasCase{"MicroChartsWithUnprintableStrips", display_kind::kRuvedIvevod, "Laser",
                          5, 40, 30, 20, 20}),
    [](const ::testing::TestParamInfo<PrintedExtrasCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dashboard::display
