#pragma once
// The shared dialogs (don't-show-again box, multi-line input box, folder
// chooser) keep their rules in plain classes here; the windows that show them
// live with the programs, which install a presenter at start. A dialog is
// shown in its window only when someone can answer it. Otherwise (an
// unattended run, or no presenter installed) it goes to the platform's
// message service as a plain box: in an unattended run that box answers by
// itself as every box of the system does (stored answer, the button its
// time-out would press, its default button) and says so on standard error.
#include <memory>

#include "platform/runtime/types.h"

namespace dashboard {

class frmDontShowAgain;
class frmMultiLine;
class frmLocateFolder;

// The old screens' twips per pixel, in which the dialogs' designed sizes
// turn into pixels (96 pixels per inch).
inline constexpr platform::Single kDialogTwipsPerPixel = 15;
// The margin of the dialogs' layouts.
inline constexpr platform::Single kDialogMargin = 120;

// A control's place inside its window, in twips.
struct BoxRect {
    platform::Single left = 0;
    platform::Single top = 0;
    platform::Single width = 0;
    platform::Single height = 0;

    platform::Single Right() const { return left + width; }
    platform::Single Bottom() const { return top + height; }
    bool operator==(const BoxRect&) const = default;
};

// Shows the dialogs modally. Each method returns when the window has closed,
// with the dialog's results set through the dialog's own handlers.
class SharedDialogPresenter {
  public:
    virtual ~SharedDialogPresenter() = default;
    virtual void ShowDontShowAgain(frmDontShowAgain& box) = 0;
    virtual void ShowMultiLine(frmMultiLine& box) = 0;
    virtual void ShowLocateFolder(frmLocateFolder& box) = 0;
    // False for presenters that answer by themselves (tests); only those are
    // used in an unattended run.
    virtual bool WaitsForAPerson() const { return true; }
};

// Installs the presenter (nullptr: none, every dialog answers by itself).
void InstallSharedDialogPresenter(std::shared_ptr<SharedDialogPresenter> presenter);

// The presenter to show a dialog with in this run, or nullptr when the dialog
// must answer by itself.
std::shared_ptr<SharedDialogPresenter> SharedDialogPresenterForThisRun();

}  // namespace dashboard
