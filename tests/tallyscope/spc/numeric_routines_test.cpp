// The Shell sort behind every median, the median of a sorted list and the
// real standard deviation of a split.
#include "tallyscope/spc/numeric_routines.h"

#include <gtest/gtest.h>

#include <vector>

#include "spc_test_support.h"
#include "support/runtime_errors.h"

namespace tallyscope::spc_tests {
namespace {

using test_support::ErrorOf;

// Builds a CheckedArray indexed from 1 to the count, the base Shellsort sorts from. Element i + 1
// holds values[i].
CheckedArray<Single> ListFrom1(const std::vector<Single>& values) {
    CheckedArray<Single> list(1, static_cast<Long>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) list(static_cast<Long>(i + 1)) = values[i];
    return list;
}

// Copies the elements in index order, so a list based at 0 shows its element 0 first.
std::vector<Single> Elements(const CheckedArray<Single>& list) {
    return {list.begin(), list.end()};
}

class ShellsortTest : public SpcTest {};

// Only indices 1 to count are sorted. A count of 0 or 1 leaves the list as it was, and duplicates
// and negative values sort normally.
TEST_F(ShellsortTest, SortsTheFirstCountElementsOnly) {
    struct Case {
        std::vector<Single> values;
        Integer count;
        std::vector<Single> sorted;
    };
    const Case cases[] = {
        {{5, 3, 9, 1}, 4, {1, 3, 5, 9}},
        {{5, 3, 9, 1}, 3, {3, 5, 9, 1}},  // element 4 untouched
        {{5, 3, 9, 1}, 1, {5, 3, 9, 1}},
        {{5, 3, 9, 1}, 0, {5, 3, 9, 1}},
        {{2, 2, 1, 2, 1}, 5, {1, 1, 2, 2, 2}},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}, 11, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& t : cases) {
        CheckedArray<Single> list = ListFrom1(t.values);
        Shellsort(list, t.count);
        EXPECT_EQ(Elements(list), t.sorted);
    }
    // A list based at 1 raises no message.
    EXPECT_TRUE(Messages().Messages().empty());
}

// For a list based at 0, the message is shown and then indices 1 to 3 are sorted to 2, 3, 4.
// Element 0 keeps its 7.
TEST_F(ShellsortTest, AListNotFromOneIsSortedFromOneAfterAMessage) {
    CheckedArray<Single> list(0, 3);
    list(0) = 7;
    list(1) = 4;
    list(2) = 2;
    list(3) = 3;
    Shellsort(list, 3);
    EXPECT_EQ(Elements(list), (std::vector<Single>{7, 2, 3, 4}));
    ASSERT_EQ(Messages().Messages().size(), 1u);
    EXPECT_EQ(Messages().Messages()[0].prompt,
              "Please contact VALDE (quoting Shellsort<>1). Results may be inaccurate.");
    EXPECT_EQ(Messages().Messages()[0].buttons, platform::message_box::kExclamation);

    // A list based at 2 raises runtime error 9 instead of giving a message.
    CheckedArray<Single> fromTwo(2, 4);
    EXPECT_EQ(ErrorOf([&] { Shellsort(fromTwo, 3); }), 9);
}

// A count of 3 takes element 2. A count of 4 takes (3 + 4) / 2. A count of 0 raises error 9.
TEST(MedianTest, MiddleOrMeanOfTheTwoMiddle) {
    const CheckedArray<Single> list = ListFrom1({1, 3, 4, 10});
    EXPECT_EQ(MedianOfSorted(list, 3), 3);
    EXPECT_EQ(MedianOfSorted(list, 4), 3.5);
    EXPECT_EQ(MedianOfSorted(list, 1), 1);
    EXPECT_EQ(ErrorOf([&] { MedianOfSorted(list, 0); }), 9);
}

class RealStandardDeviationTest : public SpcTest {};

// The usable values 2, 4 and 6 lie −2, 0 and 2 from the centre 4. So √(8 / (3 − 1)) = 2, with the
// gap and the left-out 100 ignored.
TEST_F(RealStandardDeviationTest, SampleDeviationAboutTheSplitCentre) {
    ValuesChart(chart_type::kIndividuals, {2, LeftOut(100), 4, Gap(), 6});
    C().mx(1) = 4;
    EXPECT_EQ(GetRealStandardDeviation(1), 2);
}

// One usable value gives its distance from the centre (3), not its square.
TEST_F(RealStandardDeviationTest, OneValueGivesItsDistanceFromTheCentre) {
    ValuesChart(chart_type::kIndividuals, {7, LeftOut(1)});
    C().mx(1) = 4;
    EXPECT_EQ(GetRealStandardDeviation(1), 3);
    // A centre above the value gives |7 − 9| = 2, an absolute distance.
    C().mx(1) = 9;
    EXPECT_EQ(GetRealStandardDeviation(1), 2);
}

// Both points are unusable, so the result is 0 rather than an error.
TEST_F(RealStandardDeviationTest, NoUsableValueGivesZero) {
    ValuesChart(chart_type::kIndividuals, {Gap(), LeftOut(5)});
    C().mx(1) = 4;
    EXPECT_EQ(GetRealStandardDeviation(1), 0);
}

// Split 1 gives √((1 + 1) / 1) about centre 2, and split 2 gives √((25 + 25) / 1) about 15. Split
// numbers 0 and 51 raise error 9.
TEST_F(RealStandardDeviationTest, SplitsAreSeparateAndOutsideOneTo50IsAnError) {
    ValuesChart(chart_type::kIndividuals, {1, 3, 10, 20});
    SetSplitStarts({2});
    C().mx(1) = 2;
    C().mx(2) = 15;
    EXPECT_TRUE(NearRelative(GetRealStandardDeviation(1), 1.41421356));
    EXPECT_TRUE(NearRelative(GetRealStandardDeviation(2), 7.07106781));
    EXPECT_EQ(ErrorOf([] { GetRealStandardDeviation(0); }), 9);
    EXPECT_EQ(ErrorOf([] { GetRealStandardDeviation(51); }), 9);
}

}  // namespace
}  // namespace tallyscope::spc_tests
