// The special dials' tables and geometry as numbers, the manual shrink pixel
// by pixel, and the pass over a small model: document icons, category
// pictures and MicroCharts on a picture and on a printer.
#include "dashboard/display/special_dials.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include "dashboard/core/settings_keys.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/drawing/qt_picture.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/printing/qt_print_target.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// --- Tables --------------------------------------------------------------------------

TEST(SpecialDialsTables, IconsByEnding) {
    // Each file name is paired with the icon index its ending gives. Endings match in any case
    // ("Orders.MDB" gives 0, "show.PPS" gives 2). A name without a dot is taken whole, so "html"
    // gives 5. An ending the table lacks, such as "x" or ".docx", gives 4. The program's own
    // ".dsh", ".kvf" and ".spc" files give -1.
    const struct {
        const char* file;
        Integer icon;
    } cases[] = {
        {"C:\\data\\Orders.MDB", 0},
        {"sales.csv", 1},
        {"Book.XLS", 1},
        {"w.xlw", 1},
        {"talk.ppt", 2},
        {"show.PPS", 2},
        {"letter.doc", 3},
        {"index.html", 5},
        {"page.htm", 5},
        {"notes.txt", 4},
        {"html", 5},
        {"x", 4},
        {"Sites.dsh", -1},
        {"chart.KVF", -1},
        {"old.spc", -1},
        {"report.docx", 4},
    };
    // Streaming the name makes a failing case say which file it was.
    for (const auto& c : cases) EXPECT_EQ(BuiltInIconIndexFor(c.file), c.icon) << c.file;
}

// Every index below kBuiltInIconCount must give a square picture of kBuiltInIconPixels, and no two
// of them may be equal.
TEST(SpecialDialsTables, BuiltInIconsAreDrawnAndDiffer) {
    for (Integer i = 0; i < kBuiltInIconCount; ++i) {
        const platform::PictureHandle icon = BuiltInIcon(i);
        ASSERT_FALSE(icon.IsEmpty()) << i;
        EXPECT_EQ(icon.PixelWidth(), kBuiltInIconPixels);
        EXPECT_EQ(icon.PixelHeight(), kBuiltInIconPixels);
        // Comparing only with earlier indices checks each pair once.
        for (Integer j = 0; j < i; ++j) {
            EXPECT_NE(platform::PictureImage(icon), platform::PictureImage(BuiltInIcon(j)))
                << i << j;
        }
    }
    // Indices on either side of the table, -1 and 6, give an empty picture rather than a
    // neighbour's icon.
    EXPECT_TRUE(BuiltInIcon(-1).IsEmpty());
    EXPECT_TRUE(BuiltInIcon(6).IsEmpty());
}

// The dial name must match a category whole and in any case: a trailing space or other words give
// nothing. Each category has a right and a left picture.
TEST(SpecialDialsTables, CategoriesByDialName) {
    const auto sleep = CategoryPicturesFor("SLEEP");
    ASSERT_TRUE(sleep);
    EXPECT_EQ(sleep->right, "sleep_toomuch.wmf");
    EXPECT_EQ(sleep->left, "sleep_toolittle.wmf");
    const auto food = CategoryPicturesFor("Food");
    ASSERT_TRUE(food);
    EXPECT_EQ(food->right, "food_nutritious.wmf");
    EXPECT_EQ(food->left, "food_junk.wmf");
    EXPECT_FALSE(CategoryPicturesFor("spirit tracking"));
    EXPECT_FALSE(CategoryPicturesFor("Spirit Tracking"));
    EXPECT_FALSE(CategoryPicturesFor("sleep "));
    EXPECT_FALSE(CategoryPicturesFor("Defects"));
    // The picture is looked for in the dashboard file's folder, with ".wmf" replaced by ".png":
    // "/home/u/dash/Life.dsh" with "sleep_toomuch.wmf" gives "/home/u/dash/sleep_toomuch.png".
    EXPECT_EQ(CategoryPicturePath("/home/u/dash/Life.dsh", "sleep_toomuch.wmf"),
              "/home/u/dash/sleep_toomuch.png");
}

