#include "dashboard/editor/logic/command_line.h"

#include <gtest/gtest.h>

namespace dashboard::editor {
namespace {

struct Case {
    const char* line;
    bool webPagesOnly;
    std::optional<bool> update;
    const char* fileName;
};

class CommandLineTable : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTable, Parses) {
    const Case& c = GetParam();
    const CommandLine parsed = ParseCommandLine(c.line);
    EXPECT_EQ(parsed.webPagesOnly, c.webPagesOnly) << c.line;
    EXPECT_EQ(parsed.updateDialsFirst, c.update) << c.line;
    EXPECT_EQ(parsed.fileName, c.fileName) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTable,
    ::testing::Values(Case{"", false, std::nullopt, ""}, Case{"   ", false, std::nullopt, ""},
                      Case{"x.dsh", false, std::nullopt, "x.dsh"},
                      Case{"  /home/a b/x.dsh  ", false, std::nullopt, "/home/a b/x.dsh"},
                      Case{"\"/home/a b/x.dsh\" trailing", false, std::nullopt, "/home/a b/x.dsh"},
                      Case{"\"/home/x.dsh", false, std::nullopt, "/home/x.dsh"},
                      Case{"/jpeg x.dsh", true, std::nullopt, "x.dsh"},
                      Case{"/JPEG X.dsh", true, std::nullopt, "X.dsh"},
                      // The switch alone loses its blank in the trimming: a file name.
                      Case{"/jpeg ", false, std::nullopt, "/jpeg"},
                      Case{"/jpeg /update x.dsh", true, true, "x.dsh"},
                      Case{"/jpeg /noupdate \"x y.dsh\"", true, false, "x y.dsh"},
                      Case{"/jpeg /update /noupdate x.dsh", true, false, "x.dsh"},
                      // Without the web switch the update switches are part of the name.
                      Case{"/update x.dsh", false, std::nullopt, "/update x.dsh"},
                      Case{"/noupdate /jpeg x.dsh", false, std::nullopt, "/noupdate /jpeg x.dsh"}));

TEST(CommandLine, JoinedArgumentsReadLikeOneQuotedArgument) {
    EXPECT_EQ(ParseCommandLine(JoinArguments({"/jpeg", "x.dsh"})),
              ParseCommandLine(JoinArguments({"/jpeg x.dsh"})));
    EXPECT_EQ(JoinArguments({"/jpeg", "\"a b.dsh\""}), "/jpeg \"a b.dsh\"");
    EXPECT_EQ(JoinArguments({}), "");
}

TEST(CommandLine, OnlyAWebPageRunWithAFileWorksWithoutADisplay) {
    const struct {
        const char* line;
        bool runs;
    } cases[] = {{"", false},           {"x.dsh", false},          {"/jpeg", false},
                 {"/jpeg x.dsh", true}, {"/jpeg /noupdate x.dsh", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(CanRunWithoutDisplay(ParseCommandLine(c.line)), c.runs) << c.line;
    }
    EXPECT_NE(NoDisplayUsage().find("vedivurev /jpeg"), std::string::npos);
}

TEST(CommandLine, RelativeNamesBecomeAbsoluteAgainstTheWorkingFolder) {
    EXPECT_EQ(AbsoluteFileName("/work", "examples/x.dsh"), "/work/examples/x.dsh");
    EXPECT_EQ(AbsoluteFileName("/work/", "../x.dsh"), "/x.dsh");
    EXPECT_EQ(AbsoluteFileName("/work", "/abs/x.dsh"), "/abs/x.dsh");
    EXPECT_EQ(AbsoluteFileName("/work", ""), "");
}

}  // namespace
}  // namespace dashboard::editor
