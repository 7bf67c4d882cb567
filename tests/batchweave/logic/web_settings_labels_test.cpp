/*
 * Tests two functions. LabelsFor turns a JpegPlacement into the three texts shown for the web page
 * folder, the relative-links folder and where the Kelvane/Dial pages go. ReadJpegPlacement fills a
 * JpegPlacement from the Kelvane Jpeg settings, using defaults for missing keys.
 */
#include "batchweave/logic/web_settings_labels.h"

#include <gtest/gtest.h>

#include "platform/stores/settings.h"
#include "support/isolated_environment.h"

namespace batchweave {
namespace {

constexpr char kBasedOnFile[] = "[based on current file name]";
constexpr char kUnused[] = "[unused - links will be based on absolute path names]";
constexpr char kRelative[] =
    "Kelvane/Dial web pages kept in relative folder structure (based on the relative folder "
    "above)";
constexpr char kNotMoved[] = "Kelvane/Dial web pages not moved from existing current folder";
constexpr char kSameFolder[] = "Kelvane/Dial web pages in same folder as dashboard web page";
constexpr char kSubfolder[] = "Kelvane/Dial web pages in '(dashboard file)_files' subfolder";

TEST(WebSettingsLabelsTest, FourPlacements) {
    struct Case {
        JpegPlacement placement;
        WebSettingsLabels labels;
    };
    // An empty JPEG folder shows the file-name text and marks the relative folder unused. With
    // not-moved set, the relative text appears only when both folders are given, so {"", "/site",
    // false, true} falls back to not moved.
    const Case cases[] = {
        {{"/web", "/site", false, true}, {"/web", "/site", kRelative}},
        {{"/web", "", true, true}, {"/web", kUnused, kNotMoved}},
        {{"", "/site", false, true}, {kBasedOnFile, kUnused, kNotMoved}},
        {{"", "", true, false}, {kBasedOnFile, kUnused, kSameFolder}},
        {{"/web", "/site", false, false}, {"/web", "/site", kSubfolder}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelsFor(c.placement), c.labels) << c.placement.strJpegFolder;
    }
}

class WebSettingsReadTest : public test_support::IsolatedTest {};

TEST_F(WebSettingsReadTest, MissingKeysTakeTheirDefaultsAndNotMovedIsFalse) {
    // An empty store gives empty folders, same folder on and not moved off, hence the same-folder
    // label.
    const JpegPlacement placement = ReadJpegPlacement();
    EXPECT_EQ(placement.strJpegFolder, "");
    EXPECT_EQ(placement.strJpeg_AbsoluteFolderToGenerateRelativeLinks, "");
    EXPECT_TRUE(placement.blnJpeg_KVFilesInSameFolderTRUE_SubFolderFALSE_SeeOtherblnAlso);
    EXPECT_FALSE(placement.blnJpeg_KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln);
    EXPECT_EQ(LabelsFor(placement).lblKelvanePath, kSameFolder);
}

TEST_F(WebSettingsReadTest, StoredValuesAreRead) {
    platform::SaveSetting("Kelvane", "Jpeg", "Folder", "/web");
    platform::SaveSetting("Kelvane", "Jpeg", "AbsoluteFolderToGenerateRelativeLinks", "/site");
    platform::SaveSetting("Kelvane", "Jpeg", "KVFilesInSameFolderTRUE_SubFolderFALSE", "0");
    platform::SaveSetting("Kelvane", "Jpeg",
                          "KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln", "1");
    EXPECT_EQ(LabelsFor(ReadJpegPlacement()), (WebSettingsLabels{"/web", "/site", kRelative}));
    // "1" reads as true, while "0" and "x" read as false; with same folder off and not moved off,
    // the subfolder label follows.
    platform::SaveSetting("Kelvane", "Jpeg",
                          "KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln", "x");
    EXPECT_EQ(LabelsFor(ReadJpegPlacement()).lblKelvanePath, kSubfolder);
}

}  // namespace
}  // namespace batchweave
