#pragma once
// The three read-only labels of the batch builder window that say where the
// main program will put the web pages, from the charting program's "Jpeg"
// web settings.
#include <string>

namespace batchweave {

struct JpegPlacement {
    std::string strJpegFolder;
    std::string strJpeg_AbsoluteFolderToGenerateRelativeLinks;
    bool blnJpeg_KVFilesInSameFolderTRUE_SubFolderFALSE_SeeOtherblnAlso = true;
    bool blnJpeg_KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln = false;
};

struct WebSettingsLabels {
    std::string lblWebPagePath;
    std::string lblPathForRelativeLinks;
    std::string lblKelvanePath;
    bool operator==(const WebSettingsLabels&) const = default;
};

// The four values from the settings (a flag is a whole number, not 0 = True;
// a text that is not a number takes the key's default).
JpegPlacement ReadJpegPlacement();

WebSettingsLabels LabelsFor(const JpegPlacement& placement);

}  // namespace batchweave
