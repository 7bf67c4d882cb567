/*
 * Tests SearchThisAndSubFolders, which lists the files matching a pattern in a folder, and
 * optionally in its subfolders, as paths each ended by CRLF, and reports what it cannot list
 * through an optional list of refusals. The fixture builds files under a top folder A in the
 * isolated root, and Found runs the search and turns the list back into paths relative to A. Cases
 * cover breadth-first order with names sorted ignoring case, trailing separators, links,
 * unreadable folders and entries, paths too long to open, and names that cannot be held. The
 * permission cases put modes back before they skip or end.
 */
#include "batchweave/logic/folder_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/deep_tree.h"
#include "support/enforced_permissions.h"
#include "support/isolated_environment.h"

namespace batchweave {
namespace {

namespace fs = std::filesystem;

class FolderSearchTest : public test_support::IsolatedTest {
  protected:
    fs::path Top() const { return RootFolder() / "A"; }
    // Creates the file's parent folders first, then writes one byte to it, so a path such as
    // "B/D/d1.dsh" makes the whole chain.
    void File(const fs::path& relative) {
        fs::create_directories((Top() / relative).parent_path());
        std::ofstream(Top() / relative) << "x";
    }
    // The found paths relative to the top folder, in order.
    std::vector<std::string> Found(bool subFolders, std::vector<std::string>* refused = nullptr,
                                   const std::string& start = {}) const {
        // An empty start searches Top; false asks for files, as the folders-only test passes true
        // to get the folder list, and refused is handed on unchanged, null included.
        std::string list = SearchThisAndSubFolders(start.empty() ? Top().string() : start, "*.dsh",
                                                   subFolders, false, refused);
        std::vector<std::string> found;
        // Paths under Top lose this prefix; any other path is kept whole.
        const std::string prefix = Top().string() + "/";
        // Cuts off one CRLF-ended entry at a time: "T/a1.dsh\r\nT/a2.dsh\r\n" gives "a1.dsh", then
        // "a2.dsh", and leaves an empty string.
        for (std::size_t end = list.find("\r\n"); end != std::string::npos;
             end = list.find("\r\n")) {
            std::string path = list.substr(0, end);
            list.erase(0, end + 2);
            found.push_back(path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path);
        }
        // Every entry, the last one included, must end in CRLF; any text after the last CRLF would
        // be left here.
        EXPECT_EQ(list, "");
        return found;
    }
    // The tree of the window's description: A (a1, a2), A/B (b1), A/C (c1),
    // A/B/D (d1), made in an order unlike the search's.
    void MakeTree() {
        // The files are made in a scrambled order, and notes.txt does not match the pattern, so
        // the tests show sorting and filtering rather than creation order.
        File("C/c1.dsh");
        File("B/D/d1.dsh");
        File("a2.dsh");
        File("B/b1.dsh");
        File("a1.dsh");
        File("notes.txt");
    }
};

TEST_F(FolderSearchTest, BreadthFirstWithEachFoldersFilesByName) {
    MakeTree();
    // Breadth first: A's own files, then those of its direct subfolders B and C, and only then
    // those of B/D one level further down.
    EXPECT_EQ(Found(true),
              (std::vector<std::string>{"a1.dsh", "a2.dsh", "B/b1.dsh", "C/c1.dsh", "B/D/d1.dsh"}));
}

TEST_F(FolderSearchTest, WithoutSubfoldersOnlyTheFoldersOwnFiles) {
    MakeTree();
    EXPECT_EQ(Found(false), (std::vector<std::string>{"a1.dsh", "a2.dsh"}));
}

TEST_F(FolderSearchTest, ATrailingSeparatorIsDroppedAndNeverDoubled) {
    MakeTree();
    // Both separators are dropped; if one were doubled, the listed paths would not start with Top
    // plus "/", the prefix would stay and these names would not match.
    EXPECT_EQ(Found(false, nullptr, Top().string() + "/"),
              (std::vector<std::string>{"a1.dsh", "a2.dsh"}));
    EXPECT_EQ(Found(false, nullptr, Top().string() + "\\"),
              (std::vector<std::string>{"a1.dsh", "a2.dsh"}));
}

TEST_F(FolderSearchTest, LetterCaseIsIgnoredInTheExtensionAndTheOrder) {
    File("b.DSH");
    File("A.dsh");
    File("c.Dsh");
    File("d.dshx");
    File("e.dsh.bak");
    File("sub/x.dsh");
    File("Sub2/y.dsh");
    File("SUB3/z.dsh");
    // A.dsh sorts before b.DSH, and sub, Sub2 and SUB3 keep that order, so case is ignored; d.dshx
    // and e.dsh.bak fail because the pattern must match to the end of the name.
    EXPECT_EQ(Found(true), (std::vector<std::string>{"A.dsh", "b.DSH", "c.Dsh", "sub/x.dsh",
                                                     "Sub2/y.dsh", "SUB3/z.dsh"}));
}

TEST_F(FolderSearchTest, LinksToFoldersAreNotFollowedSoALoopEnds) {
    File("one.dsh");
    File("B/two.dsh");
    // B/loop leads back to Top, so following it would reach the same files again; the dangling
    // link names a folder that does not exist.
    fs::create_directory_symlink(Top(), Top() / "B" / "loop");
    fs::create_directory_symlink(RootFolder() / "elsewhere", Top() / "dangling");
    EXPECT_EQ(Found(true), (std::vector<std::string>{"one.dsh", "B/two.dsh"}));
}

TEST_F(FolderSearchTest, AnUnreadableFolderIsNamedAndTheOthersSearched) {
    File("one.dsh");
    File("closed/two.dsh");
    File("open/three.dsh");
    fs::permissions(Top() / "closed", fs::perms::none);
    std::vector<std::string> refused;
    std::vector<std::string> found;
    // RunWithPermissionsEnforced returns false when it could not run the search with permissions
    // applied; the skip message names the superuser for that case.
    const bool ran =
        test_support::RunWithPermissionsEnforced([&] { found = Found(true, &refused); });
    // The mode is put back before the skip check, because GTEST_SKIP returns from the test at
    // once.
    fs::permissions(Top() / "closed", fs::perms::owner_all);
    if (!ran) GTEST_SKIP() << "the superuser reads every folder";
    EXPECT_EQ(found, (std::vector<std::string>{"one.dsh", "open/three.dsh"}));
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "The folder \"" + (Top() / "closed").string() +
                           "\" could not be read (Permission denied); the dashboards in it were "
                           "not made."}));
}