// The chart file's ending becomes "_Thm_Col_Dbl.jpg" or "_Thm_BlW_Dbl.jpg" by the colour flag.
TEST(SpecialDialsTables, MicroChartNamesAndColour) {
    EXPECT_EQ(MicroChartFileName("/data/sales.kvf", true), "/data/sales_Thm_Col_Dbl.jpg");
    EXPECT_EQ(MicroChartFileName("/data/sales.spc", false), "/data/sales_Thm_BlW_Dbl.jpg");
    // Off a printer the MicroChart is always in colour. On a printer it is in colour only when the
    // printer is listed as colour.
    EXPECT_TRUE(MicroChartInColour(false, std::nullopt));
    EXPECT_TRUE(MicroChartInColour(false, false));
    EXPECT_TRUE(MicroChartInColour(true, true));
    EXPECT_FALSE(MicroChartInColour(true, false));
    EXPECT_FALSE(MicroChartInColour(true, std::nullopt));  // colour mode unknown
}

// --- Geometry ------------------------------------------------------------------------

TEST(SpecialDialsGeometry, RectanglesOnScreenAndOnA600PpiPrinter) {
    // Centre 100 with width 41 gives a half of 20.5, rounded to 20, so left 80 and right 120.
    // Centre 50 with height 31 gives 15.5, rounded to 16, so top 34 and bottom 66.
    const DialRect dial = DialRectangle(100, 50, 41, 31);  // halves round to even
    EXPECT_EQ(dial, (DialRect{80, 34, 120, 66}));
    // The icon area is the dial box inset by the 2-pixel margin, with one more pixel off the right
    // and bottom: 120-2-1 gives 117 and 66-2-1 gives 63.
    EXPECT_EQ(IconArea(dial, false, {}), (DialRect{82, 36, 117, 63}));
    // The MicroChart area is widened by the margin instead: 80-2 gives 78, and 120+2-1 gives 121.
    EXPECT_EQ(MicroChartArea(dial, false, {}), (DialRect{78, 32, 121, 67}));
    // 600 ppi: 2.4 twips a pixel, so one screen pixel is 6.25 printer pixels
    // and the 2-pixel margin 12.5.
    const SurfaceRatio printer{6.25, 6.25};
    // Traced at 6.25: 80+12.5 is 92.5, which rounds to 92, and 120-12.5-1 is 106.5, which rounds
    // to 106. Halves go to the even neighbour here too.
    EXPECT_EQ(IconArea(dial, true, printer), (DialRect{92, 46, 106, 52}));
    // Widened: 80-12.5 is 67.5, which rounds to 68, and 66+12.5-1 is 77.5, which rounds to 78.
    EXPECT_EQ(MicroChartArea(dial, true, printer), (DialRect{68, 22, 132, 78}));
    // A 32-pixel icon is scaled to 32 × 6.25 = 200 on the printer and kept as it is off it.
    EXPECT_EQ(OnSurface({32, 32}, true, printer), (PictureSize{200, 200}));
    EXPECT_EQ(OnSurface({32, 32}, false, printer), (PictureSize{32, 32}));
}

// 600 ppi over the screen's 96 gives 6.25. A picture surface is at screen scale, so its ratio is
// 1.
TEST_F(DisplayTest, RatioToScreenOfTheBuiltInPrinter) {
    platform::PrinterSurface printer(platform::kPdfPrinterName);
    const SurfaceRatio ratio = RatioToScreen(true, printer);
    EXPECT_DOUBLE_EQ(ratio.x, 6.25);
    EXPECT_DOUBLE_EQ(ratio.y, 6.25);
    platform::ImageSurface picture(10, 10);
    EXPECT_DOUBLE_EQ(RatioToScreen(false, picture).x, 1);
}

