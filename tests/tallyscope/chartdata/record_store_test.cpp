// Chart records: their arrays, the store, and the copies between the working
// chart and a record.
#include "tallyscope/chartdata/record_store.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "chart_test_fixture.h"
#include "platform/runtime/text.h"
#include "support/runtime_errors.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope::chart_tests {
namespace {

using test_support::ErrorOf;

class RecordStoreTest : public ChartTest {};

// --- The record's arrays ------------------------------------------------------

TEST_F(RecordStoreTest, ANewRecordIsFreeWithThreePointsOfRoom) {
    // A default record has TNVal 0. Its XData covers 0 to 2, RData 0 to 5, PointStatsUcl 1 by 2,
    // and LogNos 0 to 2. Reads past these bounds raise error 9.
    clsKVFile record;
    EXPECT_EQ(record.TNVal, 0);
    EXPECT_EQ(record.XData(0), 0);
    EXPECT_EQ(record.RData(5), 0);
    EXPECT_EQ(ErrorOf([&] { record.XData(3); }), 9);
    EXPECT_EQ(ErrorOf([&] { record.RData(6); }), 9);
    EXPECT_EQ(record.PointStatsUcl.UBound(1), 1);
    EXPECT_EQ(record.PointStatsUcl.UBound(2), 2);
    EXPECT_EQ(record.LogNos.UBound(), 2);
}

TEST_F(RecordStoreTest, FixedArraysCheckEveryIndex) {
    clsKVFile record;
    // Ucl accepts a first index of 50 but not 0, and a second index of 1 but not 2. Title accepts
    // 1 but not 2.
    EXPECT_EQ(ErrorOf([&] { record.Ucl(0, 0); }), 9);
    EXPECT_EQ(ErrorOf([&] { record.Ucl(1, 2); }), 9);
    EXPECT_EQ(ErrorOf([&] { record.Ucl(50, 1) = 3; }), 0);
    EXPECT_EQ(ErrorOf([&] { record.Title(2) = "x"; }), 9);
    record.Title(1) = "second";
    EXPECT_EQ(record.Title(1), "second");
}

TEST_F(RecordStoreTest, ReDimensionArraysSizesForTheCountsTheRecordHolds) {
    struct Case {
        Integer cType, tnVal, nSam, pareto;
        Long xData, xDataI, hAxL, rData, points, comments, logNos;
    };
    // The record's bounds follow the same counts as the working chart's. For the subgroup row,
    // hAxL is NSam + 1 = 6 and rData is 2 * 6 + 1 = 13.
    const std::vector<Case> cases = {
        {-1, 24, 0, 0, 24, 24, 25, 51, 25, 24, 24},
        {-3, 29, 5, 0, 29, 29, 6, 13, 6, 29, 29},
        // A Pareto chart of 3 categories and 10 points: category values at
        // 500 to 529, flags at 500 to 509.
        {-1, 9, 0, 3, 529, 509, 10, 21, 10, 9, 9},
        // 32000 points: every array sized, none cut at 16384.
        {-1, 31999, 0, 0, 31999, 31999, 32000, 64001, 32000, 31999, 31999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "CType " << c.cType << " TNVal " << c.tnVal);
        clsKVFile record;
        record.CType = c.cType;
        record.TNVal = c.tnVal;
        record.NSam = c.nSam;
        record.ParetoNumber = c.pareto;
        record.ReDimensionArrays();
        EXPECT_EQ(record.XData.UBound(), c.xData);
        EXPECT_EQ(record.XDataI.UBound(), c.xDataI);
        EXPECT_EQ(record.HAxL.UBound(), c.hAxL);
        EXPECT_EQ(record.GV.UBound(), c.hAxL);
        EXPECT_EQ(record.RData.UBound(), c.rData);
        EXPECT_EQ(record.PointStatsblnCentreVisible.UBound(2), c.points);
        EXPECT_EQ(record.Comments.UBound(), c.comments);
        EXPECT_EQ(record.LogNos.UBound(), c.logNos);
    }
}

// Shrinking to TNVal 14 keeps the elements inside the new bounds and drops point 20. Growing back
// then gives point 20 a new 0, not the old 3.5.
TEST_F(RecordStoreTest, ReDimensionArraysKeepsWhatStillFits) {
    clsKVFile record;
    record.CType = -1;
    record.TNVal = 24;
    record.ReDimensionArrays();
    record.XData(10) = 1.5f;
    record.PointStatsUcl(1, 10) = 2.5f;
    record.PointStatsUcl(0, 20) = 3.5f;
    record.TNVal = 14;
    record.ReDimensionArrays();
    EXPECT_EQ(record.XData(10), 1.5f);
    EXPECT_EQ(record.PointStatsUcl(1, 10), 2.5f);
    EXPECT_EQ(ErrorOf([&] { record.PointStatsUcl(0, 20); }), 9);
    record.TNVal = 24;
    record.ReDimensionArrays();
    EXPECT_EQ(record.PointStatsUcl(0, 20), 0);
}

// --- The copies, generated from the field table ------------------------------

struct ChartSetup {
    const char* name;
    Integer cType, tnVal, nSam, pareto;
    Flag logNos;
};

// The fields that shape the chart are set by the test, not marked.
bool Shapes(std::string_view name) {
    // The test sets these fields itself so the array shapes stay fixed. The marking and copy
    // checks skip them.
    static const std::set<std::string_view> kShaping = {"CType",
                                                        "TNVal",
                                                        "NSam",
                                                        "ParetoNumber",
                                                        "NumGraphText",
                                                        "intNumberTolerancePairs1Based",
                                                        "intNumberSegments1Based",
                                                        "blnLogNos"};
    return kShaping.count(name) != 0;
}

constexpr Integer kGraphTexts = 4;
constexpr Integer kTolerancePairs = 2;
const std::vector<Integer> kSegments = {1, 10, 0, 3};

// Each non-shaping field gets a value from its seed plus offset. Markings with offsets 0 and 5000
// therefore differ everywhere, and a copied value can be told from a leftover.
void MarkChart(WorkingChart& c, const ChartSetup& s, long offset) {
    ForEachRecordField(c, [&](const FieldInfo& info, auto& field) {
        if (!Shapes(info.name)) MarkField(field, SeedOf(info) + offset);
    });
    // Marked directly, so the copy back can be checked for leaving it alone.
    c.CusumTarget = Mark<Single>(offset);
    c.NumGraphText = kGraphTexts;
    c.intNumberTolerancePairs1Based = kTolerancePairs;
    for (Long line = 1; line <= 4; ++line) c.intNumberSegments1Based(line) = kSegments[line - 1];
    c.blnLogNos = s.logNos;
}

void SetUpChart(const ChartSetup& s) {
    // The shape is set and the arrays are sized before marking, so the marks fill the arrays at
    // their final bounds.
    ResetWorkingChart();
    WorkingChart& c = Chart();
    c.CType = s.cType;
    c.TNVal = s.tnVal;
    c.NSam = s.nSam;
    c.ParetoNumber = s.pareto;
    ResizePointArrays();
    MarkChart(c, s, 0);
}

// Which elements a copy carries, as the charting program's record copies
// define it: j is the point of the point statistics and the segment of the
// reference lines.
bool Carried(const FieldInfo& info, const ChartSetup& s, bool out, Long i, Long j) {
    const Long t = s.tnVal;
    // The last point index, as MakeChart-style charts use it: NSam for the subgroup type, TNVal
    // otherwise.
    const Long last = s.cType == -3 ? s.nSam : s.tnVal;
    const Long p = s.pareto;
    // out is true for a copy from the working chart into a record. Several rules carry every
    // element on the way in (!out) but cut at the chart's counts on the way out.
    switch (info.copy) {
        case CopyRule::kPareto:
            return p > 0;
        case CopyRule::kRawValues:
            // Observations plus the Pareto block. With p = 3 and t = 9, the block runs from 500 to
            // 529.
            return i <= t || (p > 0 && i >= 500 && i <= 500 + (t + 1) * p - 1);
        case CopyRule::kRawFlags:
            return i <= t || (p > 0 && i >= 500 && i <= 500 + t);
        case CopyRule::kObservations:
            return i <= t;
        case CopyRule::kLogNumbers:
            return IsTrue(s.logNos) && i <= t;
        case CopyRule::kSecondValues:
            // A subgroup chart carries 2 * NSam + 1 second values, e.g. 11 for NSam 5. Others
            // carry up to TNVal.
            return !out || i <= (s.cType == -3 ? 2 * s.nSam + 1 : t);
        case CopyRule::kPoints:
            return !out || i <= last;
        case CopyRule::kPlotted:
            // Only p, u and CuSum charts (-4, -5, -7) carry their plotted values out.
            return !out || ((s.cType == -4 || s.cType == -5 || s.cType == -7) && i <= last);
        case CopyRule::kPointStats:
            return !out || j <= last;
        case CopyRule::kGraphTexts:
            return i <= kGraphTexts;
        case CopyRule::kTolerancePairs:
            return i <= kTolerancePairs;
        case CopyRule::kRefSegments:
            return j <= kSegments[static_cast<std::size_t>(i - 1)];
        default:
            return true;
    }
}

template <typename T>
T AsCarried(const FieldInfo& info, bool out, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // A padded title gains 15 blanks going out. Both padded and trimmed-in strings are trimmed
        // coming in.
        if (info.copy == CopyRule::kPaddedTitle && out) return value + std::string(15, ' ');
        if ((info.copy == CopyRule::kPaddedTitle || info.copy == CopyRule::kTrimmedIn) && !out) {
            return platform::Trim(value);
        }
    }
    return value;
}