// A folder that can be read but not searched (mode 444) lists its names but
// its entries cannot be examined: its dashboards are named, and so is a
// subfolder (its folder's listing says it is one), which cannot be read.
TEST_F(FolderSearchTest, ADashboardThatCannotBeExaminedIsNamedNotPassedOver) {
    File("one.dsh");
    File("locked/two.dsh");
    File("locked/notes.txt");
    File("locked/inner/three.dsh");
    File("open/four.dsh");
    const fs::path locked = Top() / "locked";
    const std::string dashboard = "The dashboard \"" + (locked / "two.dsh").string() +
                                  "\" could not be examined (Permission denied); its web pages "
                                  "were not made.";
    const std::string folder = "The folder \"" + (locked / "inner").string() +
                               "\" could not be read (Permission denied); the dashboards in it "
                               "were not made.";
    struct Case {
        const char* name;
        std::string start;
        bool subFolders;
        std::vector<std::string> found;
        std::vector<std::string> refused;
    };
    // Starting at Top without subfolders never enters locked, so nothing is refused. Starting in
    // locked itself names two.dsh but not inner, because subfolders are off. notes.txt is never
    // mentioned, since it does not match.
    const Case cases[] = {
        {"FromTheTop", Top().string(), true, {"one.dsh", "open/four.dsh"}, {dashboard, folder}},
        {"FromTheTopWithoutSubfolders", Top().string(), false, {"one.dsh"}, {}},
        {"TheFolderItself", locked.string(), false, {}, {dashboard}},
    };
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const Case& c : cases) {
        std::vector<std::string> refused;
        std::vector<std::string> found;
        const bool ran = test_support::RunWithPermissionsEnforced(
            [&] { found = Found(c.subFolders, &refused, c.start); });
        if (!ran) {
            // Restored before skipping, since GTEST_SKIP leaves the test before the restore at its
            // end.
            fs::permissions(locked, fs::perms::owner_all);
            GTEST_SKIP() << "the superuser searches every folder";
        }
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(refused, c.refused) << c.name;
    }
    fs::permissions(locked, fs::perms::owner_all);
}

// An entry that is there and cannot be examined for another reason, a link
// that leads to itself, is named too when it is a dashboard; a link to
// nothing (gone) and a name that is no dashboard are passed over. Needs no
// permissions, so it holds for the superuser as well.
TEST_F(FolderSearchTest, ALinkThatCannotBeFollowedIsNamedWhenItIsADashboard) {
    File("good.dsh");
    // loop.dsh points at itself, so examining it fails with too many links. loop.txt fails the
    // same way but is no dashboard, and gone.dsh leads to a missing file, so only loop.dsh is
    // refused.
    fs::create_symlink("loop.dsh", Top() / "loop.dsh");
    fs::create_symlink("loop.txt", Top() / "loop.txt");
    fs::create_symlink(RootFolder() / "none.dsh", Top() / "gone.dsh");
    for (const bool subFolders : {true, false}) {
        std::vector<std::string> refused;
        EXPECT_EQ(Found(subFolders, &refused), std::vector<std::string>{"good.dsh"});
        EXPECT_EQ(refused, (std::vector<std::string>{
                               "The dashboard \"" + (Top() / "loop.dsh").string() +
                               "\" could not be examined (Too many levels of symbolic links); "
                               "its web pages were not made."}))
            << subFolders;
    }
}

