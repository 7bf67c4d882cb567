// The Pareto chart's data preparation over small point tables.
#include "dashboard/charts/pareto_data.h"

#include <gtest/gtest.h>

#include "chart_test_support.h"

namespace dashboard::charts::testing {
namespace {

// A point's row texts given by position; the defaults make a counted point of value 1 with symbol
// 1 and no label, date or limits.
struct Pt {
    Pt(std::string v = "1", std::string i = "1", std::string l = "", std::string s = "1",
       std::string f = "", std::string u = "", std::string lc = "")
        : value(std::move(v)), in(std::move(i)), label(std::move(l)), symbol(std::move(s)),
          full(std::move(f)), ucl(std::move(u)), lcl(std::move(lc)) {}
    // In "0" marks a point that no make type counts, as the last row of kLimitPoints and
    // NothingToDraw show.
    std::string value, in, label, symbol, full, ucl, lcl;
};

// A point table from the texts of each point's rows.
std::shared_ptr<const PointTable> Table(const std::vector<Pt>& points, Integer chartType = 0) {
    std::vector<std::array<std::string, 8>> rows;
    // The seventh column is always left blank, so lcl goes into the eighth.
    for (const Pt& p : points) rows.push_back({p.value, p.in, p.label, p.symbol, p.full, p.ucl, "", p.lcl});
    return TextPointTable(rows, chartType);
}

// Builds dials and Pareto settings in the shared document, prepares a ParetoData over them, and
// records every text it shows in shown_.
class ParetoDataTest : public ChartTest {
  protected:
    // A chart dial holding `points` (no table when empty); its slot.
    Integer AddChart(const std::vector<Pt>& points, Long direction = 1, bool reversed = false,
                     const std::string& file = "chart.kvf") {
        // Each new dial takes the slot after intHighestDial, so a test that resets intHighestDial
        // to -1 starts again at slot 0 and overwrites the earlier dials.
        const auto slot = static_cast<Integer>(Doc().intHighestDial + 1);
        Doc().intHighestDial = slot;
        Doc().InitDial(slot, file, 0);
        Doc().Dial(slot).strDialName = "Dial " + std::to_string(slot);
        Doc().Dial(slot).lngLeftDownRightUpGoodBad = direction;
        Doc().Dial(slot).blnReversed = reversed ? platform::kTrue : platform::kFalse;
        // An empty list stores a null table, which preparation treats as a bar of 0 (see the sums
        // test).
        Doc().DialChartData[static_cast<std::size_t>(slot)] =
            points.empty() ? nullptr : Table(points);
        return slot;
    }
    // Switches the bars to categories and names them "Cat 1", "Cat 2" and so on, one per
    // reference; type and code choose how the references are matched.
    void Categories(const std::vector<std::string>& references, Long type = 0,
                    const std::string& code = "") {
        ParetoSettings& s = Doc().Pareto;
        // Bars-as-charts is turned off here, so a test that wants chart bars must set it back
        // afterwards, as TitlesAndAxisTexts does.
        s.blnBarsAreCharts = platform::kFalse;
        s.intCategoryCount = static_cast<Integer>(references.size());
        for (std::size_t k = 0; k < references.size(); ++k) {
            s.strCategoryReferences[k] = references[k];
            s.strCategoryNames[k] = "Cat " + std::to_string(k + 1);
        }
        s.lngCategoryType = type;
        s.strTypeCode = code;
    }
    // Prepares with ParetoNumber the category count; false: nothing to draw.
    bool Prepare(const std::string& title = "Plant dashboard") {
        // A fresh ParetoData on each call, so a second Prepare in one test works from the changed
        // document and not from the earlier result.
        data_ = std::make_unique<ParetoData>(Doc(), messages_);
        // Preparation may replace ParetoNumber with the number of bars: the sums test reads 4 back
        // after adding four dials.
        data_->ParetoNumber = Doc().Pareto.intCategoryCount;
        return data_->PrepareParetoData(title);
    }
    // Bar value by reference (category or dial).
    Single Bar(Integer reference) const {
        // Looks the bar up by reference rather than by position, because ParetoBars is sorted
        // tallest first.
        for (const ParetoBarRecord& bar : data_->ParetoBars) {
            if (bar.intCategoryReference == reference) return bar.sngValue;
        }
        ADD_FAILURE() << "no bar " << reference;
        // ADD_FAILURE has already failed the test; -999 only lets it run on.
        return -999;
    }
    // Category references run from 1, while dial references start at slot 0.
    std::vector<Single> Bars(Integer count) const {
        std::vector<Single> values;
        for (Integer k = 1; k <= count; ++k) values.push_back(Bar(k));
        return values;
    }