template <typename T, typename Check>
void ForEachElement(const CheckedArray<T>& a, Check&& check) {
    // Rank-1 arrays pass j as 0. Rank-2 arrays walk the second index in the outer loop.
    if (a.Rank() == 1) {
        for (Long i = a.LBound(); i <= a.UBound(); ++i) check(i, 0, a(i));
        return;
    }
    for (Long j = a.LBound(2); j <= a.UBound(2); ++j) {
        for (Long i = a.LBound(1); i <= a.UBound(1); ++i) check(i, j, a(i, j));
    }
}

// The element, or a new element's value (0, empty) where `a` has none.
template <typename T>
T At(const CheckedArray<T>& a, Long i, Long j) {
    // Indices outside `a` yield T{}, so arrays with different bounds can still be compared element
    // by element.
    const bool inside = i >= a.LBound(1) && i <= a.UBound(1) &&
                        (a.Rank() == 1 || (j >= a.LBound(2) && j <= a.UBound(2)));
    if (!inside) return T{};
    return a.Rank() == 1 ? a(i) : a(i, j);
}

// Each element of `to`: carried from `from` when the rule says so, else as
// `otherwise` held it.
template <typename T>
void ExpectCopied(const FieldInfo& info, const ChartSetup& s, bool out, const T& to, const T& from,
                  const T& otherwise) {
    if constexpr (kIsArray<T>) {
        // After a copy, the target must have the source's bounds; only then are the elements
        // compared.
        ASSERT_EQ(to.UBound(), from.UBound()) << info.name;
        ForEachElement(to, [&](Long i, Long j, const auto& value) {
            const auto expected = Carried(info, s, out, i, j) ? AsCarried(info, out, At(from, i, j))
                                                              : At(otherwise, i, j);
            EXPECT_EQ(value, expected) << info.name << "(" << i << ", " << j << ")";
        });
    } else {
        // A scalar is checked like element (0, 0).
        const T expected = Carried(info, s, out, 0, 0) ? AsCarried(info, out, from) : otherwise;
        EXPECT_EQ(to, expected) << info.name;
    }
}