// A print system with one black-and-white printer (writing PDF files).
class MonochromeProvider final : public platform::PrinterProvider {
  public:
    // Printing goes to a PDF printer set up under the name "Mono" that writes to `file`.
    explicit MonochromeProvider(std::string file) {
        platform::PdfPrinterSetup setup;
        setup.name = "Mono";
        setup.outputFile = std::move(file);
        pdf_ = std::make_unique<platform::PdfPrinterProvider>(std::vector{setup});
    }
    // Only "Mono" is listed, with both flags false. The next test reads this entry as a
    // black-and-white printer.
    std::vector<platform::PrinterInfo> ListPrinters() override {
        return {platform::PrinterInfo{"Mono", false, false}};
    }
    std::unique_ptr<platform::PrintTarget> OpenPrinter(std::string_view name) override {
        return pdf_->OpenPrinter(name);
    }

  private:
    std::unique_ptr<platform::PdfPrinterProvider> pdf_;
};

// Colour comes from the printer list. The built-in PDF printer still reads as colour with this
// provider installed. A picture surface is not a printer, so its colour is unknown.
TEST_F(DisplayTest, PrinterColourComesFromThePrinterList) {
    platform::InstallPrinterProvider(
        std::make_shared<MonochromeProvider>((RootFolder() / "mono.pdf").string()));
    EXPECT_EQ(ListedPrinterColour(platform::PrinterSurface(platform::kPdfPrinterName)), true);
    EXPECT_EQ(ListedPrinterColour(platform::PrinterSurface("Mono")), false);
    EXPECT_EQ(ListedPrinterColour(platform::ImageSurface(2, 2)), std::nullopt);
    platform::InstallPrinterProvider(nullptr);
}

// The icon and its lines are centred as one block, as wide as the widest of them and as high as
// the icon plus one line height per line. Alone: (100-32)/2 = 34 and (80-32)/2 = 24. With two
// 10-high lines the block is 52 high, so the icon's top is (80-52)/2 = 14. The lines start at 46
// and 56, each centred on its own width: (100-60)/2 = 20 and (100-40)/2 = 30.
TEST(SpecialDialsGeometry, IconAndTextCentredAsOneBlock) {
    const DialRect area{0, 0, 100, 80};
    const IconBlock alone = LayOutIconBlock(area, {32, 32}, 0, 10, {});
    EXPECT_DOUBLE_EQ(alone.iconX, 34);
    EXPECT_DOUBLE_EQ(alone.iconY, 24);
    EXPECT_TRUE(alone.lineCorners.empty());
    const IconBlock withText = LayOutIconBlock(area, {32, 32}, 60, 10, {60, 40});
    EXPECT_DOUBLE_EQ(withText.iconX, 34);
    EXPECT_DOUBLE_EQ(withText.iconY, 14);
    ASSERT_EQ(withText.lineCorners.size(), 2u);
    EXPECT_EQ(withText.lineCorners[0], (std::pair<Double, Double>{20, 46}));
    EXPECT_EQ(withText.lineCorners[1], (std::pair<Double, Double>{30, 56}));
    // A text narrower than the icon centres under it.
    const IconBlock narrow = LayOutIconBlock(area, {32, 32}, 20, 10, {20});
    // Here the block is 42 high, so the icon's top is (80-42)/2 = 19. The line sits at 19+32 = 51,
    // and (100-20)/2 = 40.
    EXPECT_DOUBLE_EQ(narrow.iconX, 34);
    EXPECT_EQ(narrow.lineCorners[0], (std::pair<Double, Double>{40, 51}));
}

