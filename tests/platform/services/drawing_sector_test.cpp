/*
 * Checks that SectorTest, a per-pixel membership test built once from arc angles and ellipse
 * radii, gives the same answer as computing each pixel's ParametricAngle and asking
 * ArcAngles::Contains. ExpectSameAsAngleTest sweeps every integer offset in a box two pixels
 * beyond each radius and stops at the first disagreement. The three tests feed it arcs whose ends
 * lie on multiples of an eighth turn, spans just inside and just past a tolerance, seeded random
 * arcs, and reflex or half-turn spans. The radii include zero, one and unequal pairs.
 */
#include "platform/drawing/ellipse_sector.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace platform {
namespace {

struct Arc {
    Double start;
    Double span;
};

// Every pixel of the ellipse's bounding box (and a margin) must get the
// exact angle test's answer.
void ExpectSameAsAngleTest(const Arc& arc, Double radiusX, Double radiusY) {
    const ArcAngles angles{arc.start, arc.span, true, true};
    const SectorTest sector(angles, radiusX, radiusY);
    // The cast truncates the radius. A radius of 40 gives a reach of 42, so offsets -42 to 42 are
    // checked. A radius of 0 still checks a 5 by 5 block around the centre.
    const Long reachX = static_cast<Long>(radiusX) + 2;
    const Long reachY = static_cast<Long>(radiusY) + 2;
    for (Long dy = -reachY; dy <= reachY; ++dy) {
        for (Long dx = -reachX; dx <= reachX; ++dx) {
            const bool exact = angles.Contains(ParametricAngle(dx, dy, radiusX, radiusY));
            ASSERT_EQ(sector.Contains(dx, dy), exact)
                << "start " << arc.start << " span " << arc.span << " radii " << radiusX << "x"
                << radiusY << " pixel " << dx << "," << dy;
        }
    }
}

std::vector<Arc> AxisAndDiagonalArcs() {
    std::vector<Arc> arcs;
    // With starts 0 to 7 eighths and lengths 1 to 8 eighths, this makes 64 arcs whose end rays lie
    // exactly on the axes and diagonals. The last length is a whole turn.
    const Double eighth = kArcFullTurn / 8;
    for (int from = 0; from < 8; ++from) {
        for (int length = 1; length <= 8; ++length) arcs.push_back({from * eighth, length * eighth});
    }
    // Just inside and just past the end ray's tolerance, and a hair of a span.
    arcs.push_back({0, eighth + 0.5e-6});
    arcs.push_back({0, eighth - 2e-6});
    arcs.push_back({1.0, 1e-7});
    arcs.push_back({0, kArcFullTurn + 1e-6});  // the whole turn and its tolerance
    return arcs;
}

TEST(SectorTestTest, AgreesWithTheAngleTestAlongAxesAndDiagonals) {
    for (const Arc& arc : AxisAndDiagonalArcs()) {
        for (auto [rx, ry] : {std::pair{40.0, 40.0}, {40.0, 13.0}, {7.0, 55.0}, {0.0, 0.0},
                              {1.0, 1.0}, {0.0, 9.0}, {3.0, 2.0}}) {
            ExpectSameAsAngleTest(arc, rx, ry);
        }
    }
}

TEST(SectorTestTest, AgreesWithTheAngleTestOnRandomArcs) {
    // The fixed seed makes the 300 arcs and radii the same on every run, so a failing case can be
    // reproduced.
    std::mt19937 random(20261213);
    std::uniform_real_distribution<Double> angle(0.0, kArcFullTurn);
    std::uniform_int_distribution<int> radius(0, 70);
    for (int i = 0; i < 300; ++i) {
        const Arc arc{angle(random), angle(random)};
        // The distribution covers [0, full turn), so a span of exactly 0 can come out; such arcs
        // are skipped.
        if (arc.span <= 0) continue;
        ExpectSameAsAngleTest(arc, radius(random), radius(random));
    }
}

TEST(SectorTestTest, ReflexAndHalfTurnSpans) {
    const Double pi = kArcFullTurn / 2;
    for (const Arc& arc : {Arc{0.3, pi}, Arc{0.3, pi + 1e-9}, Arc{0.3, pi - 1e-9},
                           Arc{2.0, 1.5 * pi}, Arc{5.5, 1.9 * pi}, Arc{0.0, kArcFullTurn}}) {
        ExpectSameAsAngleTest(arc, 60.0, 45.0);
    }
}

}  // namespace
}  // namespace platform
