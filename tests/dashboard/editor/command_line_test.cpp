/*
 * Tests how the editor reads its command line. ParseCommandLine is at the centre: a table of raw
 * lines fixes the web-pages switch, the optional update choice and the file name it must return.
 * JoinArguments and ProgramLine build the lines it reads from argument lists, and ProgramLine
 * resolves names against a working folder. Further tests cover when a run can go without a
 * display, how relative names become absolute, which names are reported as foreign, and how a
 * single existing file is taken whole even when its name looks like quotes or switches.
 */
#include "dashboard/editor/logic/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace dashboard::editor {
namespace {

// One table row: the raw line, the expected web switch, the update choice (no value when no update
// switch counts) and the file name.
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

// The rows show that blanks are trimmed. A quoted name ends at its closing quote and drops what
// follows; an unclosed quote runs to the end. "/jpeg" is matched without regard to case only when
// a blank follows it, and when both update switches appear the later one wins.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTable,
    ::testing::Values(Case{"", false, std::nullopt, ""}, Case{"   ", false, std::nullopt, ""},
                      Case{"x.dsh", false, std::nullopt, "x.dsh"},
                      Case{"  /home/a b/x.dsh  ", false, std::nullopt, "/home/a b/x.dsh"},
                      Case{"\"/home/a b/x.dsh\" trailing", false, std::nullopt, "/home/a b/x.dsh"},
                      Case{"\"/home/x.dsh", false, std::nullopt, "/home/x.dsh"},
                      // Quotes that end the line hold the whole name, quotes inside too.
                      Case{"\"/home/a\"b.dsh\"", false, std::nullopt, "/home/a\"b.dsh"},
                      Case{"\"/jpeg x/y.dsh\"", false, std::nullopt, "/jpeg x/y.dsh"},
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

// Two arguments joined with a blank parse the same as one argument holding both, so the parser
// cannot tell them apart. Quotes inside arguments are kept as written, and no arguments give an
// empty line.
TEST(CommandLine, JoinedArgumentsReadLikeOneQuotedArgument) {
    EXPECT_EQ(ParseCommandLine(JoinArguments({"/jpeg", "x.dsh"})),
              ParseCommandLine(JoinArguments({"/jpeg x.dsh"})));
    EXPECT_EQ(JoinArguments({"/jpeg", "\"a b.dsh\""}), "/jpeg \"a b.dsh\"");
    EXPECT_EQ(JoinArguments({}), "");
}

// Only a web-page run with a file name can go without a display. A bare "/jpeg" parses as a plain
// file name, so it fails as well.
TEST(CommandLine, OnlyAWebPageRunWithAFileWorksWithoutADisplay) {
    const struct {
        const char* line;
        bool runs;
    } cases[] = {{"", false},           {"x.dsh", false},          {"/jpeg", false},
                 {"/jpeg x.dsh", true}, {"/jpeg /noupdate x.dsh", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(CanRunWithoutDisplay(ParseCommandLine(c.line)), c.runs) << c.line;
    }
    // The usage text must include the web-switch form of the command.
    EXPECT_NE(NoDisplayUsage().find("vedivurev /jpeg"), std::string::npos);
}

// A trailing slash on the folder and ".." are both handled, so "/work/" with "../x.dsh" collapses
// to "/x.dsh". An absolute name ignores the folder, and an empty name stays empty.
TEST(CommandLine, RelativeNamesBecomeAbsoluteAgainstTheWorkingFolder) {
    EXPECT_EQ(AbsoluteFileName("/work", "examples/x.dsh"), "/work/examples/x.dsh");
    EXPECT_EQ(AbsoluteFileName("/work/", "../x.dsh"), "/x.dsh");
    EXPECT_EQ(AbsoluteFileName("/work", "/abs/x.dsh"), "/abs/x.dsh");
    EXPECT_EQ(AbsoluteFileName("/work", ""), "");
}

// Each argument list is searched for a file name that Windows-1252 cannot hold, and that name is
// returned as written. In a single argument that also holds the switch, only the name is returned,
// without the switch or quotes. An empty list gives no value.
TEST(CommandLine, NamesWindows1252CannotHoldAreFound) {
    EXPECT_EQ(ForeignFileName({"/jpeg", "caf\xC3\xA9.dsh"}), std::nullopt);
    EXPECT_EQ(ForeignFileName({"/jpeg", "\xE5\x93\x81\xE8\xB3\xAA.dsh"}),
              "\xE5\x93\x81\xE8\xB3\xAA.dsh");
    EXPECT_EQ(ForeignFileName({"/jpeg \"/d/\xE5\x93\x81.dsh\""}), "/d/\xE5\x93\x81.dsh");
    EXPECT_EQ(ForeignFileName({}), std::nullopt);
}

// A single argument naming an existing file is that file, whatever it holds.
TEST(CommandLine, ASingleExistingFileIsTakenWhole) {
    // A folder named with the process id under the temporary directory keeps concurrent runs
    // apart. Only EXPECT checks follow, so the removal at the end is always reached.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cmdline-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "update x");
    std::ofstream(folder / "a\"b.dsh") << "x";
    std::ofstream(folder / "update x" / "c.dsh") << "x";
    const std::string base = folder.string();
    // Each name contains a quote or starts with a folder called "update". Given as one existing
    // path, each is taken whole with no web switch. Given as a relative name, it is resolved
    // against the working folder passed to ProgramLine.
    for (const std::string name : {"a\"b.dsh", "update x/c.dsh"}) {
        const std::string line = ProgramLine({base + "/" + name}, "/elsewhere");
        EXPECT_EQ(ParseCommandLine(line).fileName, base + "/" + name) << line;
        EXPECT_FALSE(ParseCommandLine(line).webPagesOnly);
        EXPECT_EQ(ParseCommandLine(ProgramLine({name}, base)).fileName, base + "/" + name);
    }
    // Two arguments that name no existing file are parsed as usual: the switch is read and "x.dsh"
    // is resolved against "/w".
    EXPECT_EQ(ParseCommandLine(ProgramLine({"/jpeg", "x.dsh"}, "/w")).fileName, "/w/x.dsh");
    EXPECT_TRUE(ParseCommandLine(ProgramLine({"/jpeg", "x.dsh"}, "/w")).webPagesOnly);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dashboard::editor
