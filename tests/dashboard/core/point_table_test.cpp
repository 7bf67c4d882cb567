/*
 * Checks PointTable, which takes over the rows of a tallyscope::ReadDataAndLabels and gives cells
 * back through Item, Number, Label and IsEmpty. Reads outside the table, or of the wrong kind of
 * row, raise runtime error 9. MakePointTable lets tables whose labels match share them with a
 * dial's existing table, and the table's size per point is bounded.
 */
#include "dashboard/core/point_table.h"

#include <gtest/gtest.h>

#include "support/runtime_errors.h"

namespace dashboard {
namespace {

using platform::Long;
using tallyscope::ReadDataAndLabels;

// Three points mixing every kind of cell: a negative value, an empty label, and upper, centre and
// lower limits each missing at a different point.
ReadDataAndLabels ThreePoints() {
    ReadDataAndLabels data;
    data.Resize(3);
    data.Data = {55, 1.25, -3};
    data.DataIn = {-1, 0, -1};
    data.Symbols = {0, 12, -5};
    data.Labels = {"Jan", "", "Mar"};
    data.FullDateLabels = {"Jan", "", "Mar"};
    data.UCL = {60.5f, std::nullopt, 61.0f};
    data.Centre = {50.0f, 50.0f, std::nullopt};
    data.LCL = {std::nullopt, 0.0f, 40.0f};
    return data;
}

// Every cell reads back as the reader gave it, through the mixed view too.
TEST(PointTable, KeepsEveryCellOfTheReader) {
    // With fullDatesDiffer the full-date labels no longer match Labels, and one of them is empty,
    // so the table cannot serve both rows from one column.
    for (const bool fullDatesDiffer : {false, true}) {
        ReadDataAndLabels data = ThreePoints();
        if (fullDatesDiffer) data.FullDateLabels = {"01/01/2026", "x", ""};
        const PointTable table(data);
        ASSERT_EQ(table.Count(), 3);
        for (Long row = 0; row < tallyscope::kReadDataRowCount; ++row) {
            for (Long point = 0; point < 3; ++point) {
                EXPECT_EQ(table.Item(row, point), data.Item(row, point))
                    << "row " << row << " point " << point;
            }
        }
        EXPECT_EQ(table.Label(tallyscope::RDAI_FullDateLabels, 0), data.FullDateLabels[0]);
    }
}

// A limit given as std::nullopt reads as empty. A present limit reads back through Number exactly:
// 60.5 is held as a float and widened without loss.
TEST(PointTable, AnEmptyLimitIsNoLimit) {
    const PointTable table(ThreePoints());
    EXPECT_TRUE(table.IsEmpty(tallyscope::RDAI_UCL, 1));
    EXPECT_FALSE(table.IsEmpty(tallyscope::RDAI_UCL, 0));
    EXPECT_TRUE(table.IsEmpty(tallyscope::RDAI_LCL, 0));
    EXPECT_FALSE(table.IsEmpty(tallyscope::RDAI_Data, 0));
    EXPECT_EQ(table.Number(tallyscope::RDAI_UCL, 0), 60.5);
    EXPECT_EQ(table.Number(tallyscope::RDAI_Symbols, 2), -5);
}

// Column 3 is one past the last point and -1 is before the first; row 8 is not a valid row. Number
// on a label row and Label on a number row also raise 9.
TEST(PointTable, CellsOutsideTheTableRaiseError9) {
    const PointTable table(ThreePoints());
    EXPECT_EQ(test_support::ErrorOf([&] { (void)table.Item(0, 3); }), 9);
    EXPECT_EQ(test_support::ErrorOf([&] { (void)table.Item(0, -1); }), 9);
    EXPECT_EQ(test_support::ErrorOf([&] { (void)table.Item(8, 0); }), 9);
    EXPECT_EQ(test_support::ErrorOf([&] { (void)table.Number(tallyscope::RDAI_Labels, 0); }), 9);
    EXPECT_EQ(test_support::ErrorOf([&] { (void)table.Label(tallyscope::RDAI_Data, 0); }), 9);
}

// Dials over one chart file hold its labels once; a table whose labels
// differ anywhere (a label, or a full-date label) keeps its own.
TEST(PointTable, TablesWithTheSameLabelsShareThem) {
    const ReadDataAndLabels data = ThreePoints();
    ReadDataAndLabels otherLabel = data;
    otherLabel.Labels[2] = "Apr";
    otherLabel.FullDateLabels[2] = "Apr";
    ReadDataAndLabels otherFullDate = data;
    otherFullDate.FullDateLabels[0] = "01/01/2026";
    ReadDataAndLabels otherValues = data;
    otherValues.Data = {1, 2, 3};
    // Only slot 1 of the four holds a table, so MakePointTable has to look past empty slots to
    // find one to share with.
    std::vector<std::shared_ptr<const PointTable>> dials(4);
    dials[1] = MakePointTable(data, 0, dials);
    struct Case {
        const ReadDataAndLabels* read;
        bool shared;
    };
    // Different values still share labels, because only the labels decide sharing; each table must
    // still read back its own values.
    for (const Case& c : {Case{&data, true}, Case{&otherValues, true}, Case{&otherLabel, false},
                          Case{&otherFullDate, false}}) {
        const auto table = MakePointTable(*c.read, 0, dials);
        EXPECT_EQ(c.shared, table->Labels() == dials[1]->Labels());
        for (Long row = 0; row < tallyscope::kReadDataRowCount; ++row) {
            for (Long point = 0; point < 3; ++point) {
                EXPECT_EQ(table->Item(row, point), c.read->Item(row, point));
            }
        }
    }
}

// A u chart plots a point without a divisor at the 1E10 marker: that point
// has no rate. Another chart type's 1E10 is a value like any other.
TEST(PointTable, AUChartsMarkerIsNoRate) {
    // The same 1E10 value at point 1 means no rate only for the type -5 case; the types -1 and -4
    // treat it as a value. In every case Number still returns the marker itself.
    ReadDataAndLabels data = ThreePoints();
    data.Data = {1.5, 1e10, 2};
    for (const auto& [type, expected] :
         {std::pair{platform::Integer{-5}, true}, std::pair{platform::Integer{-1}, false},
          std::pair{platform::Integer{-4}, false}}) {
        const PointTable table(data, type);
        EXPECT_FALSE(table.HasNoRate(0));
        EXPECT_EQ(expected, table.HasNoRate(1)) << type;
        EXPECT_EQ(table.Number(tallyscope::RDAI_Data, 1), 1e10);  // the marker stays
        EXPECT_FALSE(table.IsEmpty(tallyscope::RDAI_UCL, 0));
        EXPECT_TRUE(table.IsEmpty(tallyscope::RDAI_UCL, 1));
    }
}

// 10000 points, each with its own label and full-date label, must take fewer than 40 bytes per
// point in all.
TEST(PointTable, TakesFewBytesPerPoint) {
    ReadDataAndLabels data;
    constexpr Long kPoints = 10000;
    data.Resize(kPoints);
    for (Long p = 0; p < kPoints; ++p) {
        data.Labels[static_cast<std::size_t>(p)] = std::to_string(p + 1);
        data.FullDateLabels[static_cast<std::size_t>(p)] = std::to_string(p + 1);
    }
    EXPECT_LT(PointTable(data).BytesUsed(), static_cast<std::size_t>(40 * kPoints));
}

}  // namespace
}  // namespace dashboard
