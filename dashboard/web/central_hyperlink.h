#pragma once
// The central hyperlink dialog's rules, without its widgets: the link as
// typed, its name, whether it is stored relative to the dashboard's folder,
// and the link exactly as it will be stored (what the platform's relative
// path rule gives, as Save As writes it). The caller sets the public inputs,
// the window loads, shows and hands the person's actions to these members,
// and the caller reads the outputs afterwards.
#include <string>

namespace dashboard::web {

class frmHyperLink {
  public:
    // --- Set before showing, read after (in this order) --------------------
    std::string mstrHyperLink;             // in: the current target; out: the link to store
    std::string mstrHyperLinkName;         // in: the current name; out: the name typed
    bool mblnCancel = true;                // out: true unless OK was pressed
    bool mblnHyperLinkIsAbsolute = false;  // in/out: stored as typed
    // The dashboard file's folder with its closing separator; "" when the
    // dashboard has no file yet.
    std::string mstrPathForRelativeCalculation;

    // --- The window's fields ---------------------------------------------------
    std::string txtHyperlink;
    std::string txtNameHyperlink;
    std::string txtUseThisHyperLink;
    bool chkRelative = false;

    // Fills the fields from the inputs (a new link takes the stored
    // relative choice) and works out the link to use.
    void Load();
    // The link to store, from the typed link, the box and the folder.
    void GenerateHyperLinkToUse();
    // "Current Path: " and the folder.
    std::string UseThisHyperLinkToolTip() const;

    void TypeHyperlink(const std::string& text);
    void ClickRelative(bool ticked);
    // The file search: the chosen file becomes the typed link and its folder
    // the search's next start. A cancelled search changes nothing.
    void Search();
    // Stores the relative choice and hands the fields to the outputs.
    void Ok();
};

}  // namespace dashboard::web
