// Taking records from the data wizard into the working chart, through the
// recording add-on registered as the data wizard.
#include "tallyscope/service/external_data_import.h"

#include <string>
#include <vector>

#include "addon_test_support.h"
#include "platform/runtime/locale.h"
#include "tallyscope/service/external_data_records.h"

namespace tallyscope::addon_tests {
namespace {

using platform::Variant;
using namespace std::string_literals;

// The name under which the recording add-on is also registered as the data wizard.
constexpr char kWizard[] = "RiveVozOR";

// The names of the fields in which two charts differ.
std::vector<std::string> Differences(WorkingChart& a, WorkingChart& b) {
    // Differences works by position: it first collects the address of each field of b, then visits
    // a's fields in the same order and compares each one with the k-th address cast to its own
    // type. This relies on ForEachWorkingChartField visiting the fields of both charts in the same
    // order.
    std::vector<std::string> names;
    std::size_t k = 0;
    std::vector<const void*> fieldsOfB;
    ForEachWorkingChartField(b, [&](const FieldInfo&, auto& field) { fieldsOfB.push_back(&field); });
    ForEachWorkingChartField(a, [&](const FieldInfo& info, auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if (!(field == *static_cast<const T*>(fieldsOfB[k++]))) names.emplace_back(info.name);
    });
    return names;
}

class ExternalDataImportTest : public AddOnTest {
  protected:
    // Besides VeruDIVA, registers the wizard name. File type 1 with one chart field gives one
    // value column by default.
    void SetUp() override {
        AddOnTest::SetUp();
        RegisterAddOn(kWizard);
        WorkingChart& c = Chart();
        c.ExDataFileType = 1;
        c.ExDataChartFields(0) = "Value";
    }

    // The component answers with this table, no cancel, more data.
    void Answer(const std::string& grid, const std::string& more = {}) {
        // The grid line follows the two flags, and `more` can add lines or override them.
        AddOn().Script("set Cancel Boolean 0\nset NoMoreDataToGet Boolean 0\n" + grid + "\n" +
                       more);
    }

