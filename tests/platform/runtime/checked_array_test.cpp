/*
 * Exercises CheckedArray, a one- or two-dimensional array with a declared lower and upper bound
 * per dimension, checked element access, ReDim, ReDimPreserve and Erase. Failures are runtime
 * error numbers read through ErrorOf. Number 9 covers a bad index, dimension, rank or bound pair,
 * and 7 covers an element count that cannot be held. The tests pin the following rules. A refused
 * call leaves the array as it was, and ReDim always yields default elements. ReDimPreserve keeps
 * elements by index, and storage puts the first index fastest.
 */
#include "platform/runtime/checked_array.h"

#include <gtest/gtest.h>

#include "support/runtime_errors.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace platform {
namespace {

// The ends of Long, used to check that bound and count arithmetic does not overflow at the edges
// of the range.
constexpr Long kMin = std::numeric_limits<Long>::min();
constexpr Long kMax = std::numeric_limits<Long>::max();

using test_support::ErrorOf;

// A value no default-initialised element has, unique per index pair.
int Mark(Long i, Long j = 0) { return 1000 + 10 * i + j; }

// A default array has rank 0 and count 0, and every bound query or element access raises 9.
TEST(CheckedArrayTest, UndimensionedArrayRefusesEverything) {
    CheckedArray<int> a;
    EXPECT_FALSE(a.IsDimensioned());
    EXPECT_EQ(a.Rank(), 0);
    EXPECT_EQ(a.Count(), 0u);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"LBound", [&] { a.LBound(); }},
        {"UBound", [&] { a.UBound(); }},
        {"a(0)", [&] { a(0); }},
        {"a(0, 0)", [&] { a(0, 0); }},
    };
    for (const auto& [name, action] : cases) EXPECT_EQ(ErrorOf(action), 9) << name;
}

// Count is upper - lower + 1. So 3 To 2 and 0 To -1 are empty but still dimensioned, and the kMax
// and kMin rows count 2 without overflowing.
TEST(CheckedArrayTest, OneDimensionHasItsDeclaredBounds) {
    struct Case {
        Long lower, upper;
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {0, 10, 11}, {1, 5, 5},           {-1, 10, 12},
        {-5, -3, 3}, {7, 7, 1},           {3, 2, 0},  // upper one below lower: empty
        {0, -1, 0},  {kMax - 1, kMax, 2}, {kMin, kMin + 1, 2},
    };
    for (const Case& c : cases) {
        CheckedArray<int> a(c.lower, c.upper);
        SCOPED_TRACE(testing::Message() << c.lower << " To " << c.upper);
        EXPECT_TRUE(a.IsDimensioned());
        EXPECT_EQ(a.Rank(), 1);
        EXPECT_EQ(a.LBound(), c.lower);
        EXPECT_EQ(a.UBound(), c.upper);
        EXPECT_EQ(a.LBound(1), c.lower);
        EXPECT_EQ(a.Count(), c.count);
        // An empty array has no element to read or write.
        if (c.count > 0) {
            EXPECT_EQ(a(c.lower), 0);
            a(c.upper) = 42;
            EXPECT_EQ(a(c.upper), 42);
        }
        // The off-by-one probes are skipped at the ends because lower - 1 or upper + 1 would
        // overflow Long.
        if (c.lower != kMin) {
            EXPECT_EQ(ErrorOf([&] { a(c.lower - 1); }), 9);
        }
        if (c.upper != kMax) {
            EXPECT_EQ(ErrorOf([&] { a(c.upper + 1); }), 9);
        }
        // An index at the opposite end of Long must still raise 9.
        EXPECT_EQ(ErrorOf([&] { a(c.lower > 0 ? kMin : kMax); }), 9) << "far outside";
    }
}

// Indexing with the wrong number of subscripts, and asking for a dimension outside 1 to Rank, both
// raise 9.
TEST(CheckedArrayTest, WrongRankOrDimensionRaisesNine) {
    CheckedArray<int> one(0, 3);
    CheckedArray<int> two(0, 3, 0, 3);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"1-D with two indexes", [&] { one(0, 0); }},
        {"2-D with one index", [&] { two(0); }},
        {"LBound(2) of 1-D", [&] { one.LBound(2); }},
        {"UBound(0)", [&] { one.UBound(0); }},
        {"LBound(3) of 2-D", [&] { two.LBound(3); }},
        {"UBound(-1) of 2-D", [&] { two.UBound(-1); }},
    };
    for (const auto& [name, action] : cases) EXPECT_EQ(ErrorOf(action), 9) << name;
}

// Upper may equal lower or sit one below it (empty), but anything lower raises 9 in either
// dimension. ReDimPreserve also refuses to change the rank.
TEST(CheckedArrayTest, ReDimRefusesBoundsMoreThanOneApart) {
    CheckedArray<int> a(0, 2);
    a(1) = 5;
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"ReDim 5 To 3", [&] { a.ReDim(5, 3); }},
        {"ReDim Preserve 5 To 3", [&] { a.ReDimPreserve(5, 3); }},
        {"ReDim full range reversed", [&] { a.ReDim(kMax, kMin); }},
        {"second dimension", [&] { a.ReDim(0, 1, 2, 0); }},
        {"ReDim Preserve changing the rank", [&] { a.ReDimPreserve(0, 1, 0, 1); }},
    };
    for (const auto& [name, action] : cases) EXPECT_EQ(ErrorOf(action), 9) << name;
    // A refused ReDim leaves the array as it was.
    EXPECT_EQ(a.Rank(), 1);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_EQ(a(1), 5);
}

