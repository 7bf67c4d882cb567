#include "batchweave/logic/command_line.h"

#include <gtest/gtest.h>

namespace batchweave {
namespace {

TEST(CommandLineFolderTest, TheFolderIsUsedAsGivenWithoutItsOuterQuotes) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"/data/dash", "/data/dash"},
        {"Plant ", "Plant "},  // a blank at either end is part of the name
        {" Plant", " Plant"},
        {"\"/data/my dash\"", "/data/my dash"},
        {"\"Plant \"", "Plant "},
        {"/data/my dash", "/data/my dash"},  // unquoted: used as it stands
        {"\"/data/dash/\"", "/data/dash/"},
        {"\"\"", ""},                      // two quotes: an empty name, no folder of any kind
        {"\"", "\""},                      // a lone quote is no pair
        {"\"/data/dash", "\"/data/dash"},  // nor is an opening quote alone
    };
    for (const auto& [line, folder] : cases) {
        EXPECT_EQ(CommandLineFolder(line), folder) << line;
    }
}

TEST(CommandLineFolderTest, ArgumentsAreJoinedAndNamesWindows1252CannotHoldRefused) {
    EXPECT_EQ(JoinProgramArguments({}), "");
    EXPECT_EQ(JoinProgramArguments({"/data/my", "dash"}), "/data/my dash");
    EXPECT_EQ(JoinProgramArguments({"/data/M\xC3\xBCller"}), "/data/M\xFCller");
    EXPECT_EQ(JoinProgramArguments({"/data/\xE2\x82\xAC"}), "/data/\x80");  // the euro sign
    std::string refusal;
    EXPECT_EQ(JoinProgramArguments({"/data/\xE5\x93\x81\xE8\xB3\xAA"}, &refusal), std::nullopt);
    EXPECT_NE(refusal.find("\"/data/\\u54C1\\u8CEA\""), std::string::npos) << refusal;
}

}  // namespace
}  // namespace batchweave
