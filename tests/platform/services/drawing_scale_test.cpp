// Scale units, colours and the extension point of the drawing surface: a
// surface over a device without pixel memory, as the printer is.
#include <gtest/gtest.h>

#include <vector>

#include "drawing_test_util.h"
#include "platform/drawing/colour.h"
#include "platform/drawing/qt_surface.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"

namespace platform {
namespace {

using namespace drawing_test;

// At 96 pixels per inch, 1440 twips per inch / 96 = 15 twips per pixel.
TEST(DrawingScale, PictureBoxHas96PixelsPerInch) {
    ImageSurface surface(40, 30);
    EXPECT_EQ(surface.PixelsPerInchX(), 96);
    EXPECT_EQ(surface.PixelsPerInchY(), 96);
    EXPECT_EQ(surface.TwipsPerPixelX(), 15);
    EXPECT_EQ(surface.TwipsPerPixelY(), 15);
    EXPECT_EQ(surface.ScaleMode(), scale_mode::kPixels);
    EXPECT_EQ(surface.ScaleWidth(), 40);
    EXPECT_EQ(surface.ScaleHeight(), 30);
}

// ScaleX and ScaleY convert a value from one unit to another. They differ only for characters: 240
// twips give 2 across but 1 down, so a cell is 120 twips wide and 240 high.
TEST(DrawingScale, ConvertsBetweenUnits) {
    ImageSurface surface(40, 30);
    struct Case {
        Single value;
        Integer from;
        Integer to;
        Single horizontal;
        Single vertical;
    };
    for (const Case c : {
             Case{1, scale_mode::kPixels, scale_mode::kTwips, 15, 15},
             Case{2540, scale_mode::kHimetric, scale_mode::kPixels, 96, 96},
             Case{1440, scale_mode::kTwips, scale_mode::kInches, 1, 1},
             Case{72, scale_mode::kPoints, scale_mode::kInches, 1, 1},
             Case{254, scale_mode::kMillimeters, scale_mode::kCentimeters, 25.4f, 25.4f},
             Case{1, scale_mode::kInches, scale_mode::kMillimeters, 25.4f, 25.4f},
             Case{240, scale_mode::kTwips, scale_mode::kCharacters, 2, 1},
         }) {
        EXPECT_FLOAT_EQ(surface.ScaleX(c.value, c.from, c.to), c.horizontal)
            << c.from << "->" << c.to;
        EXPECT_FLOAT_EQ(surface.ScaleY(c.value, c.from, c.to), c.vertical)
            << c.from << "->" << c.to;
    }
    // The old defaults: from HIMETRIC to the surface's own unit.
    EXPECT_FLOAT_EQ(surface.ScaleX(2540), 96);
    // 9 is not a valid unit, so the conversion throws.
    EXPECT_THROW(surface.ScaleX(1, 9), RuntimeError);
}

// 20 pixels x 15 = 300 twips wide. The line at y = 30 lands on row 30 / 15 = 2. x 0..150 becomes
// pixels 0..10, and 10 is the excluded end.
TEST(DrawingScale, TwipsModeDrawsFifteenTwipsToThePixel) {
    ImageSurface surface(20, 10);
    surface.SetScaleMode(scale_mode::kTwips);
    EXPECT_EQ(surface.ScaleWidth(), 300);
    surface.Line(0, 30, 150, 30, kRed);
    EXPECT_TRUE(OnlyTheseAre(surface, kRed, [](Long x, Long y) { return y == 2 && x < 10; }))
        << PixelMap(surface);
    // With no target unit, the value is converted into the surface's own unit, here twips.
    EXPECT_FLOAT_EQ(surface.ScaleX(10, scale_mode::kPixels), 150);
    // A radius of 45 twips is 3 pixels around pixel (10,5), so the blue spans columns 7..13.
    surface.Circle(150, 75, 45, kBlue);  // 3 pixels across each way
    const Extent blue = ExtentOf(surface, kBlue);
    EXPECT_EQ(blue.left, 7);
    EXPECT_EQ(blue.right, 13);
}

// ScaleWidth 100 over 50 pixels gives 2 units per pixel across. ScaleHeight 10 over 20 pixels
// gives 0.5 per pixel down. So (20,5) lands on pixel (10,10).
TEST(DrawingScale, UserScaleFromScaleWidthAndHeight) {
    ImageSurface surface(50, 20);
    surface.SetScaleWidth(100);
    surface.SetScaleHeight(10);
    EXPECT_EQ(surface.ScaleMode(), scale_mode::kUser);
    surface.PSet(20, 5, kRed);
    EXPECT_EQ(surface.GetPixel(10, 10), kRed);
    EXPECT_FLOAT_EQ(surface.ScaleX(1, scale_mode::kPixels, scale_mode::kUser), 2);
    EXPECT_FLOAT_EQ(surface.ScaleY(1, scale_mode::kUser, scale_mode::kPixels), 2);
    surface.SetScaleMode(scale_mode::kPixels);
    EXPECT_EQ(surface.ScaleWidth(), 50);
}

TEST(DrawingColours, TranslationKeepsPlainColoursAndResolvesSystemColours) {
    struct Case {
        Long colour;
        std::optional<Long> plain;
    };
    for (const Case c : {
             Case{0x0000FF, 0x0000FF},
             Case{0x02123456, 0x123456},                          // palette-relative
             Case{static_cast<Long>(0x8000000Fu), 0xF0F0F0},      // button face 240,240,240
             Case{static_cast<Long>(0x8000000Du), 0xD77800},      // highlight 0,120,215
             Case{static_cast<Long>(0x80000012u), 0x000000},      // button text
             Case{static_cast<Long>(0x80000019u), std::nullopt},  // no colour 25
             Case{static_cast<Long>(0x800000FFu), std::nullopt},
             Case{0x01000005, std::nullopt},
             Case{-1, std::nullopt},
         }) {
        // TranslateOleColour returns the plain 0x00BBGGRR colour, or nullopt where a value
        // resolves to none.
        EXPECT_EQ(TranslateOleColour(c.colour), c.plain) << std::hex << c.colour;
    }
    // Red goes in the low byte: 255, 128, 1 packs to 0x0180FF.
    EXPECT_EQ(ColourFromRgb(255, 128, 1), 0x0180FF);
    EXPECT_EQ(RedOf(0x0180FF), 255);
    EXPECT_EQ(BlueOf(0x0180FF), 1);
}

// --- A surface over a device without pixel memory ----------------------------------

// Paints into an image the test can look at, at 300 pixels per inch, but keeps
// no pixel memory for the surface, as a printer page.
class PageDevice final : public SurfaceDevice {
  public:
    // A 60x40 white page at 300 dots per inch. The painter is begun lazily on the first Painter()
    // call.
    PageDevice() : page_(60, 40, QImage::Format_RGB32) { page_.fill(Qt::white); }
    ~PageDevice() override {
        if (painter_.isActive()) painter_.end();
    }
    QSize PixelSize() const override { return page_.size(); }
    int DotsPerInchX() const override { return 300; }
    int DotsPerInchY() const override { return 300; }
    QPainter& Painter() override {
        if (!painter_.isActive()) painter_.begin(&page_);
        return painter_;
    }
    // nullptr tells the surface there is no pixel memory, so pixel reads and direct writes cannot
    // use an image.
    QImage* Pixels() override { return nullptr; }
    // Ends any active painter so all painting is finished before the page is read. The next
    // Painter() call begins a new one.
    const QImage& Page() {
        if (painter_.isActive()) painter_.end();
        return page_;
    }

