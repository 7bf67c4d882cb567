/*
 * Holds the hyperlink dialog's state as plain fields. Load fills the window's fields from the
 * inputs, each typed change or tick recomputes the link to store, Search can fill the typed link,
 * and Ok copies the fields to the outputs.
 */
#include "dashboard/web/central_hyperlink.h"

#include <cstdlib>

#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/paths/relative_paths.h"

namespace dashboard::web {

void frmHyperLink::Load() {
    // Stays true unless Ok runs, so closing the window any other way counts as a cancel.
    mblnCancel = true;
    if (!mstrHyperLink.empty()) {
        chkRelative = !mblnHyperLinkIsAbsolute;
        txtHyperlink = mstrHyperLink;
        txtNameHyperlink = mstrHyperLinkName;
    } else {
        // A new link takes the saved choice: std::labs makes a stored 1 or -1 tick the box, and
        // any other value leaves it clear.
        chkRelative = std::labs(ReadLongSetting(settings::kHyperlinkDefaultRelative)) == 1;
        txtHyperlink.clear();
        txtNameHyperlink.clear();
    }
    GenerateHyperLinkToUse();
}

void frmHyperLink::GenerateHyperLinkToUse() {
    // Without a folder, as for an unsaved dashboard, the typed link is used as it stands, even
    // with the box ticked.
    if (mstrPathForRelativeCalculation.empty() || !chkRelative) {
        txtUseThisHyperLink = txtHyperlink;
    } else {
        txtUseThisHyperLink =
            platform::GetRelativePath(mstrPathForRelativeCalculation, txtHyperlink);
    }
}

std::string frmHyperLink::UseThisHyperLinkToolTip() const {
    return "Current Path: " + mstrPathForRelativeCalculation;
}

void frmHyperLink::TypeHyperlink(const std::string& text) {
    txtHyperlink = text;
    GenerateHyperLinkToUse();
}

void frmHyperLink::ClickRelative(bool ticked) {
    chkRelative = ticked;
    GenerateHyperLinkToUse();
}

void frmHyperLink::Search() {
    platform::OpenFileRequest request;
    request.title = "Hyperlink";
    request.filter = "All Files (*.*)|*.*";
    request.initialFolder = ReadSetting(settings::kHyperlinkDefaultPath);
    request.fileMustExist = true;
    const auto choice = platform::AskOpenFile(request);
    // A cancelled search returns before the start folder is saved.
    if (!choice || choice->fileNames.empty()) return;
    TypeHyperlink(choice->fileNames.front());
    SaveSetting(settings::kHyperlinkDefaultPath, platform::FolderOfPath(choice->fileNames.front()));
}

void frmHyperLink::Ok() {
    SaveSetting(settings::kHyperlinkDefaultRelative, chkRelative ? "1" : "0");
    mblnCancel = false;
    mstrHyperLinkName = txtNameHyperlink;
    // The computed link is stored, not the typed one.
    mstrHyperLink = txtUseThisHyperLink;
    mblnHyperLinkIsAbsolute = !chkRelative;
}

}  // namespace dashboard::web