TEST(SpecialDialsGeometry, MicroChartsAreReducedNeverEnlarged) {
    const DialRect area{0, 0, 100, 50};
    // Each picture is scaled by the smaller of width ratio and height ratio, capped at 1, then
    // centred. For 300 × 100 in 100 × 50 the ratios are 1/3 and 1/2, so it becomes 100 × 33.3 with
    // top (50-33.3)/2 = 8.3.
    const struct {
        PictureSize size;
        PictureFit fit;
    } cases[] = {
        {{60, 30}, {20, 10, 60, 30}},                    // smaller: as it is, centred
        {{200, 50}, {0, 12.5, 100, 25}},                 // too wide
        {{100, 100}, {25, 0, 50, 50}},                   // too high
        {{300, 100}, {0, 8 + 1.0 / 3, 100, 100.0 / 3}},  // both: the smaller scale
    };
    for (const auto& c : cases) {
        const PictureFit fit = FitMicroChart(area, c.size);
        EXPECT_NEAR(fit.x, c.fit.x, 1e-9);
        EXPECT_NEAR(fit.y, c.fit.y, 1e-9);
        EXPECT_NEAR(fit.width, c.fit.width, 1e-9);
        EXPECT_NEAR(fit.height, c.fit.height, 1e-9);
    }
}

// Both pictures are 16 × 16 and level with the dial's top. The right one starts at the dial's
// right edge, 120. The left one ends at its left edge: 80-16 gives 64.
TEST(SpecialDialsGeometry, CategoryPicturesStandBesideTheTop) {
    const CategoryPlaces places = PlaceCategoryPictures({80, 34, 120, 66});
    EXPECT_EQ(places.right, (PictureFit{120, 34, 16, 16}));
    EXPECT_EQ(places.left, (PictureFit{64, 34, 16, 16}));
}

// --- Work pictures -------------------------------------------------------------------

// A raster from 0x00BBGGRR colours, row after row.
void Fill(platform::ImageSurface& surface, Long width, const std::vector<Long>& colours) {
    // The height is the number of colours over `width`. Colour i goes to column i % width and row
    // i / width.
    surface.Resize(width, static_cast<Long>(colours.size()) / width);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        surface.SetPixel(static_cast<Long>(i) % width, static_cast<Long>(i) / width, colours[i]);
    }
}

// Packs the channels as 0x00BBGGRR, the order GetPixel and SetPixel use.
Long Rgb(Long r, Long g, Long b) { return r | (g << 8) | (b << 16); }

// Width and height are halved, and each output pixel is the mean of a 2 × 2 block. Red is rounded
// half to even, while green and blue drop their fraction.
TEST(ManualShrink, FourByTwoRoundsRedAndCutsGreenAndBlue) {
    platform::ImageSurface from(1, 1);
    platform::ImageSurface to(1, 1);
    Fill(from, 4,
         {Rgb(1, 1, 1), Rgb(2, 2, 2), Rgb(2, 254, 10), Rgb(3, 255, 11),  //
          Rgb(1, 1, 1), Rgb(2, 2, 2), Rgb(2, 255, 11), Rgb(3, 255, 11)});
    ShrinkPictureManually_FrompicTemp1TOpicTemp2(from, to);
    ASSERT_EQ(to.PixelWidth(), 2);
    ASSERT_EQ(to.PixelHeight(), 1);
    // Means 1.5 | 2.5 (red, halves to even), 1.5 | 254.75 (green), 1.5 | 10.75 (blue).
    EXPECT_EQ(to.GetPixel(0, 0), Rgb(2, 1, 1));
    EXPECT_EQ(to.GetPixel(1, 0), Rgb(2, 254, 10));
}

// From 3 × 3 only the top-left 2 × 2 block is averaged. The odd row and column of 200s do not
// count.
TEST(ManualShrink, ThreeByThreeKeepsTheWholeHalf) {
    platform::ImageSurface from(1, 1);
    // `to` starts at 5 × 5, so the check below shows the shrink resizes it to the result.
    platform::ImageSurface to(5, 5);
    Fill(from, 3,
         {Rgb(10, 20, 30), Rgb(11, 21, 31), Rgb(200, 200, 200),  //
          Rgb(13, 23, 33), Rgb(12, 22, 32), Rgb(200, 200, 200),  //
          Rgb(200, 200, 200), Rgb(200, 200, 200), Rgb(200, 200, 200)});
    ShrinkPictureManually_FrompicTemp1TOpicTemp2(from, to);
    ASSERT_EQ(to.PixelWidth(), 1);
    ASSERT_EQ(to.PixelHeight(), 1);
    // Red 11.5 rounds to 12; green 21.5 and blue 31.5 lose their halves.
    EXPECT_EQ(to.GetPixel(0, 0), Rgb(12, 21, 31));
}

