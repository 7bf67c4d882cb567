// Pictures: loading, their sizes in 0.01 mm, painting them stretched, and
// writing the picture box out as a file.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "drawing_test_util.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/qt_picture.h"
#include "platform/drawing/qt_surface.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"

namespace platform {
namespace {

using namespace drawing_test;

// Each test gets its own fresh QTemporaryDir, which is removed with the fixture, so file names can
// repeat across tests.
class DrawingPictures : public ::testing::Test {
  protected:
    // A path in the temporary folder, as the program's Windows-1252 text.
    std::string PathOf(const char* name) const { return (dir_.path() + "/").toStdString() + name; }
    // Writes an image whose pixel (x, y) has colour(x, y) (0x00BBGGRR).
    template <typename Colour>
    std::string WriteImage(const char* name, const char* format, int width, int height,
                           Colour colour) const {
        // Format_RGB32 has no alpha. Each 0x00BBGGRR colour is converted to Qt's order by ToQRgb.
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.setPixel(x, y, ToQRgb(colour(x, y)));
        }
        const std::string path = PathOf(name);
        // Uses EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
        // that return void.
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }
    // Returns the number LoadPicture throws, or 0 when the file loads.
    static Long ErrorOf(const std::string& path) {
        try {
            LoadPicture(path);
        } catch (const RuntimeError& error) {
            return error.Number();
        }
        return 0;
    }

    QTemporaryDir dir_;
};

// A 2x2 test pattern indexed as [y][x]: red top-left, green top-right, blue bottom-left, black
// bottom-right. x and y must each be 0 or 1.
Long Quadrants(int x, int y) {
    static constexpr Long kColours[2][2] = {{kRed, kGreen}, {kBlue, kBlack}};
    return kColours[y][x];
}

// Sizes are pixels x 2540 / 96, rounded. 96 pixels gives 2540, 12 gives 317.5, which rounds to
// 318, and 24 gives 635.
TEST_F(DrawingPictures, SizesAreInHundredthsOfAMillimetreAt96PixelsPerInch) {
    struct Case {
        const char* name;
        const char* format;
        int width;
        int height;
        Long himetricWidth;
        Long himetricHeight;
    };
    for (const Case c : {Case{"wide.png", "PNG", 96, 48, 2540, 1270},
                         Case{"small.bmp", "BMP", 12, 24, 318, 635},  // 317.5 rounds up
                         Case{"photo.jpg", "JPEG", 48, 96, 1270, 2540}}) {
        const std::string path =
            WriteImage(c.name, c.format, c.width, c.height, [](int, int) { return kGreen; });
        const PictureHandle picture = LoadPicture(path);
        ASSERT_FALSE(picture.IsEmpty()) << c.name;
        EXPECT_EQ(picture.PixelWidth(), c.width) << c.name;
        EXPECT_EQ(picture.PixelHeight(), c.height) << c.name;
        EXPECT_EQ(picture.Width(), c.himetricWidth) << c.name;
        EXPECT_EQ(picture.Height(), c.himetricHeight) << c.name;
    }
}

// The file is written byte for byte, so no GIF writer is needed. Its sizes follow the same rule as
// the other formats: 1 pixel gives 26.46 and 3 pixels give 79.375.
TEST_F(DrawingPictures, GifFilesLoad) {
    // A 1x3 GIF whose pixels are all colour 0 (green) of a two-colour table.
    const unsigned char kGif[] = {
        'G',  'I',  'F',  '8',  '9',  'a',  1, 0, 3, 0, 0x80, 0, 0,  // header
        0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF,                          // colours
        0x2C, 0,    0,    0,    0,    1,    0, 3, 0, 0,              // image
        2,    2,    0x84, 0x0B, 0,    0x3B};  // codes clear, 0, "00", end; trailer
    // The temporary stream is flushed and closed at the end of this statement, before LoadPicture
    // opens the file.
    std::ofstream(PathOf("one.gif"), std::ios::binary)
        .write(reinterpret_cast<const char*>(kGif), sizeof kGif);
    const PictureHandle picture = LoadPicture(PathOf("one.gif"));
    EXPECT_EQ(picture.PixelWidth(), 1);
    EXPECT_EQ(picture.PixelHeight(), 3);
    EXPECT_EQ(picture.Width(), 26);   // 26.46
    EXPECT_EQ(picture.Height(), 79);  // 79.375
    EXPECT_EQ(FromQRgb(PictureImage(picture).pixel(0, 2)), kGreen);
}

// A PNG round trip must give back each Quadrants colour exactly.
TEST_F(DrawingPictures, LoadedPixelsKeepTheirColours) {
    const PictureHandle picture = LoadPicture(WriteImage("quad.png", "PNG", 2, 2, Quadrants));
    const QImage& image = PictureImage(picture);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) EXPECT_EQ(FromQRgb(image.pixel(x, y)), Quadrants(x, y));
    }
}

