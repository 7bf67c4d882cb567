/*
 * Shows frmLocateFolder as a fixed-size modal window laid out in twips by frmLocateFolder::Layout:
 * a prompt, a drive list, a folder tree over the file system, an editable path box, and OK and
 * Cancel. FolderChanged copies the tree's current folder into the path box. Choosing a drive, or
 * calling ShowFolder, moves the tree and the drive list together. OK converts the typed path to
 * the program's text and hands it to frmLocateFolder::Ok, whose answer decides whether the window
 * closes.
 */
#include "dashboard/ui/locate_folder_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>
#include <filesystem>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/ui/qt_dialog_support.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace dashboard::ui {

LocateFolderDialog::LocateFolderDialog(frmLocateFolder& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      dialog_(dialog) {
    // Build must come first, because ShowFolder and FolderChanged use the model and widgets it
    // creates.
    setModal(true);
    Build();
    ShowFolder(platform::ToQString(dialog_.StartFolder()));
    // Fills the path box from whatever the tree holds as current; when the start folder is no
    // folder, nothing is current and the path box stays empty.
    FolderChanged();
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centring uses the size fixed in Build; with no primary screen the window keeps Qt's
        // default position.
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
}

void LocateFolderDialog::Build() {
    // The layout is measured in this window's own font, so the texts it sizes fit the labels drawn
    // with that font.
    QtTextMeasurer measurer(font());
    const LocateFolderLayout layout = dialog_.Layout(measurer);
    setWindowTitle(platform::ToQString(dialog_.strFormCaption));
    setFixedSize(ToPixels(layout.insideWidth), ToPixels(layout.insideHeight));

    prompt_ = new QLabel(ToDisplayText(layout.promptLines), this);
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(*prompt_, layout.prompt);

    auto* frame = new QWidget(this);
    Place(*frame, layout.folderFrame);
    drives_ = new QComboBox(frame);
    Place(*drives_, layout.drives);
    folders_ = new QTreeView(frame);
    Place(*folders_, layout.folders);
    pathBox_ = new QLineEdit(frame);
    Place(*pathBox_, layout.pathBox);

    model_ = new QFileSystemModel(this);
    // Only folders and drive roots are listed, and . and .. are left out so the tree never lists a
    // folder inside itself.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model starts at the file system's root, so ShowFolder can find any folder below it by
    // its path.
    model_->setRootPath(QDir::rootPath());
    folders_->setModel(model_);
    folders_->setHeaderHidden(true);
    // Only column 0, the name, stays visible.
    for (int column = 1; column < model_->columnCount(); ++column) folders_->hideColumn(column);
    // Connected after setModel, because setModel gives the tree a new selection model and a
    // connection made earlier would be to the old one.
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { FolderChanged(); });
    FillDrives();
    // activated fires only when the user picks an entry, not when ShowFolder sets the current
    // index, so the two do not call each other in a loop.
    connect(drives_, &QComboBox::activated, this, [this](int index) { DriveChosen(index); });

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    Place(*ok_, layout.ok);
    // OK is the default button, so Enter in the path box presses it; Cancel is kept from becoming
    // the default when it takes the focus.
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    Place(*cancel_, layout.cancel);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// The file system's root, then every mounted volume that is ready.
void LocateFolderDialog::FillDrives() {
    drives_->addItem(QDir::rootPath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // findText keeps each root path listed only once, including the root added above.
        if (volume.isValid() && volume.isReady() && drives_->findText(volume.rootPath()) < 0) {
            drives_->addItem(volume.rootPath());
        }
    }
}

bool LocateFolderDialog::ShowFolder(const QString& folder) {
    // A path that is not an existing folder returns false and leaves the tree and the drive list
    // as they were.
    if (!QFileInfo(folder).isDir()) return false;
    const QModelIndex index = model_->index(folder);
    if (!index.isValid()) return false;
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index);
    folders_->expand(index);
    // The drive list shows the volume the folder is on.
    const int drive = drives_->findText(QStorageInfo(folder).rootPath());
    // A volume missing from the list, such as one mounted after FillDrives ran, leaves the drive
    // list unchanged.
    if (drive >= 0) drives_->setCurrentIndex(drive);
    return true;
}

// Another drive: its root folder; a drive that cannot be read leaves the
// folder list where it was.
void LocateFolderDialog::DriveChosen(int index) { ShowFolder(drives_->itemText(index)); }

void LocateFolderDialog::FolderChanged() {
    const QModelIndex current = folders_->currentIndex();
    if (!current.isValid()) return;
    // Shown with the platform's separators, for example backslashes on Windows.
    pathBox_->setText(QDir::toNativeSeparators(model_->filePath(current)));
    // The cursor goes to the end so that, in a narrow box, the folder's own name is what stays in
    // view.
    pathBox_->setCursorPosition(static_cast<int>(pathBox_->text().size()));
}

// The path box's text is taken as typed; a name the program's texts cannot
// hold is refused with a message and the dialog stays open.
void LocateFolderDialog::Ok() {
    // FromQStringExact gives nothing when any character cannot be held exactly, so no character is
    // silently replaced in the path.
    const std::optional<std::string> text = platform::FromQStringExact(pathBox_->text());
    if (!text) {
        ShowMsgBox(
            platform::UnsupportedNameMessage(std::filesystem::path(pathBox_->text().toStdString())),
            platform::message_box::kExclamation);
        return;
    }
    // frmLocateFolder::Ok decides; on false the window stays open with the typed path still in the
    // box.
    if (dialog_.Ok(*text)) accept();
}

}  // namespace dashboard::ui
