// The dial's own behaviour: indicator symbol sizes from the width, the
// indicator array, and the hit test of the dial's name.
#include "gaugery/model/dial.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/errors.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

using test_support::ErrorOf;
// The platform's overflow error number, which a width whose symbol sizes do not fit raises.
constexpr Long kOverflow = platform::error_number::kOverflow;
constexpr Long kSubscript = platform::error_number::kSubscriptOutOfRange;
// The cast turns the unsigned literal into the negative Long that the raised error reports; the
// invalid-index test below checks the same value as -2147220498.
constexpr Long kInvalidIndex = static_cast<Long>(0x800403EEu);

// Groups the three symbol sizes so that one EXPECT_EQ compares them all; the defaulted == compares
// them member by member.
struct SymbolSizes {
    Integer width;
    Integer size;
    Integer height;
    bool operator==(const SymbolSizes&) const = default;
};

// Reads the sizes back in the field order of SymbolSizes: width, size, height.
SymbolSizes SizesOf(const clsDial& dial) {
    return {dial.IndicatorSymbolWidth(), dial.IndicatorSymbolSize(), dial.IndicatorSymbolHeight()};
}

// One row of the width table: the width that is let, the indicator count set before it, and the
// odd value expected for the symbol width and size.
struct WidthCase {
    Long width;
    Integer indicators;
    Integer odd;  // width and size; the height is one more
};

// Tracing two rows: 1440 / (1.5 x 8) = 120, which is even, so 119; 90 / 12 = 7.5 rounds to the
// even 8, which then loses 1 and gives 7.
TEST(DialWidth, DerivesOddSymbolSizesRoundingHalvesToEven) {
    // a = width / (1.5 x indicators) to the nearest whole number, halves to
    // even; an even a loses 1.
    const std::vector<WidthCase> cases{
        {1500, 8, 125},      // 125, odd already
        {1440, 8, 119},      // 120
        {300, 8, 25},        // 25
        {0, 8, -1},          // 0 is even
        {90, 8, 7},          // 7.5 -> 8
        {78, 8, 5},          // 6.5 -> 6
        {-48, 8, -5},        // -4
        {150, 1, 99},        // 100
        {-45, 10, -3},       // -3
        {393198, 8, 32765},  // 32766.5 -> 32766
    };
    // Each row gets a fresh dial, so no sizes carry over from the row before.
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.width);
        clsDial dial;
        // The count is set before the width because the sizes are worked out only when the width
        // is let, as the count test below shows.
        dial.SetIndicatorCount(c.indicators);
        dial.SetWidth(c.width);
        EXPECT_EQ(dial.Width(), c.width);
        // c.odd + 1 is promoted to int, so it is cast back to Integer to build the expected
        // SymbolSizes.
        EXPECT_EQ(SizesOf(dial), (SymbolSizes{c.odd, c.odd, static_cast<Integer>(c.odd + 1)}));
    }
}

// The width is stored before the sizes are worked out, so a failing width stays in place. The
// sizes are stored one at a time, so an overflow keeps every size not yet reached.
TEST(DialWidth, SizesThatDoNotFitSixteenBitsOverflowAfterTheWidthIsStored) {
    struct Case {
        Long width;
        SymbolSizes after;
    };
    // 300 / (1.5 x 8) = 25, which is already odd.
    const SymbolSizes before{25, 25, 26};  // from a width of 300
    const std::vector<Case> cases{
        {1000000, before},             // 83333.3: the quotient does not fit
        {-393216, before},             // -32768 is even; -32769 does not fit
        {393204, {32767, 32767, 26}},  // 32767 fits, the height 32768 does not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        clsDial dial;
        dial.SetWidth(300);
        // ErrorOf runs the call and gives back the number of the error it raised.
        EXPECT_EQ(ErrorOf([&] { dial.SetWidth(c.width); }), kOverflow);
        // The width is kept even though the call failed.
        EXPECT_EQ(dial.Width(), c.width);
        // In the last row the width and size 393204 / 12 = 32767 are stored, and only the height
        // 32768 overflows, so the height keeps its old 26.
        EXPECT_EQ(SizesOf(dial), c.after);
    }
}

