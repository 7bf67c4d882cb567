// The run-rule add-on in a dial read: the symbols it leaves in the chart
// reach the dial's information; without it the chart file's own stand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "addon_test_support.h"
#include "tallyscope/service/read_kv_files.h"
#include "tallyscope/service/run_rule_addon.h"
#include "support/source_tree.h"

namespace tallyscope::addon_tests {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

std::string ChartFile(const char* name) {
    return (test_support::SourceTree() / "tests" / "data" / "charts" / name)
        .string();
}

class RunRuleSymbolsTest : public AddOnTest {
  protected:
    DialInfo ReadDial(const char* chart = "v108_individuals.kvf") {
        clsReadKVFiles reader;
        DialInfoRequest request;
        request.strFileName = ChartFile(chart);
        request.intNumberOfSymbols = 3;
        DialInfo info;
        reader.GetDialInfoForKVFile(request, info);
        EXPECT_EQ(info.blnError, kFalse) << info.strErrorDescription;
        return info;
    }
};

TEST_F(RunRuleSymbolsTest, TheAddOnsSymbolsReachTheDialInformation) {
    // Every point's symbol code as the add-on leaves it: 7.
    std::string symbols = "array Symbol Integer 0";
    for (int i = 0; i < 400; ++i) symbols += " 7";
    AddOn().Script(AddOnScript("2;;symbols;", symbols + "\n"));
    // A chart without symbols of its own takes them from the add-on as well.
    for (const char* chart : {"v103_individuals.kvf", "v108_individuals.kvf"}) {
        const DialInfo info = ReadDial(chart);
        for (Long i = 1; i <= 3; ++i) EXPECT_EQ(info.intIndicatorSymbols(i), 7) << chart << i;
    }
    const DialInfo info = ReadDial();
    EXPECT_THAT(AddOn().Log(), Contains("clsData put DLLInfoString String \"KVInfoSpecial=symbols0;"
                                        "returnindicators;\\x09\""));
    EXPECT_THAT(AddOn().Log(),
                Contains("clsData put SymbTran Integer " + std::to_string(Chart().SymbTran)));
    for (Long i = 1; i <= 3; ++i) EXPECT_EQ(info.intIndicatorSymbols(i), 7) << i;
}

TEST_F(RunRuleSymbolsTest, WithoutTheAddOnTheChartsOwnSymbolsStandAndNothingIsShown) {
    platform::UnregisterAddOnClass("VeruDIVA.clsData");
    platform::UnregisterAddOnClass("VeruDIVA.clsInfo");
    AddOn().Script("");
    const DialInfo info = ReadDial();
    EXPECT_THAT(AddOn().Log(), IsEmpty());
    EXPECT_THAT(MessageTexts(), IsEmpty());
    EXPECT_NE(info.intIndicatorSymbols(3), 7);
    EXPECT_FALSE(RecomputeSymbolsWithRunRuleAddOn(0));
}

}  // namespace
}  // namespace tallyscope::addon_tests