// A missing file, text in a .png, a zero-byte .bmp and a folder path each raise their own number.
// An empty path does not raise at all; it gives an empty picture.
TEST_F(DrawingPictures, FailuresHaveTheOldNumbers) {
    EXPECT_EQ(ErrorOf(PathOf("missing.png")), 53);
    std::ofstream(PathOf("text.png")) << "not a picture";
    EXPECT_EQ(ErrorOf(PathOf("text.png")), 481);
    std::ofstream(PathOf("empty.bmp"));
    EXPECT_EQ(ErrorOf(PathOf("empty.bmp")), 481);
    EXPECT_EQ(ErrorOf(dir_.path().toStdString()), 75);
    EXPECT_TRUE(LoadPicture("").IsEmpty());
    EXPECT_EQ(PictureHandle().Width(), 0);
}

// The file is saved under its UTF-8 name. PathOf passes "\xE9", a single Windows-1252 byte, so
// LoadPicture must convert the path from that encoding to find the file.
TEST_F(DrawingPictures, PathsAreWindows1252Text) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir_.path() + QString::fromUtf8("/caf\u00e9.png")));
    const PictureHandle picture = LoadPicture(PathOf("caf\xE9.png"));
    EXPECT_EQ(picture.PixelWidth(), 3);
}

// The 2x2 picture is stretched to 8x8 at (4,4), so each source pixel fills a 4x4 block. (x - 4) /
// 4 picks the source column and (y - 4) / 4 the source row.
TEST_F(DrawingPictures, PaintPictureStretchesEachPixelIntoABlock) {
    const PictureHandle picture = LoadPicture(WriteImage("quad.bmp", "BMP", 2, 2, Quadrants));
    ImageSurface surface(16, 16);
    surface.PaintPicture(picture, 4, 4, 8, 8);
    for (Long y = 0; y < 16; ++y) {
        for (Long x = 0; x < 16; ++x) {
            const bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
            const Long want = inside ? Quadrants((x - 4) / 4, (y - 4) / 4) : kWhite;
            EXPECT_EQ(surface.GetPixel(x, y), want) << x << "," << y;
        }
    }
}

TEST_F(DrawingPictures, PaintPictureDefaultsToTheOwnSizeAndTakesASourcePart) {
    auto stripes = [](int x, int) { return x < 2 ? kRed : kBlue; };
    const PictureHandle picture = LoadPicture(WriteImage("stripes.png", "PNG", 4, 3, stripes));
    ImageSurface surface(10, 10);
    // Without a size, the picture is painted at its own 4x3 pixels. That gives 2 red columns x 3
    // rows = 6 and 2 blue x 3 = 6, and column 5 is just past it.
    surface.PaintPicture(picture, 1, 1);
    EXPECT_EQ(CountPixels(surface, kRed), 6);
    EXPECT_EQ(CountPixels(surface, kBlue), 6);
    EXPECT_EQ(surface.GetPixel(1, 1), kRed);
    EXPECT_EQ(surface.GetPixel(4, 3), kBlue);
    EXPECT_EQ(surface.GetPixel(5, 3), kWhite);

    ImageSurface part(10, 10);
    // Only the source part from column 2 onwards is painted, which is all blue. Stretched to 4x4,
    // it gives 16 blue pixels and no red.
    part.PaintPicture(picture, 0, 0, 4, 4, PictureSource{2, 0, 2, 2});
    EXPECT_EQ(CountPixels(part, kBlue), 16);
    EXPECT_EQ(CountPixels(part, kRed), 0);
}

// A width of -2 at x = 4 paints leftwards over x 2..3 with the picture reversed. Source red (x 0)
// lands at 3 and blue at 2.
TEST_F(DrawingPictures, NegativeWidthPaintsMirrored) {
    auto stripes = [](int x, int) { return x < 1 ? kRed : kBlue; };
    const PictureHandle picture = LoadPicture(WriteImage("two.png", "PNG", 2, 1, stripes));
    ImageSurface surface(6, 2);
    surface.PaintPicture(picture, 4, 0, -2, 1);
    EXPECT_EQ(surface.GetPixel(2, 0), kBlue);
    EXPECT_EQ(surface.GetPixel(3, 0), kRed);
}

TEST_F(DrawingPictures, EmptyPictureCannotBePainted) {
    ImageSurface surface(4, 4);
    try {
        surface.PaintPicture(PictureHandle(), 0, 0);
        // Only reached if PaintPicture did not throw.
        FAIL();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 481);
    }
}