// A dashboard below folders deeper than the longest path the system opens
// is found (its folders are read through handles) and, as the main program
// could not open it, named; one of the longest path that opens is listed.
TEST_F(FolderSearchTest, ADashboardDeeperThanTheLongestPathIsNamedNotPassedOver) {
    struct Case {
        std::size_t pathLength;
        bool listed;
    };
    // At the limit, the deep dashboard is listed after near.dsh. One byte longer, it is left out
    // of the list and named with the 4095-byte limit instead.
    const Case cases[] = {{kLongestOpenablePath, true}, {kLongestOpenablePath + 1, false}};
    for (const Case& c : cases) {
        File("near.dsh");
        const test_support::DeepTree deep(Top(), c.pathLength, ".dsh");
        std::vector<std::string> refused;
        const std::vector<std::string> found = Found(true, &refused);
        ASSERT_EQ(found.size(), c.listed ? 2u : 1u) << c.pathLength;
        EXPECT_EQ(found.front(), "near.dsh");
        if (c.listed) {
            EXPECT_EQ(Top().string() + "/" + found.back(), deep.File());
            EXPECT_EQ(refused, std::vector<std::string>{});
        } else {
            EXPECT_EQ(refused, (std::vector<std::string>{
                                   "The path of \"" + deep.File() +
                                   "\" is longer than the 4095 bytes this system can open; its "
                                   "web pages were not made."}));
        }
    }
}

TEST_F(FolderSearchTest, AMissingFolderFindsNothing) {
    EXPECT_EQ(Found(true, nullptr, (RootFolder() / "none").string()), std::vector<std::string>{});
}

TEST_F(FolderSearchTest, NamesThatWouldSplitTheListOrCannotBeHeldAreRefusedAndShownAsOnDisk) {
    File("good.dsh");
    File("tab\there.dsh");
    File("line\nbreak.dsh");
    File("\xE5\x93\x81\xE8\xB3\xAA.dsh");  // two CJK characters, beyond Windows-1252
    File("\xC3\xBC.dsh");                  // u umlaut: held
    File("\xE4\xB8\xAD folder/inner.dsh");
    File("skipped.txt\t");  // not a dashboard: not mentioned
    const std::string top = Top().string();
    const auto unsupported = [&top](const std::string& shown) {
        return "The name \"" + top + "/" + shown +
               "\" contains characters that this program cannot handle. Please rename the file "
               "or folder and try again.";
    };
    const auto splitting = [&top](const std::string& shown) {
        return "The name \"" + top + "/" + shown +
               "\" holds a TAB or a line break and is not supported.";
    };
    std::vector<std::string> refused;
    // Only the plain name and the u-umlaut are listed; the UTF-8 bytes C3 BC come back as the
    // single Windows-1252 byte FC.
    EXPECT_EQ(Found(true, &refused), (std::vector<std::string>{"good.dsh", "\xFC.dsh"}));
    std::sort(refused.begin(), refused.end());
    std::vector<std::string> expected = {
        unsupported("\\u4E2D folder"), unsupported("\\u54C1\\u8CEA.dsh"),
        splitting("line\\nbreak.dsh"), splitting("tab\\there.dsh")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(refused, expected);
    std::vector<std::string> withoutSubfolders;
    Found(false, &withoutSubfolders);
    // Without subfolders, the three bad files in Top are still refused, but the CJK folder is not,
    // since it is never entered.
    EXPECT_EQ(withoutSubfolders.size(), 3u);
}

TEST_F(FolderSearchTest, PathsOnlyListsTheFoldersInSearchOrder) {
    MakeTree();
    const std::string top = Top().string();
    // Folders only, each ended by CRLF, in the same breadth-first order: Top, B, C, then B/D.
    EXPECT_EQ(SearchThisAndSubFolders(top, "*.dsh", true, true),
              top + "\r\n" + top + "/B\r\n" + top + "/C\r\n" + top + "/B/D\r\n");
}

TEST(MatchesPatternTest, StarsQuestionMarksAndCase) {
    // A star matches any run of characters, the empty one included, so ".dsh" matches. A question
    // mark matches exactly one character, so "b.dsh" fails "?b.dsh". The end must match too, so
    // "a.dshx" fails.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a.dsh", "*.dsh", true},   {"A.DSH", "*.dsh", true},     {".dsh", "*.dsh", true},
        {"a.dshx", "*.dsh", false}, {"a.ds", "*.dsh", false},     {"ab.dsh", "?b.dsh", true},
        {"b.dsh", "?b.dsh", false}, {"x.dsh.dsh", "*.dsh", true},
    };
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(MatchesPattern(name, pattern), matches) << name << " " << pattern;
    }
}

}  // namespace
}  // namespace batchweave
