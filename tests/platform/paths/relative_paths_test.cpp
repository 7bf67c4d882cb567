/*
 * Checks the path helpers against tables of folder, path and expected text. GetRelativePath turns
 * an absolute path into one relative to a folder, and GetAbsolutePath and AppendAbsolutePath
 * resolve it back. IsAbsolutePath, FolderOfPath, FileNameOfPath and the separator converters are
 * each pinned row by row. Two small drivers run each table under SCOPED_TRACE so that a failing
 * row reports its folder and path. Relative results are normally written with backslashes, even
 * for Linux folders, while URLs and drive or server paths written with forward slashes keep
 * forward slashes. Round-trip tests tie the two directions together: resolving a path made
 * relative to the same folder must give the input back.
 */
#include "platform/paths/relative_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Raw strings keep the Windows backslashes readable.
struct ConversionCase {
    // Base folder that the path is made relative to or resolved against.
    const char* folder;
    // Input path; in the round-trip table it is also the value that must come back.
    const char* path;
    // Expected output; the round-trip table sets it to nullptr and never reads it, comparing
    // against path instead.
    const char* expected;
};

// Runs GetRelativePath on each row; the trace line makes a failure name its row, since EXPECT_EQ
// alone would only print the two strings.
void ExpectRelative(const std::vector<ConversionCase>& cases) {
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string("folder ") + c.folder + ", path " + c.path);
        EXPECT_EQ(GetRelativePath(c.folder, c.path), c.expected);
    }
}

// Same driver for GetAbsolutePath, so the relative and absolute tables share one row type.
void ExpectAbsolute(const std::vector<ConversionCase>& cases) {
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string("folder ") + c.folder + ", path " + c.path);
        EXPECT_EQ(GetAbsolutePath(c.folder, c.path), c.expected);
    }
}

TEST(RelativePathsTest, WindowsFormsGiveTheOldRelativePaths) {
    // The row built from escaped bytes expects those bytes to match despite being written
    // differently in folder and path, yielding a.kvf; the server rows climb dash, share and
    // server1 to reach the two leading backslashes.
    ExpectRelative({
        // The folder's letter case is ignored, the path's own case is kept.
        {R"(C:\Data\Dash)", R"(c:\data\dash\Charts\a.kvf)", R"(Charts\a.kvf)"},
        {R"(C:\Data\Dash\)", R"(C:\Data\Other\a.kvf)", R"(..\Other\a.kvf)"},
        {R"(C:\Data\Dash\Sub\)", R"(C:\Other\a.kvf)", R"(..\..\..\Other\a.kvf)"},
        {R"(C:\Data\Dash)", R"(C:\Data\Dashboard\a.kvf)", R"(..\Dashboard\a.kvf)"},
        {R"(C:\)", R"(C:\a.kvf)", R"(a.kvf)"},
        {"C:", R"(C:\Data\a.kvf)", R"(Data\a.kvf)"},
        {R"(C:\Data\Dash\)", R"(C:\Data\Dash\Sub\)", R"(Sub\)"},
        {R"(C:\Data\Dash\)", R"(C:\Data\Dash\)", ""},
        {R"(C:\Data\Dash\)", R"(C:\Data\Dash)", R"(..\Dash)"},
        {"C:\\Donn\xE9"
         "es\\\xC9t\xE9",
         "c:\\donn\xC9"
         "es\\\xE9T\xC9\\a.kvf",
         "a.kvf"},
        // Different servers: climb to the two leading backslashes.
        {R"(\\server1\share\dash)", R"(\\server2\share\a.kvf)", R"(..\..\..\server2\share\a.kvf)"},
        {R"(\\server\share\dash)", R"(\\SERVER\share\dash\a.kvf)", R"(a.kvf)"},
    });
}

