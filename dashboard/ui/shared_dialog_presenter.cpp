#include "dashboard/ui/shared_dialog_presenter.h"

#include <QApplication>
#include <memory>

#include "dashboard/ui/dont_show_again_dialog.h"
#include "dashboard/ui/locate_folder_dialog.h"
#include "dashboard/ui/multi_line_dialog.h"

namespace dashboard::ui {

void QtSharedDialogPresenter::ShowDontShowAgain(frmDontShowAgain& box) {
    DontShowAgainDialog dialog(box, QApplication::activeWindow());
    dialog.exec();
}

void QtSharedDialogPresenter::ShowMultiLine(frmMultiLine& box) {
    MultiLineDialog dialog(box, QApplication::activeWindow());
    dialog.exec();
}

void QtSharedDialogPresenter::ShowLocateFolder(frmLocateFolder& box) {
    LocateFolderDialog dialog(box, QApplication::activeWindow());
    dialog.exec();
}

void InstallSharedDialogs() {
    InstallSharedDialogPresenter(std::make_shared<QtSharedDialogPresenter>());
}

}  // namespace dashboard::ui
