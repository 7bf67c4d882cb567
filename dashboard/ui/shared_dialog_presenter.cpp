/*
 * Each Show method builds the matching window over the box, with platform::BoxOwner() as its
 * parent, and runs it modally with exec. The window lives only for that call, so anything the box
 * gets back from it arrives while the window is open.
 */
#include "dashboard/ui/shared_dialog_presenter.h"

#include <memory>

#include "dashboard/ui/dont_show_again_dialog.h"
#include "dashboard/ui/locate_folder_dialog.h"
#include "dashboard/ui/multi_line_dialog.h"
#include "platform_widgets/box_owner.h"

namespace dashboard::ui {

void QtSharedDialogPresenter::ShowDontShowAgain(frmDontShowAgain& box) {
    DontShowAgainDialog dialog(box, platform::BoxOwner());
    dialog.exec();
}

void QtSharedDialogPresenter::ShowMultiLine(frmMultiLine& box) {
    MultiLineDialog dialog(box, platform::BoxOwner());
    dialog.exec();
}

void QtSharedDialogPresenter::ShowLocateFolder(frmLocateFolder& box) {
    LocateFolderDialog dialog(box, platform::BoxOwner());
    dialog.exec();
}

void InstallSharedDialogs() {
    InstallSharedDialogPresenter(std::make_shared<QtSharedDialogPresenter>());
}

}  // namespace dashboard::ui