    // `count` one-column records valued first, first + 1, ...
    static std::string Records(Long count, Long first = 1) {
        // Builds the column count, then the values: Records(3, 5) gives "grid GetArray 1 5 6 7".
        std::string grid = "grid GetArray 1";
        for (Long k = 0; k < count; ++k) grid += " " + std::to_string(first + k);
        return grid;
    }
};

// Columns are numbered index, label, values, questions, comments, logs, symbol, and an unnamed
// field gets -1. Here that gives eight columns in all, 0 to 7. LogFields(2) is past the
// sub-indexes and is not counted.
TEST(ExternalDataColumnsTest, ColumnsAreNumberedInTheirFixedOrder) {
    WorkingChart c;
    c.ExDataIndexField = "Id";
    c.ExDataLabelField = "Label";
    c.ExDataChartFields(0) = "Size";
    c.ExDataChartFields(1) = "Count";
    c.ExDataQuestionFields(1) = "Q";
    c.ExDataCommentsFields(0) = "Note";
    c.ExDataLogFields(1) = "Lot";
    c.ExDataLogFields(2) = "beyond the sub-indexes";
    c.ExDataSymbolField = "Sym";
    const ImportColumns col = NumberImportColumns(c, 1);
    EXPECT_EQ(col.index, 0);
    EXPECT_EQ(col.label, 1);
    EXPECT_EQ(col.value[0], 2);
    EXPECT_EQ(col.value[1], 3);
    EXPECT_EQ(col.question[0], -1);
    EXPECT_EQ(col.question[1], 4);
    EXPECT_EQ(col.comments[0], 5);
    EXPECT_EQ(col.log[1], 6);
    EXPECT_EQ(col.log[2], -1);
    EXPECT_EQ(col.symbol, 7);
    EXPECT_EQ(col.count, 8);
    c.ExDataIndexField.clear();
    c.ExDataFileType = 2;  // a spreadsheet always has an index column
    EXPECT_EQ(NumberImportColumns(c, 1).index, 0);
}

TEST(ExternalDataValuesTest, NumberCharactersAndValueTexts) {
    // KeepNumberCharacters keeps the first run of number characters with the spaces trimmed. Text
    // without digits, or Null, gives "".
    EXPECT_EQ(KeepNumberCharacters(Variant("12.5 kg"s)), "12.5");
    EXPECT_EQ(KeepNumberCharacters(Variant(" (3) "s)), "(3)");
    EXPECT_EQ(KeepNumberCharacters(Variant("abc"s)), "");
    EXPECT_EQ(KeepNumberCharacters(Variant("12abc"s)), "12");
    EXPECT_EQ(KeepNumberCharacters(Variant::Null()), "");
    EXPECT_EQ(KeepNumberCharacters(Variant(Long{-4})), "-4");

    struct Case {
        const char* text;
        std::optional<Single> period, comma;
    };
    // The two expected values are read under the period locale and under the comma locale. The
    // separator that is not the decimal one is dropped, so "12,5" reads as 125 under the period
    // locale. Parentheses make a value negative, and 1E39, which is outside the Single range,
    // gives no value.
    const std::vector<Case> cases = {
        {"12.5", 12.5f, 125.0f},    {"12,5", 125.0f, 12.5f}, {"1,234.5", 1234.5f, 1.2345f},
        {"(3)", -3.0f, -3.0f},      {"", std::nullopt, std::nullopt},
        {"1E3", 1000.0f, 1000.0f},  {"1E39", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
    };
    for (const Case& t : cases) {
        {
            const platform::ScopedLocale period(platform::PeriodLocale());
            EXPECT_EQ(ReadValueText(t.text), t.period) << t.text;
        }
        const platform::ScopedLocale comma(platform::CommaLocale());
        EXPECT_EQ(ReadValueText(t.text), t.comma) << t.text;
    }
}

TEST(ExternalDataValuesTest, WhatCountsAsAnAnswer) {
    // Null, Empty, false, zero and blank values, and texts such as "No", "n", "0" and "False",
    // count as unanswered; other values are answered.
    for (const Variant& no : {Variant::Null(), Variant(), Variant::Boolean(false),
                              Variant(Long{0}), Variant("No"s), Variant(" n "s), Variant("0"s),
                              Variant("False"s), Variant("   "s)}) {
        EXPECT_FALSE(IsAnswered(no)) << VariantTypeName(no.Type());
    }
    for (const Variant& yes : {Variant("yes"s), Variant("x"s), Variant(Single{2}),
                               Variant::Boolean(true)}) {
        EXPECT_TRUE(IsAnswered(yes)) << VariantTypeName(yes.Type());
    }
}

TEST_F(ExternalDataImportTest, RecordsArePlacedFromTheFirstPositionWithLabelsAndIndexes) {
    WorkingChart& c = Chart();
    c.ExDataLabelField = "Label";
    c.ExDataLabelFilter = "XX X";
    c.ExDataCommentsFields(0) = "Note";
    c.ExDataQuestionFields(0) = "Checked";
    // The four columns are label, value, question and comments, in NumberImportColumns order. The
    // filter "XX X" keeps the 1st, 2nd and 4th characters: "AB-1234" becomes "AB1" and "LONGER"
    // becomes "LOG". The records land at 25, 26 and 27.
    Answer("grid GetArray 4 AB-1234 12.5 no first xy 12abc yes (null) LONGER abc n last");
    // The second and third arguments go to the GetArray call, as the member-order test shows. 25
    // is the first position.
    GetExternalData(25, "7", 10);
    EXPECT_EQ(c.lngChartError, 0);
    EXPECT_EQ(c.TNVal, 27);
    EXPECT_EQ(c.XData(25), 12.5f);
    EXPECT_EQ(c.XDataI(25), kTrue);
    EXPECT_EQ(c.XData(26), 12.0f);
    EXPECT_EQ(c.XDataI(26), 1);  // answered
    EXPECT_EQ(c.XDataI(27), 0);  // abc is no value
    EXPECT_EQ(c.Comments(25), "first");
    EXPECT_EQ(c.Comments(26), "");  // Null
    EXPECT_EQ(c.HAxL(25), "AB1");
    EXPECT_EQ(c.HAxL(26), "xy");
    EXPECT_EQ(c.HAxL(27), "LOG");
    EXPECT_EQ(c.HAxLT, 5);
    EXPECT_EQ(c.HAxlD(1), "");
    // Records after offset 10 are numbered 11, 12, 13.
    EXPECT_EQ(c.ExDataLastIndex, "13");
    EXPECT_EQ(c.ExDataLastHAxLPosition, 27);
    EXPECT_TRUE(IsTrue(c.blnDataChanged));
}

TEST_F(ExternalDataImportTest, ValuesAreReadInTheUsersNumberFormat) {
    const platform::ScopedLocale comma(platform::CommaLocale());
    // Under the comma locale, "1.000,25" reads as 1000.25, and "(3)" reads as -3.
    Answer("grid GetArray 1 2,5 1.000,25 (3)");
    GetExternalData(0, "", 0);
    EXPECT_EQ(Chart().XData(0), 2.5f);
    EXPECT_EQ(Chart().XData(1), 1000.25f);
    EXPECT_EQ(Chart().XData(2), -3.0f);
}

TEST_F(ExternalDataImportTest, AnIndexFieldNamesTheRecordsAndTheEndIndexStopsThem) {
    WorkingChart& c = Chart();
    c.ExDataIndexField = "Id";
    // The end index is compared after trimming and without regard to case, so " b " matches "B".
    // Record B is still placed, and the third record is not.
    c.ExDataEndIndex = " b ";
    Answer("grid GetArray 2 a 1 B 2 c 3");
    GetExternalData(0, "", 0);
    EXPECT_EQ(c.ExDataLastIndex, "B");
    EXPECT_EQ(c.ExDataLastHAxLPosition, 1);
    EXPECT_EQ(c.XData(2), 0);  // not placed
}

TEST_F(ExternalDataImportTest, PlacingByChartKind) {
    WorkingChart& c = Chart();
    c.CType = chart_type::kProportion;
    c.ExDataChartFields(1) = "Count";
    c.ExDataZeroIsX = kTrue;
    // Value and Count pair up per record: 10 and 5 give XData 10, RData 5 and GV 5 / 10 = 0.5.
    Answer("grid GetArray 2 10 5 0 5 0 0 x 3");
    GetExternalData(0, "", 0);
    EXPECT_EQ(c.XData(0), 10);
    EXPECT_EQ(c.RData(0), 5);
    EXPECT_EQ(c.PGVI(0), kTrue);
    EXPECT_FLOAT_EQ(c.GV(0), 0.5f);
    EXPECT_EQ(c.XDataI(1), kTrue);  // a sample size of 0 alone stays in use
    EXPECT_EQ(c.XDataI(2), 0);      // both 0
    EXPECT_EQ(c.RDataI(2), 0);
    EXPECT_EQ(c.XDataI(3), 0);  // one not a number: both empty
    EXPECT_EQ(c.PGVI(3), 0);
}

TEST_F(ExternalDataImportTest, SubgroupChartsTakeOneColumnPerValue) {
    WorkingChart& c = Chart();
    c.CType = chart_type::kSubgroup;
    c.NSam = 4;
    // 15 points make 3 values per subgroup across 5 subgroups, and with the Lot column that gives
    // four columns per record.
    c.TNVal = 14;  // 3 values per subgroup
    c.GVMax = 4;
    c.Split(1) = 5;
    ResizePointArrays();
    c.ExDataChartFields(1) = "V2";
    c.ExDataChartFields(2) = "V3";
    c.ExDataLogFields(2) = "Lot";
    // "1 2 3 L1" fills XData(0..2), its mean 2 goes to RData(0), and L1 is kept at LogNos(2). The
    // "x" in the second record leaves XData(4) empty.
    Answer("grid GetArray 4 1 2 3 L1 4 x 6 L2");
    GetExternalData(0, "", 0);
    EXPECT_EQ(c.XData(2), 3);
    EXPECT_EQ(c.XDataI(4), 0);
    EXPECT_EQ(c.LogNos(2), "L1");
    EXPECT_EQ(c.LogNos(5), "L2");
    EXPECT_TRUE(IsTrue(c.blnLogNos));
    EXPECT_EQ(c.LogNosTitle, "Log No.");
    EXPECT_FLOAT_EQ(c.RData(0), 2);  // the subgroup mean
    EXPECT_NE(c.RDataI(0), 0);
}

TEST_F(ExternalDataImportTest, FortyRecordsAt31990MoveTheChartThirtyPointsAlong) {
    WorkingChart& c = Chart();
    // With 32000 points, TNVal is 31999. Forty records at 31990 would reach 32029, which is 30
    // past the end, so everything moves 30 points along: the old point at 100 goes to 70, and the
    // first record lands at 31960.
    ChangeNumberOfData(32000, kFalse);
    c.XData(100) = 7;
    c.XDataI(100) = kTrue;
    Answer(Records(40, 1));
    GetExternalData(31990, "", 0);
    EXPECT_EQ(c.lngChartError, 0);
    EXPECT_EQ(c.TNVal, 31999);
    EXPECT_EQ(c.XData(70), 7);  // moved 30 along
    EXPECT_EQ(c.XData(31960), 1);
    EXPECT_EQ(c.XData(31999), 40);
    EXPECT_EQ(c.lngShiftedAlong, 30);
}

TEST_F(ExternalDataImportTest, Of32100RecordsTheNewest32000AreTaken) {
    WorkingChart& c = Chart();
    // Only the last 32000 of 32100 records fit, so record 101 lands at XData(0).
    Answer(Records(32100, 1));
    GetExternalData(0, "", 0);
    EXPECT_EQ(c.lngChartError, 0);
    EXPECT_EQ(c.TNVal, 31999);
    EXPECT_EQ(c.XData(0), 101);
    EXPECT_EQ(c.XData(31999), 32100);
    EXPECT_EQ(c.ExDataLastIndex, "32100");
}

TEST_F(ExternalDataImportTest, CancelNoDataAndBadResultsLeaveThePointsAlone) {
    struct Case {
        const char* what;
        std::string script;
        Long error;
        bool settingsReadBack;
    };
    // A cancel gives -1 and skips reading the settings back. No more data or an Empty result gives
    // 3021. A one-dimensional array, or a grid of one column where the label field needs two,
    // gives -1.
    const std::vector<Case> cases = {
        {"cancelled", "set Cancel Boolean -1\n" + Records(3), -1, false},
        {"no more data", "set NoMoreDataToGet Boolean -1\n" + Records(3), 3021, true},
        {"an Empty result", "set NoMoreDataToGet Boolean 0", 3021, true},
        {"one dimension", "set NoMoreDataToGet Boolean 0\narray GetArray String 0 1 2", -1, true},
        {"too few columns", "set NoMoreDataToGet Boolean 0\ngrid GetArray 1 5\n", -1, true},
    };
    for (const Case& t : cases) {
        ResetWorkingChart();
        WorkingChart& c = Chart();
        c.ExDataFileType = 1;
        c.ExDataChartFields(0) = "Value";
        if (std::string(t.what) == "too few columns") c.ExDataLabelField = "Label";
        const WorkingChart before = c;
        AddOn().Script("set Cancel Boolean 0\nset ExDataSQL String from the wizard\n" + t.script);
        GetExternalData(3, "", 0);
        EXPECT_EQ(c.lngChartError, t.error) << t.what;
        // Only the settings read back, the error code and NextHaxl may differ, so they are reset
        // before the comparison.
        EXPECT_EQ(c.ExDataSQL == "from the wizard", t.settingsReadBack) << t.what;
        c.ExDataSQL = before.ExDataSQL;
        c.lngChartError = before.lngChartError;
        c.NextHaxl = before.NextHaxl;  // worked out for the labels sent
        WorkingChart expected = before;
        EXPECT_EQ(Differences(c, expected), std::vector<std::string>{}) << t.what;
    }
}

TEST_F(ExternalDataImportTest, ARefusedSizeShowsItsMessageAndChangesNothing) {
    WorkingChart& c = Chart();
    // A locked chart refuses the size change that three records at position 30 need.
    c.blnLocked = kTrue;
    const WorkingChart before = c;
    Answer(Records(3));
    GetExternalData(30, "", 0);
    EXPECT_EQ(c.lngChartError, -1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"error in GetExternalData, changenumdata"});
    c.lngChartError = before.lngChartError;
    c.NextHaxl = before.NextHaxl;  // worked out for the labels sent
    WorkingChart expected = before;
    EXPECT_EQ(Differences(c, expected), std::vector<std::string>{});
}

TEST_F(ExternalDataImportTest, AnErrorWhileMovingAlongRestoresTheChart) {
    WorkingChart& c = Chart();
    ChangeNumberOfData(32000, kFalse);
    // After this the records at 31999 need a move along, and the move fails with error 6.
    c.Omissions = std::string("\x80\x01", 2) + std::string(98, '\0');  // cannot be read
    Answer(Records(5));
    const WorkingChart before = [&] {
        WorkingChart copy = c;
        return copy;
    }();
    GetExternalData(31999, "", 0);
    EXPECT_EQ(c.lngChartError, 6);
    c.lngChartError = before.lngChartError;
    // The spot checks cover the size, one point, one label and the symbols after the restore.
    EXPECT_TRUE(c.TNVal == before.TNVal && c.XData(5) == before.XData(5) &&
                c.HAxL(0) == before.HAxL(0) && c.Symb == before.Symb);
}

TEST_F(ExternalDataImportTest, AComponentThatCannotBeCreatedIsReported) {
    WorkingChart& c = Chart();
    // Advanced handling creates the object by this name, which is not registered, so the run ends
    // with 3021 and a message that begins with the name.
    c.ExDataBlnUseAdvancedDLLHandling = kTrue;
    c.ExDataStrCreateObjectName = "NotThere";
    GetExternalData(0, "", 0);
    EXPECT_EQ(c.lngChartError, 3021);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0].rfind("There was an error accessing \r\nNotThere\r\n\r\n", 0), 0u);
}

