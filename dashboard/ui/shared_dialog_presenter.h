#pragma once
// Shows the shared dialogs on screen. The programs call InstallSharedDialogs
// at start, once the QApplication exists (beside the platform's
// InstallWidgetServices); in an unattended run the dialogs still answer by
// themselves.
#include "dashboard/core/shared_dialogs.h"

namespace dashboard::ui {

class QtSharedDialogPresenter final : public SharedDialogPresenter {
  public:
    void ShowDontShowAgain(frmDontShowAgain& box) override;
    void ShowMultiLine(frmMultiLine& box) override;
    void ShowLocateFolder(frmLocateFolder& box) override;
};

void InstallSharedDialogs();

}  // namespace dashboard::ui
