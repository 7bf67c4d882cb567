#pragma once
// The folder chooser: a prompt, the drives, the folders and an editable path
// box, with OK and Cancel. The caller sets intHowUseForm to 1, the caption,
// the prompt and the folder to start in, calls Show, reads blnCancel and,
// when it is false, strFolderPath: the path box's text as typed, unchecked.
//
// The rules live here; the window (dashboard/ui) lays itself out from
// Layout() and reports OK back through Ok().
#include <string>
#include <string_view>

#include "dashboard/core/shared_dialogs.h"
#include "dashboard/core/text_measurer.h"
#include "platform/runtime/types.h"

namespace dashboard {

struct LocateFolderLayout {
    platform::Single insideWidth = 0;
    platform::Single insideHeight = 0;
    BoxRect prompt;
    std::string promptLines;  // the prompt broken into the lines the label shows
    BoxRect folderFrame;
    // Inside the frame:
    BoxRect drives;
    BoxRect folders;
    BoxRect pathBox;
    BoxRect ok;
    BoxRect cancel;
};

class frmLocateFolder {
  public:
    // --- Public variables -----------------------------------------------------
    std::string strFolderPath;  // in: where to start ("" the list's own start); out: the path box
    platform::Long intHowUseForm = 0;  // must be 1
    std::string strInitialDescriptiveText;
    std::string strFormCaption;
    bool blnCancel = true;

    // Shows the dialog modally (or, when nobody can answer, presses OK on the
    // folder it starts in). Any other use than 1 says "Unknown form type "
    // and the value, and closes at once.
    void Show();

    // --- The window's side ----------------------------------------------------
    // The full path of the folder the lists start in: strFolderPath when it
    // names an existing folder, else the current folder.
    std::string StartFolder() const;
    LocateFolderLayout Layout(TextMeasurer& windowFont) const;
    // OK with the path box's text: false (after "Invalid usage of form") when
    // the dialog was not set up as a folder dialog; it then stays open.
    bool Ok(std::string_view pathBoxText);
};

}  // namespace dashboard