// With no common root the path comes back as given. This covers another drive, a relative path, a
// relative or empty folder, Windows forms mixed with Linux ones, a name containing a colon, and
// URLs with another scheme or another host.
TEST(RelativePathsTest, WhatCannotBeMadeRelativeComesBackUnchanged) {
    ExpectRelative({
        {R"(C:\Data\Dash\)", R"(D:\Data\Dash\a.kvf)", R"(D:\Data\Dash\a.kvf)"},
        {"", R"(C:\Data\a.kvf)", R"(C:\Data\a.kvf)"},
        {R"(C:\Data\Dash\)", R"(Charts\a.kvf)", R"(Charts\a.kvf)"},
        {R"(Data\Dash)", R"(C:\Data\Dash\a.kvf)", R"(C:\Data\Dash\a.kvf)"},
        {R"(C:\Data)", "/home/u/a.kvf", "/home/u/a.kvf"},
        {"/home/u/dash", R"(C:\Data\a.kvf)", R"(C:\Data\a.kvf)"},
        {"/home/u/dash", R"(\\server\share\a.kvf)", R"(\\server\share\a.kvf)"},
        {"/home/u/dash", "Charts/a.kvf", "Charts/a.kvf"},
        {"/home/u/dash", "a:b.kvf", "a:b.kvf"},
        {"/home/u/dash", "http://server/web/a.htm", "http://server/web/a.htm"},
        {"http://server/web", "/home/u/web/a.htm", "/home/u/web/a.htm"},
        // Another scheme or another host is another root.
        {"http://server/web", "https://server/web/a.htm", "https://server/web/a.htm"},
        {"http://one.example/web/", "http://two.example/web/a.htm", "http://two.example/web/a.htm"},
        {"http://server/web/", "mailto:someone@example.com", "mailto:someone@example.com"},
    });
}

// Linux paths are compared step by step like Windows ones, but the result uses backslashes.
// Against / the path /home/u needs two climbs and ends with a separator because the target is the
// root folder. The . and .. steps in the path are resolved first, so
// /home/u/dash/./Charts/../a.kvf reduces to a.kvf. A colon inside a Linux name is an ordinary
// character.
TEST(RelativePathsTest, LinuxPathsGiveRelativePathsWrittenAsTheFilesStoreThem) {
    ExpectRelative({
        {"/home/u/dash", "/home/u/dash/Charts/a.kvf", R"(Charts\a.kvf)"},
        {"/home/u/dash/", "/home/u/Other/a.kvf", R"(..\Other\a.kvf)"},
        {"/home/u/dash/sub/", "/home/Other/a.kvf", R"(..\..\..\Other\a.kvf)"},
        {"/home/u/dash", "/home/u/dashboard/a.kvf", R"(..\dashboard\a.kvf)"},
        {"/", "/a.kvf", "a.kvf"},
        {"/home/u", "/", R"(..\..\)"},
        {"/home/u/dash", "/home/u/dash", R"(..\dash)"},
        {"/home/u", "/data/a:b.kvf", R"(..\..\data\a:b.kvf)"},
        {"/home/u/dash", "/home/u/dash/./Charts/../a.kvf", "a.kvf"},
    });
}

// Letter case decides whether a Linux step matches: /home/u/Dash and /home/u/dash differ at their
// last step, so one climb is needed before dash.
TEST(RelativePathsTest, LinuxFoldersCompareWithTheirLetterCase) {
    ExpectRelative({
        {"/home/u/Dash", "/home/u/dash/a.kvf", R"(..\dash\a.kvf)"},
        {"/home/u/dash", "/home/U/dash/a.kvf", R"(..\..\U\dash\a.kvf)"},
        {"/Home", "/home/a.kvf", R"(..\home\a.kvf)"},
    });
}

TEST(RelativePathsTest, ForwardSlashFormsKeepTheOldSlashMode) {
    ExpectRelative({
        {"http://server/web", "http://server/web/pages/a.htm", "pages/a.htm"},
        {"http://server/web/", "http://server/other/a.htm", "../other/a.htm"},
        {"https://Server/web/", "https://server/web/a.htm", "a.htm"},
        {"C:/Data/Dash", "C:/Data/Dash/Charts/a.kvf", "Charts/a.kvf"},
        {R"(C:\Data\Dash)", "C:/Data/Other/a.kvf", "../Other/a.kvf"},
        {"//server1/share/dash", "//server2/share/a.kvf", "../../../server2/share/a.kvf"},
    });
}