// Setting the count does not recompute the sizes; only the next width let uses the new count.
TEST(DialWidth, ChangingTheIndicatorCountKeepsTheSizesUntilTheNextWidth) {
    clsDial dial;
    dial.SetWidth(1500);
    // The sizes are still the ones from 1500 / (1.5 x 8) = 125.
    dial.SetIndicatorCount(4);
    EXPECT_EQ(SizesOf(dial), (SymbolSizes{125, 125, 126}));
    dial.SetWidth(1500);  // 1500 / 6 = 250
    EXPECT_EQ(SizesOf(dial), (SymbolSizes{249, 249, 250}));
}

// Indexes run from 1 to the count, and a new dial starts with 8 indicators whose values are 0.
TEST(DialIndicators, ANewDialHasEightDistinctIndicators) {
    clsDial dial;
    EXPECT_EQ(dial.IndicatorCount(), 8);
    std::set<clsIndicator*> distinct;
    for (Long i = 1; i <= 8; ++i) {
        const auto indicator = dial.Indicator(i);
        ASSERT_NE(indicator, nullptr);
        EXPECT_EQ(indicator->Value(), 0);
        EXPECT_EQ(dial.Indicator(i), indicator);  // the dial's own object each time
        distinct.insert(indicator.get());
    }
    // Eight different raw pointers in the set show that each index has its own object.
    EXPECT_EQ(distinct.size(), 8u);
}

// Both the get and the let check the index against 1 through the count before doing anything else.
TEST(DialIndicators, InvalidIndexesFailWith1006) {
    clsDial dial;
    const auto other = std::make_shared<clsIndicator>();
    // 0 and -1 lie below the first index, 9 is one past the count of 8, and 32768 is far past it.
    for (const Long index : {0, 9, -1, 32768}) {
        SCOPED_TRACE(index);
        // RaisedError gives back the raised error object, or nothing, so ASSERT_TRUE stops before
        // an error that was never raised is read.
        const auto error = test_support::RaisedError([&] { dial.Indicator(index); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), kInvalidIndex);
        EXPECT_EQ(error->Number(), -2147220498);
        EXPECT_EQ(error->Source(), "Gaugery");
        EXPECT_EQ(error->Description(), "Invalid Index");
        // The let fails on the index even when it is given a valid object.
        EXPECT_EQ(ErrorOf([&] { dial.SetIndicator(index, other); }), kInvalidIndex);
    }
}

// The get hands back the dial's own object, so a change made through it is seen by the next get.
TEST(DialIndicators, TheHostChangesTheDialsIndicatorThroughTheGet) {
    clsDial dial;
    dial.Indicator(3)->SetValue(-2);
    EXPECT_EQ(dial.Indicator(3)->Value(), -2);
}

// The let copies the given indicator's value and colours into the object the dial already holds.
// It does not replace that object, so earlier gets still see the new values.
TEST(DialIndicators, LettingAnIndicatorCopiesItIntoTheDialsOwn) {
    clsDial dial;
    const auto own = dial.Indicator(2);
    clsIndicator given;
    given.SetValue(11);
    given.SetPositiveShiftColour(1);
    given.SetNegativeShiftColour(2);
    dial.SetIndicator(2, std::make_shared<clsIndicator>(given));
    EXPECT_EQ(dial.Indicator(2), own);
    EXPECT_EQ(own->Value(), 11);
    EXPECT_EQ(own->PositiveShiftColour(), 1);
    EXPECT_EQ(own->NegativeShiftColour(), 2);
    // A null indicator raises 91, which the errors test reports as an unset object variable.
    EXPECT_EQ(ErrorOf([&] { dial.SetIndicator(2, nullptr); }), 91);
}

// Growing the array adds new indicators after the old ones, and shrinking it drops the indicators
// at the end; those kept stay the same objects.
TEST(DialIndicators, CountResizesKeepingTheFirstOnes) {
    clsDial dial;
    std::vector<std::shared_ptr<clsIndicator>> first;
    for (Long i = 1; i <= 8; ++i) first.push_back(dial.Indicator(i));

    dial.SetIndicatorCount(10);
    EXPECT_EQ(dial.IndicatorCount(), 10);
    for (Long i = 1; i <= 8; ++i) EXPECT_EQ(dial.Indicator(i), first[i - 1]);
    EXPECT_EQ(dial.Indicator(9)->Value(), 0);
    // Indicators added by a resize start with value 0 and a positive shift colour of 65280.
    EXPECT_EQ(dial.Indicator(10)->PositiveShiftColour(), 65280);
    EXPECT_NE(dial.Indicator(9), dial.Indicator(10));

    // Shrinking to 3 keeps the first three objects and drops the rest, so index 4 becomes invalid.
    dial.SetIndicatorCount(3);
    EXPECT_EQ(dial.IndicatorCount(), 3);
    EXPECT_EQ(dial.Indicator(3), first[2]);
    EXPECT_EQ(ErrorOf([&] { dial.Indicator(4); }), kInvalidIndex);
}