// Source records each request for a desktop icon in desktopAsked and answers with `desktop`, or
// nothing when that is nullopt.
class IconTest : public DisplayTest {
  protected:
    int desktopAsked = 0;
    IconSource Source(bool doNotExtract, std::optional<platform::PictureHandle> desktop) {
        IconSource source;
        source.blnDoNotExtractIcon = doNotExtract;
        // The callback captures `this`, so the source must not outlive the test.
        source.desktopIcon = [this, desktop](std::string_view) {
            ++desktopAsked;
            return desktop;
        };
        return source;
    }
};

// With the flag set, the desktop is never asked. The built-in 32 × 32 spreadsheet icon is drawn
// over the given background, which shows at the corner outside its shape.
TEST_F(IconTest, DoNotExtractIconTakesTheTablesIcon) {
    platform::ImageSurface picTemp1(5, 5);
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    SetIconForFileinpicTemp1(picTemp1, "/d/Book.xls", 0xC0FFEE,
                             Source(true, platform::MakePicture(red)));
    EXPECT_EQ(desktopAsked, 0);
    EXPECT_EQ(picTemp1.PixelWidth(), 32);
    EXPECT_EQ(picTemp1.PixelHeight(), 32);
    EXPECT_EQ(picTemp1.GetPixel(0, 0), 0xC0FFEE);            // background round the shape
    EXPECT_EQ(picTemp1.GetPixel(17, 12), Rgb(30, 130, 60));  // the spreadsheet's header

    // With the flag clear, the desktop is asked once and its 16 × 16 red picture replaces the
    // built-in icon at its own size.
    SetIconForFileinpicTemp1(picTemp1, "/d/Book.xls", 0xC0FFEE,
                             Source(false, platform::MakePicture(red)));
    EXPECT_EQ(desktopAsked, 1);
    EXPECT_EQ(picTemp1.PixelWidth(), 16);
    EXPECT_EQ(picTemp1.GetPixel(8, 8), Rgb(255, 0, 0));

    // No desktop icon: the table's.
    SetIconForFileinpicTemp1(picTemp1, "/d/notes.txt", 0xFFFFFF, Source(false, std::nullopt));
    EXPECT_EQ(picTemp1.PixelWidth(), 32);
    // The expected centre pixel comes from painting built-in icon 4, the one for unknown endings,
    // on a white 32 × 32 picture.
    EXPECT_EQ(platform::PictureImage(picTemp1.Image()).pixel(16, 16), [] {
        QImage expected(32, 32, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(0, 0, platform::PictureImage(BuiltInIcon(4)));
        return expected.pixel(16, 16);
    }());
}

// The setting is read afresh by each call: absent or "0" means the desktop is asked, and "1" means
// it is not.
TEST_F(IconTest, TheSettingDecidesWhetherTheDesktopIsAsked) {
    EXPECT_FALSE(SettingsIconSource().blnDoNotExtractIcon);
    SaveSetting(settings::kDoNotExtractIcon, "1");
    EXPECT_TRUE(SettingsIconSource().blnDoNotExtractIcon);
    SaveSetting(settings::kDoNotExtractIcon, "0");
    EXPECT_FALSE(SettingsIconSource().blnDoNotExtractIcon);
    // A run without a display has no theme.
    EXPECT_FALSE(DesktopThemeIcon("/d/Book.xls"));
}

}  // namespace
}  // namespace dashboard::display