    std::vector<std::string> shown_;
    // The callback handed to ParetoData, so every text it shows can be compared.
    ParetoMessages messages_{[this](std::string_view text) { shown_.emplace_back(text); }};
    std::unique_ptr<ParetoData> data_;
};

// Below the LCL (5), in (15), at the UCL (20), above (25), no limits (30).
const std::vector<Pt> kLimitPoints = {
    {"5", "1", "a", "1", "", "20", "10"},  {"15", "1", "b", "1", "", "20", "10"},
    {"20", "1", "c", "1", "", "20", "10"}, {"25", "1", "d", "1", "", "20", "10"},
    {"30", "1", "e", "1", "", "", "abc"},  {"99", "0", "f", "1", "", "20", "10"},
};

// One row of the make-type table: the dial's good direction and reversal, and the count expected
// on that dial's bar from kLimitPoints.
struct MakeTypeCase {
    Long makeType;
    Long direction;
    bool reversed;
    Single count;
};

// With LCL 10 and UCL 20, type 0 counts the five in points; type 1 gets 2 (20 and 25, since a
// value at the UCL counts and 30 has no UCL); type 2 gets 1 (the 5); type 3 gets 3 (5, 20 and 25).
// Type 5 counts like type 1 for direction 1 and like type 2 for direction -1, and swaps them when
// reversed; directions 0 and 7 and make type -1 give 0.
TEST_F(ParetoDataTest, MakeTypesCountByDirectionAndReversal) {
    const MakeTypeCase cases[] = {
        {0, 1, false, 5},  {1, 1, false, 2},  {2, 1, false, 1},  {3, 1, false, 3},
        {4, 1, false, 2},  {5, 1, false, 2},  {5, 1, true, 1},   {5, -1, false, 1},
        {5, -1, true, 2},  {5, 0, false, 0},  {5, 7, false, 0},  {6, 1, false, 1},
        {6, 1, true, 2},   {6, -1, false, 2}, {6, -1, true, 1},  {6, 0, false, 3},
        {-1, 1, false, 0},
    };
    for (const MakeTypeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.makeType << " direction " << c.direction
                                        << " reversed " << c.reversed);
        // Each case rebuilds dials 0 and 1 from scratch.
        Doc().intHighestDial = -1;
        const Integer dial = AddChart(kLimitPoints, c.direction, c.reversed);
        AddChart({{"1", "1", "a"}});  // keeps the array alive when the first drops out
        Doc().Pareto.lngMakeType = c.makeType;
        // Counting rather than summing, so each bar equals the number of kept points.
        Doc().Pareto.blnSumValues = platform::kFalse;
        ASSERT_TRUE(Prepare());
        EXPECT_EQ(Bar(dial), c.count);
    }
    // No case shows a message, not even make type -1.
    EXPECT_TRUE(shown_.empty());
}

// A u chart point without a divisor plots at the 1E10 marker: it has no
// rate, so it adds to no sum and no count under any make type, for bars as
// charts and as categories, while it keeps its place in the run of points.
// The same values on another chart type are values.
TEST_F(ParetoDataTest, AUChartPointWithoutADivisorAddsNothing) {
    // UCL 3 and LCL 0; only the 1.5 and the 2 have rates.
    const std::vector<Pt> rates = {{"1.5", "1", "a", "1", "", "3", "0"},
                                   {"2", "1", "b", "1", "", "3", "0"},
                                   {"1E10", "1", "c", "1", "", "3", "0"}};
    // Expected bars: under type 0 the sum 1.5 + 2 = 3.5 or the count 2; types 1 and 3 find no
    // point outside 0 to 3. On chart type -1 the 1E10 point counts, so the float sum rounds to
    // 1e10 and type 1 finds one point.
    struct Case {
        Integer chartType;
        Long makeType;
        bool sum;
        bool barsAreCharts;
        Single bar;
    } cases[] = {
        {-5, 0, true, true, 3.5f}, {-5, 0, false, true, 2},    {-5, 1, false, true, 0},
        {-5, 3, true, true, 0},    {-5, 4, false, true, 2},    {-5, 0, true, false, 3.5f},
        {-5, 4, false, false, 2},  {-1, 0, true, true, 1e10f}, {-1, 1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.chartType << " make " << c.makeType
                                          << " sum " << c.sum << " charts " << c.barsAreCharts);
        Doc().intHighestDial = -1;
        const Integer dial = AddChart(rates);
        // AddChart always builds chart type 0, so the table is replaced with one read as
        // c.chartType.
        Doc().DialChartData[static_cast<std::size_t>(dial)] = Table(rates, c.chartType);
        if (!c.barsAreCharts) Categories({""}, 2, "nx");  // every labelled point
        // Set after Categories, because Categories turns bars-as-charts off.
        Doc().Pareto.blnBarsAreCharts = c.barsAreCharts ? platform::kTrue : platform::kFalse;
        Doc().Pareto.lngMakeType = c.makeType;
        Doc().Pareto.blnSumValues = c.sum ? platform::kTrue : platform::kFalse;
        ASSERT_TRUE(Prepare());
        // A category bar has reference 1; a chart bar has the dial's slot.
        EXPECT_EQ(Bar(c.barsAreCharts ? dial : 1), c.bar);
        // The range still runs to c, so the uncounted point keeps its place in the run.
        EXPECT_EQ(data_->texts.strAxisTextB[0], "Range from a to c");
        // Preparation leaves the stored 1e10 in the table unchanged.
        EXPECT_EQ(Doc().DialChartData[static_cast<std::size_t>(dial)]->Number(0, 2), 1e10);
    }
}

// Direction 0 keeps no point of dial 0 (count 0 in the make-type table), so the expected range
// covers only dial 1's single point, labelled a.
TEST_F(ParetoDataTest, MakeTypeFiveWithoutDirectionDropsThePointsFromTheLastPointNumber) {
    AddChart(kLimitPoints, 0);
    AddChart({{"1", "1", "a"}});
    Doc().Pareto.lngMakeType = 5;
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(data_->texts.strAxisTextB[0], "Range from a to a");
}

// Manual limits 12 and 4.5 replace every point's own UCL and LCL, including the 30 that has none;
// 5 is above 4.5, so it is not counted.
TEST_F(ParetoDataTest, ManualLimitsApplyToEveryPointAndShowInTheAxisText) {
    const Integer dial = AddChart(kLimitPoints);
    ParetoSettings& s = Doc().Pareto;
    s.lngMakeType = 3;
    s.blnSumValues = platform::kFalse;
    s.blnManualLimits = platform::kTrue;
    s.sngManualUpperLimit = 12;
    s.sngManualLowerLimit = 4.5f;
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(Bar(dial), 4);  // 15, 20, 25, 30
    // The limits are printed as 12 and 4.5, without trailing zeros.
    EXPECT_EQ(data_->texts.strAxisTextB[1],
              "Count of the Number of Points   Manual Limits Used, Upper Limit=12 Lower Limit=4.5");
}

// The sums are -8, 2, 2 and 0. The two 2s keep dial order 1 then 2, the empty dial's 0 follows,
// and the negative sum comes last.
TEST_F(ParetoDataTest, SumsMayBeNegativeAndBarsStandTallestFirstKeepingTies) {
    AddChart({{"-5"}, {"-3"}});  // dial 0: -8
    AddChart({{"2"}});           // dial 1: 2
    AddChart({{"1"}, {"1"}});    // dial 2: 2
    AddChart({});                // dial 3: no table, 0
    Doc().Pareto.lngMakeType = 0;
    ASSERT_TRUE(Prepare());
    ASSERT_EQ(data_->ParetoNumber, 4);
    std::vector<Integer> order;
    for (const auto& bar : data_->ParetoBars) order.push_back(bar.intCategoryReference);
    EXPECT_EQ(order, (std::vector<Integer>{1, 2, 3, 0}));
    EXPECT_EQ(Bar(0), -8);
    // Position 2 holds dial 3, named by AddChart.
    EXPECT_EQ(data_->ParetoBars[2].strName, "Dial 3");
    // Make type 0 colours the bars pink; types 5 and 6 give green and red (see the drawing tests).
    EXPECT_EQ(data_->ParetoBars[0].lngColour, kParetoPink);
}

// References 65 and 1 each match two of the in points by symbol, and both -1 categories receive
// the same 2 unmatched points rather than splitting them; "x" matches none, and the out point is
// never counted.
TEST_F(ParetoDataTest, SymbolsMatchUpperCaseAndRestCategoriesCollectTheUnmatched) {
    AddChart({{"1", "1", "", "97"}, {"1", "1", "", "0"}, {"1", "1", "", "20"}, {"1", "1", "", "5"},
              {"1", "1", "", "66"}, {"1", "1", "", "-65"}, {"1", "0", "", "5"}});
    Categories({"65", "1", "-1", "-1", "x"});
    Doc().Pareto.blnSumValues = platform::kFalse;
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(Bars(5), (std::vector<Single>{2, 2, 2, 2, 0}));
}

// 15 Dec 2003 is weekday 1 and 16/12/03 weekday 2; Run 3 has no date, so it adds 1 to every
// category. That gives weekday bars 2, 2 and then 1s, December 3, and the fourth quarter 3.
TEST_F(ParetoDataTest, DateAspectsPutUndatedPointsIntoEveryCategory) {
    const std::vector<Pt> points = {{"1", "1", "", "1", "15 Dec 2003"},
                                    {"1", "1", "", "1", "16/12/03"},
                                    {"1", "1", "", "1", "Run 3"}};
    struct Case {
        std::string code;
        std::vector<Single> bars;
    } cases[] = {
        {" WD", {2, 2, 1, 1, 1, 1, 1, 1}},
        {"month", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}},
        {"qu", {1, 1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Doc().intHighestDial = -1;
        AddChart(points);
        // The references are empty; the date code alone picks the aspect. The leading space and
        // upper case of " WD" are still accepted.
        Categories(std::vector<std::string>(c.bars.size()), 1, c.code);
        Doc().Pareto.blnSumValues = platform::kFalse;
        ASSERT_TRUE(Prepare());
        EXPECT_EQ(Bars(static_cast<Integer>(c.bars.size())), c.bars);
    }
}

// Two dials still give a single message; with the filter unusable every point counts in every
// category, so each bar is 3 (two points plus one).
TEST_F(ParetoDataTest, FilterMessagesComeOncePerDrawing) {
    struct Case {
        Long type;
        std::string code;
        std::string message;
    } cases[] = {
        {1, "4w", "Four week period not yet working"},
        {1, " zz ", "Unknown date type:  zz "},
        {7, "", "Unknown category type: 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared in each case so that the message count covers one drawing only.
        shown_.clear();
        Doc().intHighestDial = -1;
        AddChart({{"1"}, {"1"}});
        AddChart({{"1"}});
        Categories({"", "", ""}, c.type, c.code);
        Doc().Pareto.blnSumValues = platform::kFalse;
        ASSERT_TRUE(Prepare());
        EXPECT_EQ(shown_, std::vector<std::string>{c.message});
        EXPECT_EQ(Bars(3), (std::vector<Single>{3, 3, 3}));
    }
}

// With nx, matching is by containment regardless of case: PUMP finds Pump A and pump b, an empty
// reference takes all three labelled points, and "pump  " with its trailing spaces finds none.
// With EXACT only an equal label matches, so the empty reference takes the one blank label.
TEST_F(ParetoDataTest, SearchTextsMatchExactlyOrByContainment) {
    const std::vector<Pt> points = {{"1", "1", "Pump A"}, {"1", "1", "pump b"}, {"1", "1", ""},
                                    {"1", "1", "Valve"}};
    struct Case {
        std::string code;
        std::vector<Single> bars;
    } cases[] = {
        {"nx", {2, 1, 3, 0}},
        {" EXACT", {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Doc().intHighestDial = -1;
        AddChart(points);
        // Category type 2 searches the labels; the code chooses containment or exact matching.
        Categories({"PUMP", "pump b", "", "pump  "}, 2, c.code);
        Doc().Pareto.blnSumValues = platform::kFalse;
        ASSERT_TRUE(Prepare());
        EXPECT_EQ(Bars(4), c.bars);
    }
}

// Dial 1's blank label at run 2 does not conflict with Feb, so the labels Jan to Mar stand.
TEST_F(ParetoDataTest, DisagreeingLabelsBecomeRunNumbers) {
    AddChart({{"1", "1", "Jan"}, {"1", "1", "Feb"}, {"1", "1", "Mar"}});
    AddChart({{"1", "1", "Jan"}, {"1", "1", ""}});
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(data_->texts.strAxisTextB[0], "Range from Jan to Mar");
    // Fab at run 2 conflicts with dial 0's Feb, so the axis falls back to run numbers over the
    // three runs.
    Doc().DialChartData[1] = Table({{"1", "1", "Jan"}, {"1", "1", "Fab"}});
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(data_->texts.strAxisTextB[0], "Range from Run Number 1 to Run Number 3");
}

TEST_F(ParetoDataTest, TitlesAndAxisTexts) {
    AddChart({{"1"}});
    Doc().Pareto.lngMakeType = 6;
    Doc().Pareto.intCategoryToShow = 2;
    // Categories turns bars-as-charts off; the next line turns it back on so the bars are charts
    // based on Cat 2.
    Categories({"1", "1"});
    Doc().Pareto.blnBarsAreCharts = platform::kTrue;
    // Only the first dashboard, whatever its case, becomes Pareto; a title without it is kept as
    // given.
    ASSERT_TRUE(Prepare("Plant DASHBOARD dashboard"));
    EXPECT_EQ(data_->texts.strParetoTitle, "Plant Pareto dashboard");
    EXPECT_EQ(data_->texts.strParetoSubTitle,
              "Pareto Analysis based on Only Points Bad(Red) & Out of Control");
    EXPECT_EQ(data_->texts.strAxisTextA[0], "Control Charts (Based upon the Category Cat 2)");
    // Summing is on unless a test turns it off.
    EXPECT_EQ(data_->texts.strAxisTextB[1], "Sum of the Values of the Points");
    EXPECT_EQ(data_->ParetoBars[0].lngColour, kParetoRed);
    ASSERT_TRUE(Prepare("Plant"));
    EXPECT_EQ(data_->texts.strParetoTitle, "Plant");
}

TEST_F(ParetoDataTest, NothingToDraw) {
    EXPECT_FALSE(Prepare());  // no chart dial
    AddChart({{"1", "0"}});
    Doc().Pareto.lngMakeType = 9;
    EXPECT_FALSE(Prepare());  // no counted point: no message either
    EXPECT_TRUE(shown_.empty());
    // With counted points present, preparation reaches the make type; 9 has no rule, so it fails
    // and shows the undefined make type text.
    AddChart({{"1"}, {"1"}});
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(shown_, std::vector<std::string>{std::string(kUndefinedMakeTypeText)});
    Doc().Pareto.lngMakeType = 0;
    Categories({});
    EXPECT_FALSE(Prepare());  // bars as categories without categories
}

// Slots 0 to 300 each hold one point; ties keep slot order, so slot 300 ends last.
TEST_F(ParetoDataTest, AllDialSlotsAsChartsMakeThreeHundredAndOneBars) {
    for (int i = 0; i < 301; ++i) AddChart({{"1"}});
    Doc().Pareto.blnBarsAreCharts = platform::kTrue;
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(data_->ParetoNumber, 301);
    EXPECT_EQ(data_->ParetoBars.back().intCategoryReference, 300);
}

// The one rule, as the tool box's pictures ask it for single points.
TEST(MakeTypeKeepsTest, ByDirectionReversalAndLimits) {
    // The upper limit is 10 and the lower 0 in every row; kept is nullopt for a make type that has
    // no rule.
    struct Case {
        Long type, direction;
        bool reversed;
        Single value;
        std::optional<bool> kept;
    };
    // For example, type 1 keeps 10 (at the upper limit) but not 9, type 2 keeps 0 (at the lower),
    // type 5 with direction 0 keeps nothing, and type 6 with direction 0 keeps 11.
    const Case cases[] = {
        {0, 0, false, 5, true},    {1, 1, false, 10, true},   {1, 1, false, 9, false},
        {2, 1, false, 0, true},    {3, 1, false, 11, true},   {4, 1, false, 11, false},
        {5, 1, false, 11, true},   {5, 1, true, 11, false},   {5, -1, false, -1, true},
        {5, 0, false, 11, false},  {6, 1, false, -1, true},   {6, 1, true, 11, true},
        {6, 0, false, 11, true},   {7, 1, false, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeTypeKeeps(c.type, c.direction, c.reversed, c.value, Single{10}, Single{0}),
                  c.kept)
            << c.type << " " << c.direction << " " << c.reversed << " " << c.value;
    }
    // Without limits, type 3 keeps nothing, not even 99.
    EXPECT_EQ(MakeTypeKeeps(3, 1, false, 99, std::nullopt, std::nullopt), false);  // no limit
}

TEST(FullDateLabelTest, ReadsTheChartReadersForms) {
    struct Case {
        std::string text;
        // Weekday 1 is Monday (15 Dec 2003) and 7 Sunday (21 Dec 2003). Dates are day, month,
        // year; two-digit years fall in the 2000s; month names ignore case. Rejected: 29 Feb in a
        // non-leap year, a leading weekday, an unknown month name, a three-digit year and text
        // with no date.
        std::optional<std::array<int, 3>> date;  // weekday, month, quarter
    } cases[] = {
        {"15 Dec 2003", std::array{1, 12, 4}}, {"16/12/03", std::array{2, 12, 4}},
        {"21 dec 03", std::array{7, 12, 4}},   {"29 Feb 2004", std::array{7, 2, 1}},
        {"1/4/1999", std::array{4, 4, 2}},     {"29 Feb 2003", std::nullopt},
        {"Mon 15 Dec 03", std::nullopt},       {"15 Dez 03", std::nullopt},
        {"Run 3", std::nullopt},               {"", std::nullopt},
        {"15 12 203", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = ReadFullDateLabel(c.text);
        ASSERT_EQ(date.has_value(), c.date.has_value());
        if (date) {
            EXPECT_EQ((std::array{date->weekday, date->month, date->quarter}), *c.date);
        }
    }
}

}  // namespace
}  // namespace dashboard::charts::testing