// Counts below 1 raise subscript-out-of-range (9) before the array is touched, so the count stays
// 8 and the first indicator stays the same object.
TEST(DialIndicators, ACountBelowOneFailsWithNineAndKeepsThem) {
    clsDial dial;
    const auto first = dial.Indicator(1);
    for (const Integer count : {0, -1}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(ErrorOf([&] { dial.SetIndicatorCount(count); }), kSubscript);
        EXPECT_EQ(dial.IndicatorCount(), 8);
        EXPECT_EQ(dial.Indicator(1), first);
    }
}

// A dial whose short description box runs from (100, 50) to (160, 70).
std::unique_ptr<clsDial> DialWithNameBox() {
    auto dial = std::make_unique<clsDial>();
    dial->SetShortDescriptionX(100);
    dial->SetShortDescriptionY(50);
    dial->SetShortDescriptionWidth(60);
    dial->SetShortDescriptionHeight(20);
    return dial;
}

struct HitCase {
    Long x;
    Long y;
    bool hit;
};

// Each point is traced as "x, y", so a failing expectation names the point that failed.
void ExpectHits(const clsDial& dial, const std::vector<HitCase>& cases) {
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(dial.IsPointWithinDialName(c.x, c.y), c.hit);
    }
}

// The box runs from X to X + width and from Y to Y + height, with both ends counted, so (160, 70)
// hits and 161 or 71 misses.
TEST(DialNameHitTest, WithoutARegionTheWholeBoxCountsEdgesIncluded) {
    ExpectHits(*DialWithNameBox(), {
                                       {100, 50, true},
                                       {160, 70, true},  // the far corner
                                       {160, 60, true},  // X = left + width
                                       {130, 60, true},
                                       {99, 60, false},
                                       {161, 60, false},
                                       {130, 49, false},
                                       {130, 71, false},
                                   });
}

// Once the region has lines, only rows from 1 up are tested, each as a rectangle of left, top,
// right and bottom with its edges counted; the box itself no longer decides.
TEST(DialNameHitTest, WithARegionOnlyItsLinesFromRowOneCount) {
    const auto owned = DialWithNameBox();
    clsDial& dial = *owned;
    // ReDim(0, 2) gives rows 0, 1 and 2.
    dial.vTextRegion.ReDim(0, 2);
    dial.vTextRegion(0) = {100, 50, 160, 70, "whole name"};  // row 0 takes no part
    dial.vTextRegion(1) = {110, 50, 150, 60, "first"};
    dial.vTextRegion(2) = {120, 60.5, 140, 70, "second"};
    ExpectHits(dial, {
                         {110, 50, true},   // corner of line 1
                         {150, 60, true},   // far corner of line 1
                         {130, 65, true},   // inside line 2
                         {140, 70, true},   // far corner of line 2
                         {100, 50, false},  // in the box, in no line
                         {115, 65, false},  // left of line 2
                         {155, 55, false},  // right of line 1
                         {170, 55, false},  // outside the box
                     });
}

// With row 0 alone there are no lines from row 1 up, so no point hits, not even the middle of the
// box.
TEST(DialNameHitTest, ARegionOfTheWholeNameOnlyHitsNothing) {
    const auto owned = DialWithNameBox();
    clsDial& dial = *owned;
    dial.vTextRegion.ReDim(0, 0);
    dial.vTextRegion(0) = {100, 50, 160, 70, "name"};
    EXPECT_FALSE(dial.IsPointWithinDialName(130, 60));
    dial.vTextRegion.Erase();  // empty again: the box alone decides
    EXPECT_TRUE(dial.IsPointWithinDialName(130, 60));
}

}  // namespace
}  // namespace gaugery