// Calls fn(info, to.field, from.field, otherwise.field) for every record field.
template <typename Fn>
void ForEachFieldOfThree(const ChartFields& to, const ChartFields& from,
                         const ChartFields& otherwise, Fn&& fn) {
// Expands once per entry of the record field table, passing the field's info and the same-named
// member of all three structures.
#define TSF_VISIT_THREE(name, Type, Shape, Reset, Copy, Aliases) \
    fn(TSF_FIELD_INFO(name, Type, Shape, Reset, Copy, Aliases), to.name, from.name, otherwise.name);
    TSF_RECORD_FIELDS(TSF_VISIT_THREE)
#undef TSF_VISIT_THREE
}

TEST_F(RecordStoreTest, ACopyRoundTripCarriesWhatTheTableSays) {
    const std::vector<ChartSetup> setups = {
        {"individuals chart with log numbers", -1, 30, 0, 0, kTrue},
        {"p chart with Pareto categories", -4, 9, 0, 3, kFalse},
        {"subgroup chart with log numbers", -3, 29, 5, 0, kTrue},
        {"CuSum chart", -7, 12, 0, 0, kFalse},
    };
    for (const ChartSetup& s : setups) {
        SCOPED_TRACE(s.name);
        SetUpChart(s);
        const WorkingChart original = Chart();
        const std::optional<Integer> index = AddChartRecord(kFalse);
        ASSERT_TRUE(index.has_value());
        // Replaced with a default record, so `fresh` shows exactly what the elements that are not
        // carried must still hold.
        ChartData().ChartRecords[static_cast<std::size_t>(*index)] = std::make_shared<clsKVFile>();
        const clsKVFile fresh;
        CopyWorkingChartToChartRecord(*index);
        const clsKVFile& record = ChartRecord(*index);
        const auto expectOut = [&](const FieldInfo& info, const auto& to, const auto& from,
                                   const auto& otherwise) {
            if (!Shapes(info.name)) ExpectCopied(info, s, true, to, from, otherwise);
        };
        ForEachFieldOfThree(record, original, fresh, expectOut);

        // Re-marked with offset 5000, so every field differs from the record before the copy back.
        MarkChart(Chart(), s, 5000);
        const WorkingChart before = Chart();
        CopyChartRecordToWorkingChart(*index);
        const auto expectIn = [&](const FieldInfo& info, const auto& to, const auto& from,
                                  const auto& otherwise) {
            if (!Shapes(info.name)) ExpectCopied(info, s, false, to, from, otherwise);
        };
        // Coming in, `before` supplies the values that elements not carried must keep.
        ForEachFieldOfThree(Chart(), record, before, expectIn);
        EXPECT_EQ(Chart().CusumTarget, before.CusumTarget);
        // Copying a record in makes it the current record.
        EXPECT_EQ(Chart().intCurrentChartRecord, *index);
    }
}

