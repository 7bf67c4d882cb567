#pragma once
// Batchweave's main window (frmInterface): a folder tree and the folder's
// dashboard files, the choices "Continuously Make Web Pages" and "Search
// SubFolders Also", the web settings that decide where the pages go, and
// "Make Web Pages". Its work lives in batchweave/logic (MakeWebPages); the
// progress window runs modally over it.
#include <QWidget>
#include <optional>
#include <string>

#include "batchweave/logic/make_web_pages.h"

class QCheckBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace batchweave {

class InterfaceWindow final : public QWidget, public BuilderView {
  public:
    // `ownFolder`: Batchweave's own folder, where the main program is looked
    // for when no ".dsh" association exists.
    explicit InterfaceWindow(std::string ownFolder, QWidget* parent = nullptr);

    // Form_Load. With a command-line folder: that folder, subfolders ticked,
    // nothing saved at closing. Without: the last folder and the start
    // message.
    void Load(const std::optional<std::string>& commandLineFolder);
    // The folder whose dashboards are listed ("" when none is chosen).
    void SetFolder(const std::string& folder);
    const std::string& Folder() const { return folder_; }
    // cmdMakeJPegs_Click: the run's exit status.
    int MakeWebPagesNow();

    // BuilderView.
    void SetMakeCaption(const std::string& text) override;
    void SetMakeEnabled(bool enabled) override;
    void SetBusy(bool busy) override;
    void ShowProgramNote(const std::string& text) override;
    void Repaint() override;
    void RunModally(frmDashboardHTML& run) override;

    // For tests.
    QListWidget* FileList() const { return files_; }
    QPushButton* MakeButton() const { return make_; }
    QCheckBox* SubFoldersBox() const { return subFolders_; }
    QCheckBox* ContinuouslyBox() const { return continuously_; }
    QLabel* WebPagePathLabel() const { return webPagePath_; }
    QLabel* RelativeLinksLabel() const { return relativeLinks_; }
    QLabel* KelvanePathLabel() const { return kelvanePath_; }
    QLabel* ProgramNoteLabel() const { return programNote_; }

  protected:
    // Form_Unload: a normal start keeps the folder for the next. The
    // program's loop ends with this window.
    void closeEvent(QCloseEvent* event) override;

  private:
    void Build();
    QWidget* BuildFolderPane();
    QWidget* BuildSettingsPane();
    void ShowWebSettings();
    void FillFileList();

    std::string ownFolder_;
    std::string folder_;
    bool fromCommandLine_ = false;
    QFileSystemModel* folderModel_ = nullptr;
    QTreeView* folders_ = nullptr;
    QListWidget* files_ = nullptr;
    QCheckBox* continuously_ = nullptr;
    QCheckBox* subFolders_ = nullptr;
    QLabel* webPagePath_ = nullptr;
    QLabel* relativeLinks_ = nullptr;
    QLabel* kelvanePath_ = nullptr;
    QLabel* programNote_ = nullptr;
    QPushButton* make_ = nullptr;
};

}  // namespace batchweave