// The left half is red and the right half blue. PNG must read back exactly; JPEG at quality 90
// only within a tolerance.
TEST_F(DrawingPictures, SavedImagesReadBack) {
    ImageSurface surface(20, 10);
    surface.Line(0, 0, 9, 9, kRed, LineShape::kFilledBox);
    surface.Line(10, 0, 19, 9, kBlue, LineShape::kFilledBox);
    surface.SaveImage(PathOf("out.png"), "PNG");
    surface.SaveImage(PathOf("out.jpg"), "JPEG", 90);
    const PictureHandle png = LoadPicture(PathOf("out.png"));
    const QImage& exact = PictureImage(png);
    EXPECT_EQ(FromQRgb(exact.pixel(3, 3)), kRed);
    EXPECT_EQ(FromQRgb(exact.pixel(15, 5)), kBlue);
    // Kept as a copy, because the picture handle here is a temporary that ends with this
    // statement.
    const QImage jpeg = PictureImage(LoadPicture(PathOf("out.jpg")));
    ASSERT_EQ(jpeg.size(), QSize(20, 10));
    // Away from the colour edge the lossy copy stays within a small tolerance.
    EXPECT_GT(qRed(jpeg.pixel(2, 5)), 240);
    EXPECT_LT(qBlue(jpeg.pixel(2, 5)), 15);
    EXPECT_GT(qBlue(jpeg.pixel(17, 5)), 240);
    EXPECT_LT(qRed(jpeg.pixel(17, 5)), 15);
    try {
        // Saving into folders that do not exist must raise, not fail silently.
        surface.SaveImage(PathOf("no/such/folder/out.png"), "PNG");
        FAIL();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 75);
    }
}

// One-pixel coloured lines on grey and white, as a dial's border and limit
// marks are drawn: at quality 100 each keeps its colour (a subsampled JPEG
// halves the colour and leaves the lines pale).
TEST_F(DrawingPictures, JpegKeepsThinColouredLines) {
    const struct {
        Long colour;
        Long background;
    } cases[] = {{0x00FFFF, 0xC0C0C0}, {0x0000FF, 0xFFFFFF}, {0xFF0000, 0xFFFFFF},
                 {0x00C000, 0x808080}};
    for (const auto& c : cases) {
        ImageSurface surface(32, 32);
        // Fills the whole 32x32 surface with the background colour first.
        surface.Line(0, 0, 31, 31, c.background, LineShape::kFilledBox);
        // The lines end at 32, one past the last pixel, so the excluded end point still leaves all
        // of 0..31 drawn.
        surface.Line(0, 15, 32, 15, c.colour);
        surface.Line(20, 0, 20, 32, c.colour);
        surface.SaveImage(PathOf("thin.jpg"), "JPEG", 100);
        const QImage jpeg = PictureImage(LoadPicture(PathOf("thin.jpg")));
        ASSERT_EQ(jpeg.size(), QSize(32, 32));
        const QRgb want = ToQRgb(c.colour);
        // The sample points lie away from the crossing at (20,15). Each channel must land within
        // 12 of the line colour.
        for (const QPoint at : {QPoint(5, 15), QPoint(26, 15), QPoint(20, 5), QPoint(20, 27)}) {
            const QRgb got = jpeg.pixel(at);
            EXPECT_NEAR(qRed(got), qRed(want), 12) << std::hex << c.colour;
            EXPECT_NEAR(qGreen(got), qGreen(want), 12) << std::hex << c.colour;
            EXPECT_NEAR(qBlue(got), qBlue(want), 12) << std::hex << c.colour;
        }
        // dotsPerMeter x 0.0254 gives dots per inch, so the saved file must record 96.
        EXPECT_EQ(qRound(jpeg.dotsPerMeterX() * 0.0254), 96);
    }
}

// Image returns a snapshot, so the later PSet leaves it red. Its Width is in the same 0.01 mm
// units as a loaded picture.
TEST_F(DrawingPictures, ImageIsASnapshot) {
    ImageSurface surface(4, 4);
    surface.PSet(1, 1, kRed);
    const PictureHandle before = surface.Image();
    surface.PSet(1, 1, kBlue);
    EXPECT_EQ(FromQRgb(PictureImage(before).pixel(1, 1)), kRed);
    EXPECT_EQ(before.Width(), PixelsToHimetric(4));
    ImageSurface copy(4, 4);
    copy.PaintPicture(before, 0, 0);
    EXPECT_EQ(copy.GetPixel(1, 1), kRed);
}

// Resize keeps the pixels that still fit and leaves the new area white. In pixel mode, ScaleHeight
// equals the new height.
TEST(DrawingPictureSizes, ResizeKeepsWhatFits) {
    ImageSurface surface(4, 4);
    surface.PSet(1, 1, kRed);
    surface.Resize(6, 2);
    EXPECT_EQ(surface.PixelWidth(), 6);
    EXPECT_EQ(surface.ScaleHeight(), 2);
    EXPECT_EQ(surface.GetPixel(1, 1), kRed);
    EXPECT_EQ(surface.GetPixel(5, 1), kWhite);
    // A 0x0 surface has no pixels. Reads return white, drawing has no effect, and Image is empty.
    surface.Resize(0, 0);
    EXPECT_EQ(surface.GetPixel(0, 0), kWhite);
    surface.Line(0, 0, 5, 5, kRed);  // drawing on no area does nothing and does not fail
    EXPECT_TRUE(surface.Image().IsEmpty());
}

}  // namespace
}  // namespace platform