// --- The copies: single cases ------------------------------------------------

TEST_F(RecordStoreTest, AChartWithoutPointsOnlyFreesTheRecord) {
    ResetWorkingChart();
    CopyWorkingChartToChartRecord(0);
    clsKVFile& record = ChartRecord(0);
    // A reset chart has TNVal 24, and the copy carries it.
    ASSERT_EQ(record.TNVal, 24);
    record.HAxis = "kept";
    // With TNVal 0, the copy only sets the record's TNVal to 0 and leaves its other fields
    // untouched.
    Chart().TNVal = 0;
    Chart().HAxis = "not copied";
    CopyWorkingChartToChartRecord(0);
    EXPECT_EQ(record.TNVal, 0);
    EXPECT_EQ(record.HAxis, "kept");
}

TEST_F(RecordStoreTest, ABadRecordIndexIsReportedAndChangesNothing) {
    ResetWorkingChart();
    WorkingChart& c = Chart();
    c.intCurrentChartRecord = 0;
    c.HAxis = "working";
    const WorkingChart before = c;
    // Only record 0 exists here, so 1 is past the end, -1 is negative and 32000 is far out. Both
    // directions report -1.
    for (const Integer bad : {Integer{1}, Integer{-1}, Integer{32000}}) {
        c.lngChartError = 0;
        CopyChartRecordToWorkingChart(bad);
        EXPECT_EQ(c.lngChartError, -1) << bad;
        c.lngChartError = 0;
        CopyWorkingChartToChartRecord(bad);
        EXPECT_EQ(c.lngChartError, -1) << bad;
        // Put back before the whole-chart comparison, since the calls set it to -1.
        c.lngChartError = before.lngChartError;
        EXPECT_TRUE(c == before) << bad;
    }
}

TEST_F(RecordStoreTest, ASuccessfulCopyLeavesAnEarlierErrorStanding) {
    ResetWorkingChart();
    // A successful copy does not clear an error already set.
    Chart().lngChartError = -1;
    CopyWorkingChartToChartRecord(0);
    CopyChartRecordToWorkingChart(0);
    EXPECT_EQ(Chart().lngChartError, -1);
}

TEST_F(RecordStoreTest, TheCusumTargetAndCommentSettingsStayWithTheWorkingChart) {
    ResetWorkingChart();
    WorkingChart& c = Chart();
    // After the copy back, these three keep the working chart's newer values rather than the
    // record's.
    c.CusumTarget = 1;
    c.AddUserName = kFalse;
    c.CommentsUserName = "first";
    CopyWorkingChartToChartRecord(0);
    c.CusumTarget = 2;
    c.AddUserName = kTrue;
    c.CommentsUserName = "second";
    CopyChartRecordToWorkingChart(0);
    EXPECT_EQ(c.CusumTarget, 2);
    EXPECT_EQ(c.AddUserName, kTrue);
    EXPECT_EQ(c.CommentsUserName, "second");
}

TEST_F(RecordStoreTest, ARecordKeepsTheLogNumberTitlePaddedWithFifteenBlanks) {
    ResetWorkingChart();
    Chart().LogNosTitle = "Batch";
    CopyWorkingChartToChartRecord(0);
    // "Batch" plus 15 blanks.
    EXPECT_EQ(ChartRecord(0).LogNosTitle, "Batch               ");
    Chart().LogNosTitle.clear();
    CopyChartRecordToWorkingChart(0);
    EXPECT_EQ(Chart().LogNosTitle, "Batch");
}