TEST(RelativePathsTest, WindowsFormsResolveAsTheOldCodeDid) {
    ExpectAbsolute({
        {R"(C:\Data\Dash\)", R"(..\Other\a.kvf)", R"(C:\Data\Other\a.kvf)"},
        {R"(C:\Data\Dash)", "a.kvf", R"(C:\Data\Dash\a.kvf)"},
        {R"(C:\Data\)", R"(..\..\..\a.kvf)", R"(C:\a.kvf)"},
        {R"(C:\Data\Dash)", "", R"(C:\Data\Dash\)"},
        {R"(\\server1\share\dash)", R"(..\..\..\server2\share\a.kvf)", R"(\\server2\share\a.kvf)"},
        {R"(Data\Dash)", "a.kvf", R"(Data\Dash\a.kvf)"},
        // An empty folder puts a single backslash before the path.
        {"", "a.kvf", R"(\a.kvf)"},
        {"", R"(Charts\a.kvf)", R"(\Charts\a.kvf)"},
        // A slash in either argument gives the forward-slash form.
        {R"(C:\Data\Dash)", "Charts/a.kvf", "C:/Data/Dash/Charts/a.kvf"},
    });
}

// A path that IsAbsolutePath accepts is returned as it is, whatever the folder, including Windows
// and server forms against a Linux folder.
TEST(RelativePathsTest, AbsolutePathsAreReturnedUnchanged) {
    ExpectAbsolute({
        {R"(C:\Data\Dash)", R"(D:\Other\a.kvf)", R"(D:\Other\a.kvf)"},
        {R"(C:\Data\Dash)", R"(\\server\share\a.kvf)", R"(\\server\share\a.kvf)"},
        {R"(C:\Data\Dash)", "http://server/a.htm", "http://server/a.htm"},
        {"/home/u/dash", "/data/a.kvf", "/data/a.kvf"},
        // A Windows drive path is kept as it is (and simply not found).
        {"/home/u/dash", R"(C:\Data\a.kvf)", R"(C:\Data\a.kvf)"},
        {"/home/u/dash", R"(\\server\share\a.kvf)", R"(\\server\share\a.kvf)"},
        {"/home/u/dash", "https://server/a.htm", "https://server/a.htm"},
        {"/home/u/dash", "mailto:someone@example.com", "mailto:someone@example.com"},
    });
}

TEST(RelativePathsTest, RelativePathsMadeOnWindowsResolveAgainstLinuxFolders) {
    ExpectAbsolute({
        {"/home/u/dash/", R"(..\Other\a.kvf)", "/home/u/Other/a.kvf"},
        {"/home/u/dash", R"(Charts\a.kvf)", "/home/u/dash/Charts/a.kvf"},
        {"/home/u/dash", "Charts/a.kvf", "/home/u/dash/Charts/a.kvf"},
        {"/home/u/dash", R"(Charts/Sub\a.kvf)", "/home/u/dash/Charts/Sub/a.kvf"},
        {"/home/u/dash", R"(..\..\..\..\a.kvf)", "/a.kvf"},
        {"/home/u/dash", R"(.\a.kvf)", "/home/u/dash/a.kvf"},
        {"/home/u/dash", "a:b.kvf", "/home/u/dash/a:b.kvf"},
        {"/home/u/dash", "", "/home/u/dash/"},
        {"/home/u/dash", R"(Charts\)", "/home/u/dash/Charts/"},
        {"/home/u/dash", "..", "/home/u"},
        {"/home/u/dash", R"(..\..\..)", "/"},
        {"/", "a.kvf", "/a.kvf"},
        {"/", "..", "/"},
    });
}

// URL folders resolve with forward slashes even from backslash input. The folder is treated as a
// folder even without a trailing slash, so ../ from pages reaches web. Scheme and host form the
// root, so surplus climbs cannot remove the server.
TEST(RelativePathsTest, WebFoldersResolveWithForwardSlashes) {
    ExpectAbsolute({
        {"http://server/web/pages", "../other.htm", "http://server/web/other.htm"},
        {"http://server/web/", "pages/a.htm", "http://server/web/pages/a.htm"},
        {"http://server/web/", R"(pages\a.htm)", "http://server/web/pages/a.htm"},
        // Climbing stops at the server.
        {"http://server/web", "../../../a.htm", "http://server/a.htm"},
    });
}

TEST(RelativePathsTest, ParentStepInsideThePathIsResolvedWhereItStands) {
    ExpectAbsolute({
        {R"(C:\Data\Dash)", R"(a\..\b.kvf)", R"(C:\Data\Dash\b.kvf)"},
        {R"(C:\Data\Dash)", R"(Charts\Sub\..\..\a.kvf)", R"(C:\Data\Dash\a.kvf)"},
        {R"(C:\Data\Dash)", R"(..\x\..\..\a.kvf)", R"(C:\a.kvf)"},
        {"/home/u/dash", "Charts/../a.kvf", "/home/u/dash/a.kvf"},
        {"/home/u/dash", R"(..\x\..\..\a.kvf)", "/home/a.kvf"},
        {"http://server/web/pages", "x/../a.htm", "http://server/web/pages/a.htm"},
    });
}

