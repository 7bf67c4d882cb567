/*
 * Reads the four Jpeg web settings into a JpegPlacement and turns them into the three label texts
 * of the builder window. ReadJpegPlacement alone touches the settings; LabelsFor only maps a
 * JpegPlacement to texts, so it can be checked with any values.
 */
#include "batchweave/logic/web_settings_labels.h"

#include "batchweave/logic/batch_settings.h"

namespace batchweave {

JpegPlacement ReadJpegPlacement() {
    namespace k = settings;
    JpegPlacement placement;
    placement.strJpegFolder = dashboard::ReadSetting(k::kWebFolder);
    placement.strJpeg_AbsoluteFolderToGenerateRelativeLinks =
        dashboard::ReadSetting(k::kAbsoluteFolderToGenerateRelativeLinks);
    // A flag is set for any nonzero whole number, so 1 and -1 both count as true.
    placement.blnJpeg_KVFilesInSameFolderTRUE_SubFolderFALSE_SeeOtherblnAlso =
        dashboard::ReadIntegerSetting(k::kKVFilesInSameFolder) != 0;
    placement.blnJpeg_KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln =
        dashboard::ReadIntegerSetting(k::kKVFilesNotMoved) != 0;
    return placement;
}

WebSettingsLabels LabelsFor(const JpegPlacement& p) {
    // The relative-links folder counts only when the web folder is set too; a relative folder
    // alone is shown as unused and does not affect the Kelvane label.
    const bool bothFolders =
        !p.strJpegFolder.empty() && !p.strJpeg_AbsoluteFolderToGenerateRelativeLinks.empty();
    WebSettingsLabels labels;
    labels.lblWebPagePath =
        p.strJpegFolder.empty() ? "[based on current file name]" : p.strJpegFolder;
    labels.lblPathForRelativeLinks = bothFolders
                                         ? p.strJpeg_AbsoluteFolderToGenerateRelativeLinks
                                         : "[unused - links will be based on absolute path names]";
    // The branches are tried in order, so the not-moved flag wins over the same-folder flag. Not
    // moved with an empty web folder gives "not moved from existing current folder" whatever the
    // same-folder flag says.
    if (p.blnJpeg_KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln && bothFolders) {
        labels.lblKelvanePath =
            "Kelvane/Dial web pages kept in relative folder structure (based on the relative "
            "folder above)";
    } else if (p.blnJpeg_KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln) {
        labels.lblKelvanePath = "Kelvane/Dial web pages not moved from existing current folder";
    } else if (p.blnJpeg_KVFilesInSameFolderTRUE_SubFolderFALSE_SeeOtherblnAlso) {
        labels.lblKelvanePath = "Kelvane/Dial web pages in same folder as dashboard web page";
    } else {
        labels.lblKelvanePath = "Kelvane/Dial web pages in '(dashboard file)_files' subfolder";
    }
    return labels;
}

}  // namespace batchweave
