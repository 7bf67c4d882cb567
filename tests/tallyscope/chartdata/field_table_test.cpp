// The chart field table itself: names, aliases, rules, and the document that
// lists them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "tallyscope/chartdata/working_chart.h"
#include "support/source_tree.h"

namespace tallyscope {
namespace {

// Splits the FieldInfo's alias text into words at whitespace; an empty alias text gives an empty
// vector, and runs of spaces give no empty entries.
std::vector<std::string> AliasesOf(const FieldInfo& info) {
    std::vector<std::string> aliases;
    std::istringstream words{std::string(info.aliases)};
    for (std::string word; words >> word;) aliases.push_back(word);
    return aliases;
}

// Record fields come first and library fields after them, so each test walks the whole table that
// FindChartField searches.
std::vector<FieldInfo> AllFields() {
    std::vector<FieldInfo> fields(kRecordFields.begin(), kRecordFields.end());
    fields.insert(fields.end(), kLibraryFields.begin(), kLibraryFields.end());
    return fields;
}

// Names and aliases share one set after LCase, so two entries that differ only in case, or a name
// repeated as its own alias or as another field's alias, fail the insert and are reported by the
// offending name.
TEST(ChartFieldTableTest, EveryNameAndAliasNamesOneFieldWhateverItsCase) {
    std::set<std::string> seen;
    for (const FieldInfo& info : AllFields()) {
        std::vector<std::string> names = AliasesOf(info);
        names.emplace_back(info.name);
        for (const std::string& name : names) {
            EXPECT_TRUE(seen.insert(platform::LCase(name)).second) << name;
        }
    }
}

// Every record field carries some copy rule other than kNone, and every library field carries
// kNone; a field moved between the two lists without changing its rule fails here.
TEST(ChartFieldTableTest, OnlyTheLibrarysOwnFieldsStayOutOfTheRecord) {
    for (const FieldInfo& info : kRecordFields) {
        EXPECT_NE(info.copy, CopyRule::kNone) << info.name;
    }
    for (const FieldInfo& info : kLibraryFields) {
        EXPECT_EQ(info.copy, CopyRule::kNone) << info.name;
    }
}

// Only the fields with the kCount rule are gathered, and the set must equal exactly these four
// names, so adding or dropping a kCount field breaks the test.
TEST(ChartFieldTableTest, ExactlyTheFourCountsAreCopiedBeforeTheArrays) {
    std::set<std::string_view> counts;
    for (const FieldInfo& info : kRecordFields) {
        if (info.copy == CopyRule::kCount) counts.insert(info.name);
    }
    EXPECT_EQ(counts, (std::set<std::string_view>{"CType", "TNVal", "NSam", "ParetoNumber"}));
}

TEST(ChartFieldTableTest, FindsFieldsByNameOrAlias) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"strKelvaneFileName", "strKelvaneFileName"},
        {"DataN", "strKelvaneFileName"},
        {"changedata", "blnDataChanged"},
        {"blnWorkingChartChanged", "blnDataChanged"},
        {"GType", "intGraph"},
        {"MLimShow", "blnStatsCalculated"},
        {"blnStatisticsComputed", "blnStatsCalculated"},
        {"LogNosUsed", "blnLogNos"},
        {"NVal", "intIncludedPoints"},
        {"DatIn", "blnEnoughPoints"},
        {"DecimalPlaces", "DecPl"},
        {"ExtraVF", "XV"},
        {"CreatedDate", "dteCreated"},
        {"intNewChartNumber", "intUntitledChartNumber"},
        {"lngShiftedAlongTotalNumber", "lngShiftedAlong"},
        {"ExDatalngShiftedAlongForStartTotalNumber", "lngShiftedAlongTotal"},
        {"lngChartError", "lngChartError"},
    };
    // Each pair is a lookup text and the canonical name the found FieldInfo must carry, so an
    // alias such as "DataN" must resolve to strKelvaneFileName.
    for (const auto& [name, canonical] : cases) {
        const FieldInfo* found = FindChartField(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name, canonical) << name;
    }
    // An unknown name and the empty name both find nothing.
    EXPECT_EQ(FindChartField("NoSuchField"), nullptr);
    EXPECT_EQ(FindChartField(""), nullptr);
}

// docs/chart-fields.md, found from this source file's place in the tree.
std::string FieldDocument() {
    // If the file can't be opened the stream reads nothing, the text comes back empty and the
    // ASSERT in the next test stops it.
    const std::filesystem::path root = test_support::SourceTree();
    std::ifstream file(root / "docs" / "chart-fields.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ChartFieldTableTest, TheDocumentListsEveryFieldAndAlias) {
    const std::string document = FieldDocument();
    ASSERT_FALSE(document.empty());
    for (const FieldInfo& info : AllFields()) {
        std::vector<std::string> names = AliasesOf(info);
        names.emplace_back(info.name);
        for (const std::string& name : names) {
            // A name counts only when it is wrapped in backticks, so alias DataN needs "`DataN`"
            // somewhere; a mention in plain prose does not satisfy the check.
            EXPECT_NE(document.find("`" + name + "`"), std::string::npos) << name;
        }
    }
}

}  // namespace
}  // namespace tallyscope
