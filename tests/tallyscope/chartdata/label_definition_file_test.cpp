// Automatic labels of a chart file through its whole life here: read, made
// from the definition, moved along, and the definition with its omission list
// written back as the charting program writes it and read again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart_file_test_support.h"
#include "tallyscope/chartdata/date_labels.h"
#include "tallyscope/chartdata/move_chart_along.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope::chart_tests {
namespace {

using Strings = std::vector<std::string>;
constexpr int kPoints = 60;

// The rows of an " omissions " section as the charting program writes a list:
// one row (n mod 512, n \ 512) for each pair up to the list's end; the reader
// stops at a row without extra steps, so a list whose last pair has some, or
// an empty list, ends with the row 0,0.
Strings OmissionRows(const std::string& omissions) {
    Strings rows;
    Long last = 0;
    for (std::size_t at = 0; at + 1 < omissions.size(); at += 2) {
        const Long n = 256 * static_cast<unsigned char>(omissions[at]) +
                       static_cast<unsigned char>(omissions[at + 1]);
        if (n == 0) break;
        rows.push_back(std::to_string(n % 512) + "," + std::to_string(n / 512));
        last = n;
    }
    if (rows.empty() || last / 512 != 0) rows.push_back("0,0");
    return rows;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A 60-point chart with the label definition (kind 0) and omission rows.
std::string ChartWithLabelDefinition(const Strings& definition, const Strings& rows) {
    std::string texts;
    for (std::size_t k = 0; k < 10; ++k) {
        texts += (k == 0 ? "" : ",") + Quoted(k < definition.size() ? definition[k] : "");
    }
    std::string sections = Lines({"0,0", texts, "omissions"});
    for (const std::string& row : rows) sections += row + "\r\n";
    return ChartOfPoints(kPoints, " haxl omissions ", sections);
}

class LabelDefinitionFileTest : public ChartFileTest {
  protected:
    Strings Labels() {
        Strings labels;
        for (Long p = 0; p < kPoints; ++p) labels.push_back(C().HAxL(p));
        return labels;
    }
    // The labels the definition makes for every point now.
    Strings MadeLabels() {
        MakeDateLabels(0, kFalse);
        return Labels();
    }
    Strings Definition() {
        Strings texts;
        for (Long k = 1; k <= 10; ++k) texts.push_back(C().HAxlD(k));
        return texts;
    }
};

using LabelOf = std::function<std::string(Long)>;

// Numbers 1, 2, 3 and from point 3 on two more: 1 2 3 6 7 8 ...
std::string NumbersWithTwoLeftOutAtPoint3(Long q) { return std::to_string(q < 3 ? q + 1 : q + 3); }
// The cycle 1 2 3 1 2 3 ...
std::string CycleOfThree(Long q) { return std::to_string(1 + q % 3); }

struct LifeCase {
    const char* what;
    Strings definition;
    Strings rows;
    std::vector<Long> moves;
    LabelOf label;            // the label of point q before any move
    Strings rowsWrittenBack;  // after the moves
};

// After every move the chart's labels are the old labels from the points
// moved past on: the moved points keep theirs and the freed tail is made
// from the moved definition. Written back and read again, the definition and
// the list give the same labels, and the list's rows are the ones it holds.
TEST_F(LabelDefinitionFileTest, LabelsStayRightThroughReadingMovingAndWritingBack) {
    const std::vector<LifeCase> cases = {
        {"read", {"1", "1"}, {"3,2", "7,0"}, {}, NumbersWithTwoLeftOutAtPoint3, {"3,2", "7,0"}},
        {"moved by 2",
         {"1", "1"},
         {"3,2", "7,0"},
         {2},
         NumbersWithTwoLeftOutAtPoint3,
         {"1,2", "5,0"}},
        {"moved by 4", {"1", "1"}, {"3,2", "7,0"}, {4}, NumbersWithTwoLeftOutAtPoint3, {"3,0"}},
        {"moved by 7", {"1", "1"}, {"3,2", "7,0"}, {7}, NumbersWithTwoLeftOutAtPoint3, {"0,0"}},
        {"moved by 40", {"1", "1"}, {"3,2", "7,0"}, {40}, NumbersWithTwoLeftOutAtPoint3, {"0,0"}},
        {"a last row with extra steps",
         {"1", "1"},
         {"40,1", "0,0"},
         {35},
         [](Long q) { return std::to_string(q < 40 ? q + 1 : q + 2); },
         {"5,1", "0,0"}},
        {"a cycle moved by 4 and by 5",
         {"1", "1", "modulo", "3"},
         {"0,0"},
         {4, 5},
         CycleOfThree,
         {"0,0"}},
    };
    for (const LifeCase& t : cases) {
        ReadText(ChartWithLabelDefinition(t.definition, t.rows));
        ASSERT_EQ(C().lngChartError, 0) << t.what;
        Long moved = 0;
        Strings expected;
        for (Long p = 0; p < kPoints; ++p) expected.push_back(t.label(p));
        EXPECT_EQ(MadeLabels(), expected) << t.what;
        for (const Long n : t.moves) {
            MoveChartAlong(n);
            moved += n;
            for (Long p = 0; p < kPoints; ++p) expected[p] = t.label(p + moved);
            EXPECT_EQ(Labels(), expected) << t.what << ", moved " << moved;
        }
        const Strings rows = OmissionRows(C().Omissions);
        EXPECT_EQ(rows, t.rowsWrittenBack) << t.what;
        const Strings definition = Definition();
        ReadText(ChartWithLabelDefinition(definition, rows));
        EXPECT_EQ(Definition(), definition) << t.what;
        EXPECT_EQ(OmissionRows(C().Omissions), rows) << t.what;
        EXPECT_EQ(MadeLabels(), expected) << t.what << ", read again";
    }
}

// The project's own chart file, its list (3,2), (7,0) ending in blanks until
// now, grown to 60 points: the labels count on by one at point 32, where the
// blank pair (code 8224) used to leave out 16 numbers.
TEST_F(LabelDefinitionFileTest, TheFixtureGrownTo60PointsCountsOnPastPoint32) {
    ReadCorpus("v108_individuals.kvf");
    ASSERT_EQ(C().lngChartError, 0);
    ChangeNumberOfData(kPoints, kFalse);
    const Strings labels = Labels();
    EXPECT_EQ(Strings(labels.begin() + 29, labels.begin() + 34),
              (Strings{"32", "33", "34", "35", "36"}));
    for (Long p = 6; p < kPoints; ++p) EXPECT_EQ(labels[p], std::to_string(p + 3)) << p;
    MakeDateLabels(0, kTrue);
    EXPECT_EQ(C().NextHaxl, "63");
}

}  // namespace
}  // namespace tallyscope::chart_tests
