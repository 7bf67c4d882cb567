#include "batchweave/logic/command_line.h"

#include <gtest/gtest.h>

namespace batchweave {
namespace {

TEST(CommandLineFolderTest, TrimsAndUnquotes) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"/data/dash", "/data/dash"},
        {"  /data/dash  ", "/data/dash"},
        {"\"/data/my dash\"", "/data/my dash"},
        {"  \"/data/my dash\" ", "/data/my dash"},
        {"/data/my dash", "/data/my dash"},  // unquoted: used as it stands
        {"\"/data/dash/\"", "/data/dash/"},
        {"\"", ""},  // a lone quote: nothing left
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
    EXPECT_EQ(JoinProgramArguments({"/data/\xE4\xB8\xAD"}), std::nullopt);  // a CJK character
}

}  // namespace
}  // namespace batchweave