// Appending resolves exactly as GetAbsolutePath does and leaves the text
// before it alone (its separators too, in the slash mode).
TEST(RelativePathsTest, AppendingResolvesBehindWhatIsThere) {
    // The expected text is always the prefix followed by the GetAbsolutePath result. So the
    // prefix's separators neither change nor choose the slash mode: kept/ followed by \a.kvf stays
    // as written. Climbing also stops at the folder's root instead of eating into the prefix, as
    // the row with four climbs shows.
    const std::vector<ConversionCase> cases = {
        {"/home/u/dash", "Charts/../a.kvf", "/home/u/dash/a.kvf"},
        {"/home/u/dash", "../../../..", "/"},
        {R"(C:\Data\Dash)", R"(..\x\..\..\a.kvf)", R"(C:\a.kvf)"},
        {"C:/Data/Dash", "a.kvf", "C:/Data/Dash/a.kvf"},
        {"http://server/web", "../../../a.htm", "http://server/a.htm"},
        {"", "a.kvf", R"(\a.kvf)"},
        {"/home/u", "/abs/x.htm", "/abs/x.htm"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string("folder ") + c.folder + ", path " + c.path);
        // The prefixes end in a backslash, a slash and a colon, the characters that separate steps
        // or mark roots in the paths.
        for (const std::string before : {"", R"(kept\)", "kept/", "kept:"}) {
            std::string text = before;
            AppendAbsolutePath(text, c.folder, c.path);
            EXPECT_EQ(text, before + c.expected);
        }
    }
}

// A path of many steps: the steps are applied one by one, whatever their
// number.
TEST(RelativePathsTest, APathOfManyStepsResolvesStepByStep) {
    // Each of the 100000 repetitions adds a step containing a space, a .. that cancels it, a kept
    // line step and a . step, so the net change is one line/ per repetition.
    std::string steps;
    std::string expected = "/home/u/web/";
    std::string climbs;
    for (int k = 0; k < 100000; ++k) {
        steps += "a b/../line/./";
        expected += "line/";
        climbs += "../";
    }
    // With no climbs, one line/ survives per repetition.
    EXPECT_EQ(GetAbsolutePath("/home/u/web/", steps + "x.htm"), expected + "x.htm");
    // One ../ per repetition undoes exactly the kept line steps, returning to the folder.
    EXPECT_EQ(GetAbsolutePath("/home/u/web/", steps + climbs + "x.htm"), "/home/u/web/x.htm");
    // A second run of climbs goes past the folder and is stopped at /, so the surplus is dropped
    // rather than refused.
    EXPECT_EQ(GetAbsolutePath("/home/u/web/", steps + climbs + climbs + "x.htm"), "/x.htm");
}

// GetAbsolutePath must undo GetRelativePath for every pair. This includes a path equal to a
// folder, the root itself, a path differing only in letter case, one with escaped bytes and one
// ending in a separator.
TEST(RelativePathsTest, RelativeThenAbsoluteGivesThePathBack) {
    const std::vector<std::string> folders = {"/home/u/dash", "/home/u/dash/", "/", "/data"};
    const std::vector<std::string> linuxPaths = {
        "/home/u/dash/a.kvf",
        "/home/u/dash/Charts/a.kvf",
        "/home/u/Other/a.kvf",
        "/home/a.kvf",
        "/a.kvf",
        "/data/a:b.kvf",
        "/home/u/dash",
        "/home/u/dash/Sub/",
        "/home/U/Dash/a.kvf",
        "/home/u/dash\xE9/a.kvf",
        "/",
    };
    for (const std::string& folder : folders) {
        for (const std::string& path : linuxPaths) {
            SCOPED_TRACE("folder " + folder + ", path " + path);
            EXPECT_EQ(GetAbsolutePath(folder, GetRelativePath(folder, path)), path);
        }
    }
    // Drive, server and URL pairs; the expected field is left null because each path must come
    // back unchanged.
    const std::vector<ConversionCase> windowsPairs = {
        {R"(C:\Data\Dash)", R"(C:\Data\Dash\Charts\a.kvf)", nullptr},
        {R"(C:\Data\Dash\Sub\)", R"(C:\Other\a.kvf)", nullptr},
        {R"(C:\Data\Dash\)", R"(C:\Data\Dash)", nullptr},
        {R"(\\server1\share\dash)", R"(\\server2\share\a.kvf)", nullptr},
        {"http://server/web/pages", "http://server/web/other.htm", nullptr},
        {"http://server/web", "http://server/a.htm", nullptr},
    };
    for (const ConversionCase& c : windowsPairs) {
        SCOPED_TRACE(std::string("folder ") + c.folder + ", path " + c.path);
        EXPECT_EQ(GetAbsolutePath(c.folder, GetRelativePath(c.folder, c.path)), c.path);
    }
}