// With both dimensions spanning all of Long, the element count cannot be held; the call raises 7
// and the array stays undimensioned.
TEST(CheckedArrayTest, TooManyElementsRaiseOutOfMemory) {
    CheckedArray<double> a;
    EXPECT_EQ(ErrorOf([&] { a.ReDim(kMin, kMax, kMin, kMax); }), 7);
    EXPECT_FALSE(a.IsDimensioned());
}

// Each dimension checks its own bounds, so an index valid in one dimension but outside the other's
// range is refused.
TEST(CheckedArrayTest, TwoDimensionsHaveTheirOwnBounds) {
    CheckedArray<int> a(-1, 1, 2, 5);
    EXPECT_EQ(a.Rank(), 2);
    EXPECT_EQ(a.LBound(1), -1);
    EXPECT_EQ(a.UBound(1), 1);
    EXPECT_EQ(a.LBound(2), 2);
    EXPECT_EQ(a.UBound(2), 5);
    EXPECT_EQ(a.Count(), 12u);
    for (Long i = -1; i <= 1; ++i) {
        for (Long j = 2; j <= 5; ++j) a(i, j) = Mark(i, j);
    }
    for (Long i = -1; i <= 1; ++i) {
        for (Long j = 2; j <= 5; ++j) EXPECT_EQ(a(i, j), Mark(i, j)) << i << ',' << j;
    }
    const std::vector<std::pair<Long, Long>> outside = {{-2, 2}, {2, 2}, {0, 1}, {0, 6}, {2, 6}};
    for (const auto& index : outside) {
        EXPECT_EQ(ErrorOf([&] { a(index.first, index.second); }), 9)
            << index.first << ',' << index.second;
    }
    // The first index varies fastest, as the old runtime stored arrays.
    EXPECT_EQ(a.data()[0], Mark(-1, 2));
    EXPECT_EQ(a.data()[1], Mark(0, 2));
    EXPECT_EQ(a.data()[3], Mark(-1, 3));
}

// 1 To 0 empties the second dimension, so no (i, j) exists even with a valid first index, though
// UBound(2) still reports 0.
TEST(CheckedArrayTest, EmptySecondDimensionHoldsNothing) {
    CheckedArray<int> a(0, 3, 1, 0);
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_EQ(a.UBound(2), 0);
    EXPECT_EQ(ErrorOf([&] { a(0, 0); }), 9);
    EXPECT_EQ(ErrorOf([&] { a(0, 1); }), 9);
}

// ReDim discards the old contents even with identical bounds, and it may switch from one dimension
// to two.
TEST(CheckedArrayTest, ReDimGivesFreshElements) {
    CheckedArray<std::string> a(1, 3);
    a(2) = "kept?";
    a.ReDim(1, 3);
    EXPECT_EQ(a(2), "");
    a.ReDim(0, 1, 0, 1);  // ReDim may change the number of dimensions
    EXPECT_EQ(a.Rank(), 2);
    EXPECT_EQ(a(1, 1), "");
}

// The storage is reused when the new size fits; every element still starts
// fresh, whether the array shrinks, keeps its size or grows again.
TEST(CheckedArrayTest, ReDimWithinTheOldSizeStillGivesFreshElements) {
    CheckedArray<double> a(1, 100);
    for (double& value : a) value = 7.5;
    // Each pass refills with 7.5. Finding exactly upper zeros after ReDim shows that reused
    // storage was reset, and the index past upper is refused even where older storage reached
    // further.
    for (const Long upper : {100, 40, 1, 100, 250}) {
        a.ReDim(1, upper);
        EXPECT_EQ(a.UBound(), upper);
        EXPECT_EQ(std::count(a.begin(), a.end(), 0.0), upper) << "upper " << upper;
        EXPECT_EQ(ErrorOf([&] { (void)a(upper + 1); }), 9);
        for (double& value : a) value = 7.5;
    }
}

// Fills 1-D bounds with marks, preserves to new bounds, and checks that exactly
// the indexes inside both keep their mark.
TEST(CheckedArrayTest, ReDimPreserveKeepsElementsByIndexInOneDimension) {
    struct Case {
        Long lower, upper;
    };
    const Long oldLower = 0, oldUpper = 5;
    // Cases grow, shrink, move, empty and fully displace the bounds 0 To 5; only indexes inside
    // both the old and new ranges keep their mark.
    const std::vector<Case> cases = {{0, 8},   {0, 3},   {2, 3}, {-2, 2}, {-3, 10},
                                     {10, 12}, {-4, -1}, {3, 2}, {5, 5}};
    for (const Case& c : cases) {
        CheckedArray<int> a(oldLower, oldUpper);
        for (Long i = oldLower; i <= oldUpper; ++i) a(i) = Mark(i);
        a.ReDimPreserve(c.lower, c.upper);
        SCOPED_TRACE(testing::Message() << c.lower << " To " << c.upper);
        EXPECT_EQ(a.LBound(), c.lower);
        EXPECT_EQ(a.UBound(), c.upper);
        for (Long i = c.lower; i <= c.upper; ++i) {
            const bool kept = i >= oldLower && i <= oldUpper;
            EXPECT_EQ(a(i), kept ? Mark(i) : 0) << "index " << i;
        }
    }
}

