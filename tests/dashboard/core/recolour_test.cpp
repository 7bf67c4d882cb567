/*
 * Checks Recolour, which reads a source holder's picture, replaces one colour by another and
 * stores the result in a target holder, which may be the source itself. A code picks the colour
 * pair, falling back to the caller's from and to colours, and system colours are resolved through
 * TranslateOleColour. Pictures are built and read back pixel by pixel with platform::ImageSurface.
 */
#include "dashboard/core/recolour.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/drawing/colour.h"
#include "platform/drawing/surface.h"

namespace dashboard {
namespace {

using platform::Long;
using platform::PictureHandle;

// kNearGrey is one step from 0xC0C0C0 and kept through every case, showing that only exact matches
// are replaced.
constexpr Long kMagenta = 0xFF00FF;
constexpr Long kRed = 0x0000FF;
constexpr Long kNearGrey = 0xC0C0C1;
// System colours are resolved at start-up, so the expected pixels follow whatever the platform
// reports.
const Long kButtonFace = *platform::TranslateOleColour(static_cast<Long>(0x8000000Fu));
const Long kButtonHighlight = *platform::TranslateOleColour(static_cast<Long>(0x80000014u));
const Long kButtonShadow = *platform::TranslateOleColour(static_cast<Long>(0x80000010u));

// A holder backed by plain fields. When skin is set, code 1 uses it in place of the button face.
struct FakeHolder final : PictureHolder {
    PictureHandle picture;
    std::optional<Long> skin;
    PictureHandle Picture() const override { return picture; }
    void SetPicture(PictureHandle p) override { picture = std::move(p); }
    std::optional<Long> SkinBackColour() const override { return skin; }
};

// A 4 by 3 picture: the top-left pixel `corner`, the rest of the top row
// `top`, the middle row `middle`, the bottom row `bottom`.
PictureHandle Picture(Long corner, Long top, Long middle, Long bottom) {
    // The corner pixel differs from the rest of its row, so code 4, which takes the top-left
    // colour, touches only the corner here.
    platform::ImageSurface surface(4, 3);
    for (Long x = 0; x < 4; ++x) {
        surface.SetPixel(x, 0, x == 0 ? corner : top);
        surface.SetPixel(x, 1, middle);
        surface.SetPixel(x, 2, bottom);
    }
    return surface.Image();
}

// Every pixel of the picture, row by row.
std::vector<Long> Pixels(const PictureHandle& picture) {
    // The picture is painted onto a surface of its own size, because pixels are read from a
    // surface, not from the handle.
    platform::ImageSurface surface(picture.PixelWidth(), picture.PixelHeight());
    surface.PaintPicture(picture, 0, 0);
    std::vector<Long> pixels;
    for (Long y = 0; y < picture.PixelHeight(); ++y) {
        for (Long x = 0; x < picture.PixelWidth(); ++x) pixels.push_back(surface.GetPixel(x, y));
    }
    return pixels;
}

// The pixels Picture produces, in the row-major order Pixels returns them.
std::vector<Long> Rows(Long corner, Long top, Long middle, Long bottom) {
    return {corner, top, top, top, middle, middle, middle, middle, bottom, bottom, bottom, bottom};
}

TEST(RecolourTest, EachCodeReplacesItsColourExactly) {
    struct Case {
        const char* name;
        Long code;
        std::optional<Long> skin;
        Long from;
        Long to;
        std::vector<Long> expected;
    };
    // Each code changes exactly one colour. For example, code 2 turns only the white middle row
    // into the button highlight, and code 4 turns the magenta corner into the button face. Code 0
    // and negative codes use the given colours. Code 7 is given equal from and to colours and
    // leaves the picture as it was.
    const Case cases[] = {
        {"1: light grey to the button face", 1, std::nullopt, 0, 0,
         Rows(kMagenta, kButtonFace, 0xFFFFFF, kNearGrey)},
        {"1: light grey to the skin's colour", 1, 0x336699, 0, 0,
         Rows(kMagenta, 0x336699, 0xFFFFFF, kNearGrey)},
        {"2: white to the button highlight", 2, std::nullopt, 0, 0,
         Rows(kMagenta, 0xC0C0C0, kButtonHighlight, kNearGrey)},
        {"4: the top-left colour to the button face", 4, std::nullopt, 0, 0,
         Rows(kButtonFace, 0xC0C0C0, 0xFFFFFF, kNearGrey)},
        {"0: the caller's colours", 0, std::nullopt, 0xFFFFFF, kRed,
         Rows(kMagenta, 0xC0C0C0, kRed, kNearGrey)},
        {"a negative code: the caller's colours", -3, std::nullopt, kMagenta, kRed,
         Rows(kRed, 0xC0C0C0, 0xFFFFFF, kNearGrey)},
        {"equal colours: unchanged", 7, std::nullopt, 0xFFFFFF, 0xFFFFFF,
         Rows(kMagenta, 0xC0C0C0, 0xFFFFFF, kNearGrey)},
    };
    for (const Case& c : cases) {
        FakeHolder holder;
        holder.picture = Picture(kMagenta, 0xC0C0C0, 0xFFFFFF, kNearGrey);
        holder.skin = c.skin;
        // The same holder serves as source and target, so the result replaces the picture it was
        // read from.
        Recolour(holder, holder, c.code, c.from, c.to);
        EXPECT_EQ(Pixels(holder.picture), c.expected) << c.name;
        EXPECT_EQ(holder.picture.PixelWidth(), 4) << c.name;
        EXPECT_EQ(holder.picture.PixelHeight(), 3) << c.name;
    }
}

TEST(RecolourTest, DarkGreyToTheButtonShadowIntoAnotherHolder) {
    FakeHolder source;
    source.picture = Picture(0x808080, 0x808080, 0x000000, 0x808081);
    FakeHolder target;
    // Code 3 replaces only exact 0x808080, leaving 0x808081 alone; the picture is written to the
    // target only.
    Recolour(source, target, 3);
    EXPECT_EQ(Pixels(target.picture), Rows(kButtonShadow, kButtonShadow, 0x000000, 0x808081));
    EXPECT_EQ(Pixels(source.picture), Rows(0x808080, 0x808080, 0x000000, 0x808081))
        << "the source keeps its picture";
}

TEST(RecolourTest, APictureWithoutTheColourComesBackUnchanged) {
    FakeHolder holder;
    holder.picture = Picture(kRed, kRed, kMagenta, kMagenta);
    Recolour(holder, holder, 1);
    EXPECT_EQ(Pixels(holder.picture), Rows(kRed, kRed, kMagenta, kMagenta));
}

TEST(RecolourTest, AHolderWithoutAPicturePassesItsEmptyPictureOn) {
    FakeHolder source;
    FakeHolder target;
    target.picture = Picture(kRed, kRed, kRed, kRed);
    Recolour(source, target, 4);
    // An empty source picture is still passed on, replacing the target's picture with an empty
    // one.
    EXPECT_TRUE(target.picture.IsEmpty());
}

TEST(RecolourTest, SystemColoursGivenByTheCallerArePlainColours) {
    FakeHolder holder;
    holder.picture = Picture(kButtonFace, kRed, kRed, kRed);
    // The caller's system colour is resolved before matching, so the corner painted in the
    // resolved button face becomes magenta.
    Recolour(holder, holder, 0, static_cast<Long>(0x8000000Fu), kMagenta);
    EXPECT_EQ(Pixels(holder.picture), Rows(kMagenta, kRed, kRed, kRed));
}

}  // namespace
}  // namespace dashboard