// --- The store ---------------------------------------------------------------

// Puts a chart in use into record k (growing the store as needed).
void UseRecord(Long k, Flag namedByUser = kFalse, Flag changed = kFalse) {
    auto& records = ChartData().ChartRecords;
    while (static_cast<Long>(records.size()) <= k) records.push_back(std::make_shared<clsKVFile>());
    clsKVFile& record = ChartRecord(k);
    record.TNVal = 24;
    record.blnKelvaneFileNameSetByUser = namedByUser;
    record.blnDataChanged = changed;
}

TEST_F(RecordStoreTest, TheOneUntitledUnchangedChartMayBeReplaced) {
    struct Case {
        Flag namedByUser, changed, reuseFirst;
        Integer expected;
    };
    // Record 0 is reused only when it was not named by the user, is unchanged, and reuseFirst is
    // true. Otherwise the new record goes to index 1. ChartRecordCount rises by one in each case.
    const std::vector<Case> cases = {
        {kFalse, kFalse, kTrue, 0},
        {kTrue, kFalse, kTrue, 1},
        {kFalse, kTrue, kTrue, 1},
        {kFalse, kFalse, kFalse, 1},
    };
    for (const Case& c : cases) {
        // Rebuilds the store, so each case starts from the same records.
        StartChartRecords();
        UseRecord(0, c.namedByUser, c.changed);
        const Integer count = ChartData().ChartRecordCount;
        EXPECT_EQ(AddChartRecord(c.reuseFirst), std::optional<Integer>(c.expected));
        EXPECT_EQ(ChartRecordUBound(), c.expected == 0 ? 0 : 1);
        EXPECT_EQ(ChartData().ChartRecordCount, count + 1);
        EXPECT_EQ(Chart().lngChartError, 0);
    }
}

TEST_F(RecordStoreTest, AFreeRecordIsReusedBeforeTheStoreGrows) {
    UseRecord(0);
    UseRecord(1);
    // A default record has TNVal 0, so it counts as free even with HAxis set. Adding it returns
    // index 2 without clearing its contents.
    ChartData().ChartRecords.push_back(std::make_shared<clsKVFile>());
    ChartRecord(2).HAxis = "stale";  // a free record counts as free whatever it holds
    EXPECT_EQ(CountChartRecordsInUse(), 2);
    EXPECT_EQ(FindFreeChartRecord(kFalse), std::optional<Integer>(2));
    EXPECT_EQ(AddChartRecord(kFalse), std::optional<Integer>(2));
    EXPECT_EQ(ChartRecord(2).HAxis, "stale");
    UseRecord(2);
    // With no free record left, Find gives -1 and Add grows the store to index 3. The two
    // successful adds raise ChartRecordCount to 2.
    EXPECT_EQ(FindFreeChartRecord(kFalse), std::optional<Integer>(-1));
    EXPECT_EQ(AddChartRecord(kFalse), std::optional<Integer>(3));
    EXPECT_EQ(ChartRecordUBound(), 3);
    EXPECT_EQ(ChartData().ChartRecordCount, 2);
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(RecordStoreTest, AFullStoreRefusesWithItsMessage) {
    // All 32001 entries share one record whose TNVal of 5 marks it in use, so none is free and the
    // store is at its limit.
    auto inUse = std::make_shared<clsKVFile>();
    inUse->TNVal = 5;
    ChartData().ChartRecords.assign(32001, inUse);
    ASSERT_EQ(ChartRecordUBound(), 32000);
    for (int call = 1; call <= 2; ++call) {
        // Each refused call sets -1 and adds one message without counting a record.
        EXPECT_EQ(AddChartRecord(kTrue), std::nullopt);
        EXPECT_EQ(Chart().lngChartError, -1);
        ASSERT_EQ(Messages().Messages().size(), static_cast<std::size_t>(call));
    }
    const platform::MessageRequest box = Messages().Messages().front();
    EXPECT_EQ(box.prompt, "Only a maximum of 32001 charts are allowed in memory at any one time.");
    EXPECT_EQ(box.buttons, platform::message_box::kExclamation);
    EXPECT_EQ(box.title, "Tallyscope");
    EXPECT_EQ(ChartData().ChartRecordCount, 0);
}

}  // namespace
}  // namespace tallyscope::chart_tests
