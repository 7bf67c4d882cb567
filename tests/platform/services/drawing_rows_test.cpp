// The rows of a filled ellipse: kept per shape for the shapes asked for most
// recently (and mirrored), worked out row by row for tall shapes; either way
// each row must reach exactly as far as the pixel-centre rule says.
#include <gtest/gtest.h>

#include <vector>

#include "platform/drawing/raster.h"

namespace platform {
namespace {

// The largest dx whose pixel centre lies inside the ellipse with radii + 0.5,
// counted pixel by pixel; -1 when none does.
Long CountedHalfWidth(Double radiusX, Double radiusY, Long dy) {
    const Double a = radiusX + 0.5;
    const Double b = radiusY + 0.5;
    Long reach = -1;
    for (Long dx = 0; dx <= static_cast<Long>(a) + 1; ++dx) {
        const Double x = dx / a;
        const Double y = dy / b;
        if (x * x + y * y < 1.0) reach = dx;
    }
    return reach;
}

struct Radii {
    Double x;
    Double y;
};

void ExpectRowsCounted(const Radii& radii) {
    const EllipseRows rows(radii.x, radii.y);
    for (Long dy = -rows.Rows() - 2; dy <= rows.Rows() + 2; ++dy) {
        ASSERT_EQ(rows.HalfWidth(dy), CountedHalfWidth(radii.x, radii.y, dy))
            << "radii " << radii.x << "x" << radii.y << " row " << dy;
    }
}

TEST(EllipseRows, EveryRowReachesAsFarAsThePixelCentresInside) {
    // Kept shapes (the same one again, after others), and shapes too tall to keep.
    const std::vector<Radii> shapes = {{0, 0},   {1, 1},     {5, 3},     {30, 60},  {5, 3},
                                       {4100, 2}, {3, 5000}, {0, 4200}, {30, 60}};
    for (const Radii& radii : shapes) ExpectRowsCounted(radii);
}

TEST(EllipseRows, ShapesDrawnAfterManyOthersComeOutTheSame) {
    for (int round = 0; round < 2; ++round) {
        for (int r = 1; r <= 40; ++r) ExpectRowsCounted({static_cast<Double>(r), r * 0.5 + 1});
    }
}

}  // namespace
}  // namespace platform