TEST_F(ExternalDataImportTest, TheMembersAreUsedInTheirOrder) {
    Answer(Records(1));
    GetExternalData(0, "5", 2);
    std::vector<std::string> trace;
    // Runs of ExData puts or gets are collapsed to their 18-character prefix, "clsData put ExData"
    // or "clsData get ExData". The other puts and the QuickDataTransmit lines, except IsDataIn,
    // are dropped, which leaves the call sequence from create to release.
    for (const std::string& line : AddOn().Log()) {
        if (line.rfind("clsData put ExData", 0) == 0 || line.rfind("clsData get ExData", 0) == 0) {
            if (trace.empty() || trace.back() != line.substr(0, 18)) {
                trace.push_back(line.substr(0, 18));
            }
            continue;
        }
        const bool block = line.find("put") != std::string::npos ||
                           line.find("QuickDataTransmit") != std::string::npos;
        if (block && line.find("IsDataIn") == std::string::npos) {
            continue;  // the chart type, labels and titles blocks
        }
        trace.push_back(line);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "create RiveVozOR.clsData",
                         "clsData put ExData",
                         "clsData put IsDataIn Boolean 0",
                         "clsData call GetArray String \"5\", Long 2",
                         "clsData get Cancel",
                         "clsData get ExData",
                         "clsData get NoMoreDataToGet",
                         "release RiveVozOR.clsData",
                     }));
}

}  // namespace
}  // namespace tallyscope::addon_tests