TEST(CheckedArrayTest, ReDimPreserveKeepsElementsByIndexInTwoDimensions) {
    struct Case {
        Long lower1, upper1, lower2, upper2;
    };
    const Case old{0, 2, 0, 3};
    // An element survives only if both of its indexes lie inside both the old and the new bounds;
    // every other slot reads 0.
    const std::vector<Case> cases = {
        {0, 2, 0, 5},    // the last dimension grows (all the old runtime allowed)
        {0, 2, 0, 1},    // the last dimension shrinks
        {0, 4, 0, 3},    // the first dimension grows
        {0, 1, 0, 3},    // the first dimension shrinks
        {1, 4, -1, 2},   // both move
        {-2, -1, 0, 3},  // no common index
    };
    for (const Case& c : cases) {
        CheckedArray<int> a(old.lower1, old.upper1, old.lower2, old.upper2);
        for (Long i = old.lower1; i <= old.upper1; ++i) {
            for (Long j = old.lower2; j <= old.upper2; ++j) a(i, j) = Mark(i, j);
        }
        a.ReDimPreserve(c.lower1, c.upper1, c.lower2, c.upper2);
        SCOPED_TRACE(testing::Message() << '(' << c.lower1 << " To " << c.upper1 << ", " << c.lower2
                                        << " To " << c.upper2 << ')');
        EXPECT_EQ(a.UBound(1), c.upper1);
        EXPECT_EQ(a.UBound(2), c.upper2);
        for (Long i = c.lower1; i <= c.upper1; ++i) {
            for (Long j = c.lower2; j <= c.upper2; ++j) {
                const bool kept =
                    i >= old.lower1 && i <= old.upper1 && j >= old.lower2 && j <= old.upper2;
                EXPECT_EQ(a(i, j), kept ? Mark(i, j) : 0) << i << ',' << j;
            }
        }
    }
}

// Strings move to the slots with the same index intact, and the new slots start as empty strings.
TEST(CheckedArrayTest, ReDimPreserveMovesTextElements) {
    CheckedArray<std::string> a(-1, 1);
    a(-1) = "minus one";
    a(1) = std::string(100, 'x');
    a.ReDimPreserve(-1, 3);
    EXPECT_EQ(a(-1), "minus one");
    EXPECT_EQ(a(0), "");
    EXPECT_EQ(a(1), std::string(100, 'x'));
    EXPECT_EQ(a(3), "");
}

// With nothing to keep, ReDimPreserve on an undimensioned array dimensions it as ReDim would.
TEST(CheckedArrayTest, ReDimPreserveOfUndimensionedArrayDimensionsIt) {
    CheckedArray<int> a;
    a.ReDimPreserve(1, 4);
    EXPECT_EQ(a.Count(), 4u);
    EXPECT_EQ(a(4), 0);
}

// Erase drops both bounds and storage, so the array behaves again like a default one.
TEST(CheckedArrayTest, EraseLeavesItUndimensioned) {
    CheckedArray<int> a(0, 3, 0, 3);
    a.Erase();
    EXPECT_FALSE(a.IsDimensioned());
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_EQ(ErrorOf([&] { a(0, 0); }), 9);
    EXPECT_EQ(ErrorOf([&] { a.UBound(); }), 9);
}

// A copy owns its own elements, so writing to the original does not reach it. A moved-from array
// is left undimensioned and raises 9 on access.
TEST(CheckedArrayTest, CopiesAreIndependentAndMovesEmptyTheSource) {
    CheckedArray<int> a(1, 3);
    a(1) = 7;
    CheckedArray<int> copy = a;
    a(1) = 8;
    EXPECT_EQ(copy(1), 7);
    EXPECT_NE(copy, a);
    CheckedArray<int> moved = std::move(a);
    EXPECT_EQ(moved(1), 8);
    EXPECT_FALSE(a.IsDimensioned());  // NOLINT(bugprone-use-after-move): defined state
    EXPECT_EQ(ErrorOf([&] { a(1); }), 9);
}

// begin and end walk the storage in index order, and the const overloads do too; the sum -1 + 0 +
// 1 + 2 gives 2.
TEST(CheckedArrayTest, IteratesOverElementsInIndexOrder) {
    CheckedArray<int> a(-1, 2);
    for (Long i = -1; i <= 2; ++i) a(i) = i;
    std::vector<int> seen(a.begin(), a.end());
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 1, 2}));
    const CheckedArray<int>& view = a;
    EXPECT_EQ(std::accumulate(view.begin(), view.end(), 0), 2);
}

}  // namespace
}  // namespace platform
