#pragma once
// The window of the folder chooser: the prompt, then a frame holding the
// drives (the file system's root and its mounted volumes), the folders and
// the editable path box, then OK and Cancel. Its rules are frmLocateFolder's.
#include <QDialog>

#include "dashboard/core/locate_folder.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace dashboard::ui {

class LocateFolderDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit LocateFolderDialog(frmLocateFolder& dialog, QWidget* parent = nullptr);

    // For tests.
    QComboBox* Drives() const { return drives_; }
    QTreeView* Folders() const { return folders_; }
    QLineEdit* PathBox() const { return pathBox_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QLabel* PromptLabel() const { return prompt_; }
    // Makes the folder list show that folder; false when it is no folder.
    bool ShowFolder(const QString& folder);

  private:
    void Build();
    void FillDrives();
    void DriveChosen(int index);
    void FolderChanged();
    void Ok();

    frmLocateFolder& dialog_;
    QLabel* prompt_ = nullptr;
    QComboBox* drives_ = nullptr;
    QTreeView* folders_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    QLineEdit* pathBox_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace dashboard::ui