  private:
    QImage page_;
    QPainter painter_;
};

class PageSurface final : public DrawingSurface {
  public:
    PageSurface() : DrawingSurface(std::make_unique<PageDevice>()) {}
    // The cast holds because the constructor always installs a PageDevice.
    PageDevice& Page() { return static_cast<PageDevice&>(Device()); }

  protected:
    // Unlike the picture box, changing BackColor here does not erase.
    bool EraseOnBackColor() const override { return false; }
};

int CountOnPage(PageSurface& surface, Long colour) {
    const QImage& page = surface.Page().Page();
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            count += FromQRgb(page.pixel(x, y)) == colour ? 1 : 0;
    }
    return count;
}

// 1440 twips per inch / 300 dots per inch = 4.8 twips per pixel. In millimetres, the 60-pixel
// width is 60 x 25.4 / 300.
TEST(DrawingOtherDevices, UseTheDevicesResolution) {
    PageSurface surface;
    EXPECT_FALSE(surface.HasPixelMemory());
    EXPECT_FLOAT_EQ(surface.TwipsPerPixelX(), 4.8f);
    EXPECT_FLOAT_EQ(surface.ScaleX(1, scale_mode::kInches, scale_mode::kPixels), 300);
    surface.SetScaleMode(scale_mode::kMillimeters);
    EXPECT_NEAR(surface.ScaleWidth(), 60 * 25.4 / 300, 1e-4);
}

TEST(DrawingOtherDevices, DrawThroughThePainter) {
    PageSurface surface;
    surface.SetBackColor(kGreen);  // a printer does not erase on BackColor
    EXPECT_EQ(CountOnPage(surface, kWhite), 60 * 40);
    surface.Line(2, 2, 12, 2, kRed);
    // Drawn through the painter, the 10-pixel line is checked within a range of 9..11 rather than
    // exactly.
    EXPECT_GE(CountOnPage(surface, kRed), 9);
    EXPECT_LE(CountOnPage(surface, kRed), 11);
    surface.SetFillStyle(fill_style::kSolid);
    surface.SetFillColor(kBlue);
    surface.Circle(40, 20, 8, kBlue);
    EXPECT_EQ(FromQRgb(surface.Page().Page().pixel(40, 20)), kBlue);
    surface.PSet(50, 35, kRed);
    EXPECT_EQ(FromQRgb(surface.Page().Page().pixel(50, 35)), kRed);
    // Cls paints the whole page in BackColor through the painter, even though setting BackColor
    // did not erase it.
    surface.Cls();
    EXPECT_EQ(CountOnPage(surface, kGreen), 60 * 40);
}

// Point returns -1 and GetPixel returns white. SetPixel and FloodFillSurface change nothing, so
// only the PSet pixel is red.
TEST(DrawingOtherDevices, HaveNoPixelsToRead) {
    PageSurface surface;
    surface.PSet(3, 3, kRed);
    EXPECT_EQ(surface.Point(3, 3), -1);
    EXPECT_EQ(surface.GetPixel(3, 3), kWhite);
    surface.SetPixel(4, 4, kRed);  // does nothing
    surface.FloodFillSurface(10, 10, kRed);
    EXPECT_EQ(CountOnPage(surface, kRed), 1);
}

}  // namespace
}  // namespace platform
