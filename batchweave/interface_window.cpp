/*
 * Builds the main window in code and keeps its shown folder, dashboard list and run choices in
 * step. Build lays out a folder tree over a file list on the left, and the run choices and
 * read-only web settings on the right; Load then picks the starting folder. Every folder change,
 * from the tree or from code, goes through SetFolder, which moves the tree's selection and refills
 * the list. Make Web Pages hands the folder and both check boxes to MakeWebPages with this window
 * as its BuilderView, through which the logic sets the button, the cursor, the note and the modal
 * run window. Closing saves the folder on a normal start and ends the program.
 */
#include "batchweave/interface_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <filesystem>

#include "batchweave/logic/batch_settings.h"
#include "batchweave/logic/folder_search.h"
#include "batchweave/logic/web_settings_labels.h"
#include "batchweave/run_window.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/ui/qt_dialog_support.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform_widgets/program_end.h"

namespace batchweave {
namespace {

using dashboard::ui::ToDisplayText;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so a path or note holding '<' or '&' shows as typed instead of being read as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Takes the length from the view, since a string_view need not end in a null character; the bytes
// are read as Latin-1.
QString Caption(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

// The folder's dashboard file names, by name with letter case ignored.
QStringList DashboardNames(const std::string& folder) {
    std::string list = SearchThisAndSubFolders(folder, "*.dsh", false, false);
    QStringList names;
    // The search result is split at each "\r\n", and each path is cut down to its name:
    // "/data/plant/a.dsh" gives "a.dsh", and a path with no '/' stays whole because npos + 1 wraps
    // to 0.
    for (std::size_t end = list.find("\r\n"); end != std::string::npos; end = list.find("\r\n")) {
        const std::string path = list.substr(0, end);
        list.erase(0, end + 2);
        names << platform::ToQString(path.substr(path.rfind('/') + 1));
    }
    return names;
}

}  // namespace

InterfaceWindow::InterfaceWindow(std::string ownFolder, QWidget* parent)
    : QWidget(parent), ownFolder_(std::move(ownFolder)) {
    // Every member pointer is valid once Build returns, but Load must still be called to show the
    // settings and choose the folder.
    Build();
}

void InterfaceWindow::Build() {
    setObjectName(QStringLiteral("frmInterface"));
    setWindowTitle(QStringLiteral("Batchweave for The Orvane"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        MakeLabel(this, "Label1",
                  QStringLiteral("Please select the folder and then the The Orvane files "
                                 "for which you wish to produce Web Pages.")));
    auto* panes = new QHBoxLayout;
    panes->addWidget(BuildFolderPane(), 1);
    panes->addWidget(BuildSettingsPane(), 1);
    layout->addLayout(panes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    make_ = new QPushButton(Caption(kMakeCaption), this);
    make_->setObjectName(QStringLiteral("cmdMakeJPegs"));
    QFont bold = make_->font();
    bold.setBold(true);
    make_->setFont(bold);
    make_->setDefault(true);
    // The status MakeWebPagesNow returns is dropped here; only direct callers of the method see
    // it.
    connect(make_, &QPushButton::clicked, this, [this] { MakeWebPagesNow(); });
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // QWidget::close leads to closeEvent, so the Close button also saves the folder and ends the
    // program.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(make_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Twips to pixels at 15 twips per pixel (1440 per inch over 96 pixels per inch): 12225 / 15 =
    // 815 and 6390 / 15 = 426.
    resize(815, 426);  // 12225 x 6390 twips
}

QWidget* InterfaceWindow::BuildFolderPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    // The drive list and the folder list in one: the tree from the root.
    folderModel_ = new QFileSystemModel(pane);
    // Only folders, without "." and "..", so the tree lists nothing but places to choose.
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel_->setRootPath(QStringLiteral("/"));
    folders_ = new QTreeView(pane);
    folders_->setObjectName(QStringLiteral("Dir1"));
    folders_->setModel(folderModel_);
    // Column 0 is the name; the other columns and the header are hidden so the view reads as a
    // plain folder tree.
    for (int column = 1; column < folderModel_->columnCount(); ++column)
        folders_->hideColumn(column);
    folders_->header()->hide();
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // When FromFsPath yields no value for the chosen path, the selection changes
                // nothing.
                const auto folder = platform::FromFsPath(
                    std::filesystem::path(folderModel_->filePath(index).toStdString()));
                if (folder) SetFolder(*folder);
            });
    files_ = new QListWidget(pane);
    files_->setObjectName(QStringLiteral("File1"));
    // Display only: the run is not limited to a selection here.
    files_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(folders_, 2);
    layout->addWidget(files_, 1);
    return pane;
}

QWidget* InterfaceWindow::BuildSettingsPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    continuously_ = new QCheckBox(QStringLiteral("Continuously Make Web Pages"), pane);
    continuously_->setObjectName(QStringLiteral("chkContinuouslyMake"));
    subFolders_ = new QCheckBox(
        QStringLiteral("Search Sub&Folders Also (will make web pages for all found files)"), pane);
    subFolders_->setObjectName(QStringLiteral("chkSearchSubFolders"));
    subFolders_->setChecked(true);
    layout->addWidget(continuously_);
    layout->addWidget(subFolders_);
    layout->addWidget(MakeLabel(pane, "Label2", QStringLiteral("Path to place web pages:")));
    webPagePath_ = MakeLabel(pane, "lblWebPagePath", QString());
    layout->addWidget(webPagePath_);
    layout->addWidget(
        MakeLabel(pane, "Label3", QStringLiteral("Path used to calculate Relative Links:")));
    relativeLinks_ = MakeLabel(pane, "lblPathForRelativeLinks", QString());
    layout->addWidget(relativeLinks_);
    kelvanePath_ = MakeLabel(pane, "lblKelvanePath", QString());
    layout->addWidget(kelvanePath_);
    programNote_ = MakeLabel(pane, "lblProgramNote", QString());
    layout->addWidget(programNote_);
    layout->addStretch(1);
    return pane;
}