TEST(RelativePathsTest, AbsolutePathRule) {
    struct Case {
        const char* path;
        bool absolute;
    };
    const Case cases[] = {
        {"/home/u/a.kvf", true},
        {"/", true},
        {"/data/a:b.kvf", true},
        {"a:b.kvf", false},
        {"notes:x.kvf", false},
        {R"(C:\Data\a.kvf)", true},
        {R"(c:\data\a.kvf)", true},
        {"c:/data/a.kvf", true},
        {"C:a.kvf", true},
        {"C:", true},
        {"c:", true},
        {R"(\\server\share\a.kvf)", true},
        {"//server/share/a.kvf", true},
        {R"(\Data\a.kvf)", false},
        {R"(Charts\a.kvf)", false},
        {R"(..\a.kvf)", false},
        {"a.kvf", false},
        {"", false},
        {"http://server/a.htm", true},
        {"HTTPS://server/a.htm", true},
        {"svn+ssh://server/x", true},
        {"mailto:someone@example.com", true},
        {"MailTo:someone@example.com", true},
        {"ftp:/server", false},
        {"1http://server", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
    }
}

TEST(RelativePathsTest, FolderAndFileNameOfPath) {
    struct Case {
        std::string path;
        std::string folder;
        std::string fileName;
    };
    // FolderOfPath keeps everything up to and including the last separator of either kind, and a
    // bare name is returned whole. FileNameOfPath keeps what follows that separator. A drive colon
    // splits the file name but not the folder: C:a.kvf has folder C:a.kvf and file name a.kvf.
    const Case cases[] = {
        // A bare name is its own folder, as the old routine had it.
        {"a.kvf", "a.kvf", "a.kvf"},
        {"", "", ""},
        {R"(C:\Data\a.kvf)", R"(C:\Data\)", "a.kvf"},
        {R"(C:\Data\)", R"(C:\Data\)", ""},
        {"C:a.kvf", "C:a.kvf", "a.kvf"},
        {"/home/u/a.kvf", "/home/u/", "a.kvf"},
        {R"(Charts/Sub\a.kvf)", R"(Charts/Sub\)", "a.kvf"},
        {"/data/a:b.kvf", "/data/", "a:b.kvf"},
        {"a:b.kvf", "a:b.kvf", "a:b.kvf"},
        {"http://server/web/a.htm", "http://server/web/", "a.htm"},
        {std::string("/da\0ta/a\0b.kvf", 14), std::string("/da\0ta/", 7),
         std::string("a\0b.kvf", 7)},
    };
    // The last row holds embedded NUL bytes with explicit lengths, so both functions must work on
    // the whole std::string and not stop at the first NUL.
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOfPath(c.path), c.fileName) << c.path;
    }
}

// UsesForwardSlashes separates URLs from backslash paths. The converters swap only the separator
// bytes and leave every other byte, escaped ones included, as it is.
TEST(RelativePathsTest, SeparatorConversions) {
    EXPECT_TRUE(UsesForwardSlashes("http://server"));
    EXPECT_FALSE(UsesForwardSlashes(R"(C:\Data)"));
    EXPECT_EQ(BackslashesToSlashes("C:\\Donn\xE9"
                                   "es\\a/b"),
              "C:/Donn\xE9"
              "es/a/b");
    EXPECT_EQ(SlashesToBackslashes("/home/u\xE9/a\\b"), "\\home\\u\xE9\\a\\b");
}

}  // namespace
}  // namespace platform
