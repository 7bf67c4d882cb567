// Reference lines and tolerance pairs at a point, and the point data of a
// dial, on the working chart of a read chart file.
#include "tallyscope/service/reference_targets.h"

#include <gtest/gtest.h>

#include "reader_test_fixture.h"
#include "support/runtime_errors.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/read_data_and_labels.h"

namespace tallyscope::dial_tests {
namespace {

using platform::Flag;
using platform::Integer;
using platform::Single;
using test_support::ErrorOf;

class ReferenceTargetsTest : public ReaderTest {
  protected:
    void SetUp() override {
        ReaderTest::SetUp();
        ChartSpec spec;
        for (int p = 0; p < 10; ++p) spec.values.push_back(10 + p % 2);
        spec.referenceLines = {
            {0, "Ramp", {{true, 0, 8, 1, 4}, {true, 20, 20, 2, 5}, {true, 3, 9, 3, -1}}},
            {1, "Range", {{true, 2, 2, 4, -1}}}};
        Integer state = 0;
        Flag error = kFalse;
        Reader().ReadMaxGtypeFromKVFile(WriteChart("lines.kvf", spec), state, error);
        ASSERT_EQ(error, kFalse);
    }
};

TEST_F(ReferenceTargetsTest, ValueOfALineAtAPoint) {
    struct Case {
        Integer line, graph, point;
        bool found;
        Single value;
    };
    const Case cases[] = {
        {1, 0, 0, true, 0},  {1, 0, 2, true, 4}, {1, 0, 4, true, 8},  // 0 to 8 over points 0 to 4
        {1, 0, 5, true, 20},                                          // level segment 2
        {1, 0, 6, true, 3},  {1, 0, 9, true, 9},                      // 3 to 9 over points 6 to 9
        {1, 1, 2, false, 0}, {2, 1, 7, true, 2}, {2, 0, 7, false, 0}, {3, 0, 1, false, 0},
    };
    for (const Case& t : cases) {
        Flag found = kTrue;
        // Seeded with -1 so that a not-found call must leave the value untouched.
        Single value = -1;
        GetRefLineValueAtPoint(t.line, t.graph, t.point, found, value);
        EXPECT_EQ(found, t.found ? kTrue : kFalse) << t.line << " " << t.point;
        EXPECT_EQ(value, t.found ? t.value : -1) << t.line << " " << t.point;
    }
}

TEST_F(ReferenceTargetsTest, SlopedSegmentOfOnePointGivesItsStartValue) {
    // Segment 2 of line 1 starts and ends at point 5: no slope to follow.
    Chart().sngRefLineValueAtEndOfSegment(1, 2) = 30;
    Flag found = kFalse;
    Single value = 0;
    EXPECT_EQ(ErrorOf([&] { GetRefLineValueAtPoint(1, 0, 5, found, value); }), 0);
    EXPECT_EQ(found, kTrue);
    EXPECT_EQ(value, 20.0f);
}

TEST_F(ReferenceTargetsTest, SpansOfSegmentsAndTolerancePairs) {
    EXPECT_EQ(IsRefLineSegmentInRange(1, 1, 4, 4), kTrue);
    EXPECT_EQ(IsRefLineSegmentInRange(1, 1, 5, 9), kFalse);
    EXPECT_EQ(IsRefLineSegmentInRange(1, 3, 9, 12), kTrue);
    EXPECT_EQ(IsRefLineSegmentInRange(1, 2, 0, 4), kFalse);
    // A line index of 5 raises error 9 instead of answering.
    EXPECT_EQ(ErrorOf([] { IsRefLineSegmentInRange(5, 1, 0, 0); }), 9);
    // Pair 1 lasts until point 3, while pair 2 has -1. At point 3 only pair 1 is in range, and at
    // point 9 pair 2 is.
    Chart().intTolUntilHaxL(1) = 3;
    Chart().intTolUntilHaxL(2) = -1;
    EXPECT_EQ(IsTolerancePairInRange(1, 3, 3), kTrue);
    EXPECT_EQ(IsTolerancePairInRange(2, 3, 3), kFalse);
    EXPECT_EQ(IsTolerancePairInRange(2, 9, 9), kTrue);
    // Pair indices 11 and 0 both raise error 9.
    EXPECT_EQ(ErrorOf([] { IsTolerancePairInRange(11, 0, 0); }), 9);
    EXPECT_EQ(ErrorOf([] { IsTolerancePairInRange(0, 0, 0); }), 9);
}

TEST_F(ReferenceTargetsTest, ValueTextOnlyForLevelSegments) {
    // Only a segment whose start and end are equal gives "name=value" text with one decimal. The
    // sloped segment 1 gives nothing, and so does segment 2 once marked unused.
    EXPECT_EQ(FormatValueWithEquals(1, 2), "Ramp=20.0");
    EXPECT_EQ(FormatValueWithEquals(1, 1), "");
    Chart().blnSegmentUsed(1, 2) = kFalse;
    EXPECT_EQ(FormatValueWithEquals(1, 2), "");
}

TEST_F(ReferenceTargetsTest, TargetsFillTheLastEmptyElementFirst) {
    std::vector<std::string> targets{""};
    // The empty first element is filled before any new element is pushed.
    AppendTarget(targets, "a");
    AppendTarget(targets, "b");
    EXPECT_EQ(targets, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TargetText(1.5f, 255, "UppTol"), "1.5\t255\tUppTol");
}

TEST_F(ReferenceTargetsTest, PointDataFromAPointBeyondTheChartLeavesTheArray) {
    std::optional<ReadDataAndLabels> data;
    // Starting at point 10 of a 10-point chart builds nothing. Starting at point 8 gives points 8
    // and 9: the value 11 from 10 + 9 % 2, and the label "9".
    BuildReadDataAndLabels(data, 0, 10, -1);
    EXPECT_FALSE(data);
    BuildReadDataAndLabels(data, 0, 8, -1);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Count(), 2);
    EXPECT_EQ(data->Data[1], 11.0);
    EXPECT_EQ(data->Labels[0], "9");
}

}  // namespace
}  // namespace tallyscope::dial_tests