void InterfaceWindow::Load(const std::optional<std::string>& commandLineFolder) {
    ShowWebSettings();
    fromCommandLine_ = commandLineFolder.has_value();
    if (fromCommandLine_) {
        // A command-line start neither reads the saved folder nor shows the start message, and
        // fromCommandLine_ keeps closeEvent from saving this folder.
        SetFolder(*commandLineFolder);
        subFolders_->setChecked(true);
        return;
    }
    const std::string last = dashboard::ReadSetting(settings::kLastFolder);
    // An empty saved path leaves the folder unset and the list empty.
    if (!last.empty()) SetFolder(last);
    dashboard::ShowMsgBox(StartInformation(), platform::message_box::kInformation);
}

void InterfaceWindow::ShowWebSettings() {
    const WebSettingsLabels labels = LabelsFor(ReadJpegPlacement());
    webPagePath_->setText(ToDisplayText(labels.lblWebPagePath));
    relativeLinks_->setText(ToDisplayText(labels.lblPathForRelativeLinks));
    kelvanePath_->setText(ToDisplayText(labels.lblKelvanePath));
}

void InterfaceWindow::SetFolder(const std::string& folder) {
    folder_ = folder;
    const QModelIndex index = folderModel_->index(platform::ToQString(folder));
    // The currentChanged handler calls SetFolder again with the same folder, and by then the index
    // is current, so the second call only refills the list. A path the model has no index for
    // leaves the tree alone, but folder_ and the list still change.
    if (index.isValid() && folders_->currentIndex() != index) {
        folders_->setCurrentIndex(index);
        folders_->scrollTo(index);
    }
    FillFileList();
}

void InterfaceWindow::FillFileList() {
    files_->clear();
    files_->addItems(DashboardNames(folder_));
}

int InterfaceWindow::MakeWebPagesNow() {
    MakeRequest request;
    request.folder = folder_;
    request.searchSubFolders = subFolders_->isChecked();
    request.continuously = continuously_->isChecked();
    request.ownFolder = ownFolder_;
    const int status = MakeWebPages(request, *this);
    // Refilled after the run, since the list is read from disk and shows the folder as it is now.
    FillFileList();
    return status;
}

void InterfaceWindow::SetMakeCaption(const std::string& text) {
    make_->setText(ToDisplayText(text));
}
void InterfaceWindow::SetMakeEnabled(bool enabled) { make_->setEnabled(enabled); }

void InterfaceWindow::SetBusy(bool busy) {
    if (busy) {
        // Each call pushes one wait cursor onto Qt's override-cursor stack.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
}

void InterfaceWindow::ShowProgramNote(const std::string& text) {
    programNote_->setText(ToDisplayText(text));
}

// repaint draws at once, unlike update, so changes show while the logic is still busy.
void InterfaceWindow::Repaint() { repaint(); }

void InterfaceWindow::RunModally(frmDashboardHTML& run) {
    // The window lives on this stack frame and exec blocks until it closes, so `run` must outlive
    // this call.
    BatchRunWindow window(run, this);
    window.exec();
}

void InterfaceWindow::closeEvent(QCloseEvent* event) {
    if (!fromCommandLine_) {
        dashboard::SaveSetting(settings::kLastFolder, folder_);
    } else if (!isMinimized()) {
        // Not shown while minimized, so a command-line run started minimized closes without
        // waiting on a message box.
        dashboard::ShowMsgBox(kNotSavedFromCommandLine, platform::message_box::kInformation);
    }
    QWidget::closeEvent(event);
    // Runs after the base handler, so closing this window ends the whole program.
    platform::EndProgram();
}

}  // namespace batchweave
