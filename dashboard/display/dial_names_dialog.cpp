/*
 * Lists every dial name in a two-column table of original and new names, where new names are
 * edited in a floating line edit, copied out to the clipboard as lines and pasted back as fields.
 * DialNamesGrid holds the rows and the text rules, and frmChangeNames shows the grid's new names
 * in the table. While the dialog is open the table holds the current edits: SyncFromTable copies
 * them back into the grid before each copy, paste or OK. OK writes every name through the grid
 * into the document and clears blnCancel, which ModifyAllDialNames reports.
 */
#include "dashboard/display/dial_names_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/services/clipboard.h"

namespace dashboard::display {
namespace {

// Pixels added to the 35-digit sample width of each column.
constexpr int kCellMarginX = 6;
// Pixels added to the font height for each row, header included.
constexpr int kCellMarginY = 4;
// Pixels added to both fixed sizes of the table for its frame.
constexpr int kGridBorder = 7;

QString Q(std::string_view text) { return platform::ToQString(text); }

}  // namespace

// Both names of a row start as the dial's current name. Rows follow group 0 up to intHighestGroup,
// so row r is the r-th dial in that order.
DialNamesGrid::DialNamesGrid(const DashboardDocument& document) {
    for (Integer g = 0; g <= document.intHighestGroup; ++g) {
        for (Integer slot : document.GetDialsOfGroup(g)) {
            const std::string& name = document.Dial(slot).strDialName;
            rows.push_back({slot, name, name});
        }
    }
}

// Rows are counted from 1, and numbers outside 1 to rows.size() are skipped. For example,
// CopyText(3, 1) with two rows gives "name1\r\nname2\r\n".
std::string DialNamesGrid::CopyText(int first, int last) const {
    std::string text;
    for (int row = std::min(first, last); row <= std::max(first, last); ++row) {
        if (row >= 1 && row <= static_cast<int>(rows.size())) text += rows[row - 1].newName + "\r\n";
    }
    return text;
}

// Row 0 or below starts at row 1, and rows before currentRow keep their names. For example,
// "A\tB\r\n" pasted at row 2 sets row 2 to A and row 3 to B.
void DialNamesGrid::Paste(std::string text, int currentRow) {
    for (int row = std::max(currentRow, 1); row <= static_cast<int>(rows.size()) && !text.empty(); ++row) {
        rows[row - 1].newName = platform::Inp(text);
    }
}

// Every row is written, unchanged ones too, and the quote message is shown at most once per OK
// however many names held quotes.
void DialNamesGrid::WriteNames(DashboardDocument& document) const {
    bool told = false;
    for (const DialNameRow& row : rows) {
        std::string name = row.newName;
        if (name.find('"') != std::string::npos) {
            name = platform::Replace(name, "\"", "'");
            if (!told) {
                ShowMsgBox("Double quotes (\") have been replaced by single quotes (').",
                           platform::message_box::kInformation);
                told = true;
            }
        }
        document.Dial(row.slot).strDialName = name;
    }
    // Set without comparing old and new names, so OK always marks the dashboard modified.
    document.blnModified = platform::kTrue;
}

// grid_ is built from the document in the initialiser list, because FillGrid and SizeGrid read its
// rows.
frmChangeNames::frmChangeNames(DashboardDocument& document, QWidget* parent)
    : QDialog(parent), document_(document), grid_(document) {
    setWindowTitle("Dial Names");
    CreateControls();
    FillGrid();
    SizeGrid();
}

// The table itself never edits: NoEditTriggers sends every edit through txtinput_, and the event
// filter on both widgets routes keys and focus changes to the editing steps.
void frmChangeNames::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    QMenu* edit = menuBar->addMenu("&Edit");
    edit->addAction("&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { mnucopy_Click(); });
    edit->addAction("&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), this, [this] { mnupaste_Click(); });
    edit->addSeparator();
    edit->addAction("&Select All", this, [this] { mnuselectall_Click(); });
    layout->setMenuBar(menuBar);
    auto* label = new QLabel(
        "Modify the Dial Names as required, or copy them into a word processor for more general "
        "modifications and then paste back here. Note that a line break is indicated by an "
        "underscore (_).",
        this);
    label->setWordWrap(true);
    layout->addWidget(label);
    fgLabels_ = new QTableWidget(this);
    fgLabels_->setColumnCount(2);
    fgLabels_->setHorizontalHeaderLabels({"Original Name", "New Name"});
    fgLabels_->verticalHeader()->hide();
    fgLabels_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgLabels_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgLabels_->installEventFilter(this);
    layout->addWidget(fgLabels_);
    // The box is a child of the viewport, so the cell rectangle from visualItemRect places it
    // directly over the cell.
    txtinput_ = new QLineEdit(fgLabels_->viewport());
    txtinput_->hide();
    txtinput_->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    cmdOK_ = new QPushButton("OK", this);
    cmdcan_ = new QPushButton("Cancel", this);
    cmdOK_->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdcan_);
    layout->addLayout(buttons);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdcan_, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click edits only when exactly one row is selected, and the whole name is selected
    // so typing replaces it.
    connect(fgLabels_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (SingleRowSelected()) StartEdit(fgLabels_->item(CurrentRow() - 1, 1)->text(), true);
    });
}

// Column 0 shows the original and column 1 the new name. The first row's new-name cell starts
// current so keys act on it at once.
void frmChangeNames::FillGrid() {
    fgLabels_->setRowCount(static_cast<int>(grid_.rows.size()));
    for (int r = 0; r < static_cast<int>(grid_.rows.size()); ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(Q(c == 0 ? grid_.rows[r].original : grid_.rows[r].newName));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            fgLabels_->setItem(r, c, item);
        }
    }
    if (!grid_.rows.empty()) fgLabels_->setCurrentCell(0, 1);
}

// Both columns hold 35 digits and a margin; the grid shows at most 19 rows.
void frmChangeNames::SizeGrid() {
    const QFontMetrics metrics(font());
    const int sample = metrics.horizontalAdvance("12345678901234567890123456789012345");
    const int rowHeight = metrics.height() + kCellMarginY;
    for (int c = 0; c < 2; ++c) fgLabels_->setColumnWidth(c, sample + kCellMarginX);
    fgLabels_->verticalHeader()->setDefaultSectionSize(rowHeight);
    fgLabels_->horizontalHeader()->setFixedHeight(rowHeight);
    // The scroll bar's width is added only when there are more than 19 rows, so short lists get no
    // empty gutter.
    const int scroll = grid_.NeedsScrollBar() ? fgLabels_->verticalScrollBar()->sizeHint().width() : 0;
    // The extra row is the header. For example, 5 rows give a height of 6 × rowHeight + 7.
    fgLabels_->setFixedSize(2 * (sample + kCellMarginX) + kGridBorder + scroll,
                            (grid_.ShownRows() + 1) * rowHeight + kGridBorder);
    txtinput_->resize(sample, metrics.height());
}

// The table counts rows from 0, while the grid and its CopyText and Paste count from 1.
int frmChangeNames::CurrentRow() const { return fgLabels_->currentRow() + 1; }

// True only for one range covering one row, so a multi-row selection never opens the editor.
bool frmChangeNames::SingleRowSelected() const {
    const auto ranges = fgLabels_->selectedRanges();
    return ranges.size() == 1 && ranges.front().rowCount() == 1;
}

// The box always edits column 1 of the current row. Typed text keeps the cursor after the first
// character; otherwise the whole name is selected for replacement.
void frmChangeNames::StartEdit(const QString& text, bool selectAll) {
    const int row = fgLabels_->currentRow();
    if (row < 0) return;
    fgLabels_->setCurrentCell(row, 1);
    const QRect cell = fgLabels_->visualItemRect(fgLabels_->item(row, 1));
    txtinput_->move(cell.left() + 1, cell.top() + 1);
    txtinput_->setText(text);
    if (selectAll) txtinput_->selectAll();
    else txtinput_->end(false);
    // While the box edits, Enter and Esc are its keys, not the buttons'.
    cmdOK_->setDefault(false);
    cmdOK_->setAutoDefault(false);
    txtinput_->show();
    txtinput_->setFocus();
}

// Only the table cell changes here; the grid sees the text at the next SyncFromTable.
void frmChangeNames::StoreEdit() {
    const int row = fgLabels_->currentRow();
    if (row >= 0) fgLabels_->item(row, 1)->setText(txtinput_->text());
}

void frmChangeNames::EndEdit() {
    txtinput_->hide();
    cmdOK_->setDefault(true);
    fgLabels_->setFocus();
}

// Stores the text and edits the next (+1) or previous (-1) row's name; past
// either end the box closes.
void frmChangeNames::MoveEdit(int step) {
    StoreEdit();
    // For example, Enter on the last row stores the text and closes the box instead of moving past
    // the end.
    const int next = fgLabels_->currentRow() + step;
    if (next < 0 || next >= fgLabels_->rowCount()) {
        EndEdit();
        return;
    }
    fgLabels_->clearSelection();
    fgLabels_->setCurrentCell(next, 1);
    fgLabels_->selectRow(next);
    fgLabels_->scrollToItem(fgLabels_->item(next, 1));
    StartEdit(fgLabels_->item(next, 1)->text(), true);
}

// True means the key was used and eventFilter consumes it. Up and Down with Shift, Ctrl or Alt
// fall through to the line edit.
bool frmChangeNames::EditBoxKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool plain = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            MoveEdit(1);
            return true;
        case Qt::Key_Down:
            if (!plain) return false;
            MoveEdit(1);
            return true;
        case Qt::Key_Up:
            if (!plain) return false;
            MoveEdit(-1);
            return true;
        case Qt::Key_Escape:
            EndEdit();
            return true;
        default:
            return false;
    }
}

bool frmChangeNames::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtinput_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (EditBoxKey(key->key(), key->modifiers())) return true;
    }
    // Leaving the box by focus, such as a click elsewhere, does not store the text; only Enter and
    // the arrow keys do.
    if (watched == txtinput_ && event->type() == QEvent::FocusOut && txtinput_->isVisible()) {
        txtinput_->hide();  // pending text is dropped
        cmdOK_->setDefault(true);
    }
    // A printable key on a single selected row opens the editor already holding that character, so
    // typing replaces the name.
    if (watched == fgLabels_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && SingleRowSelected()) {
            StartEdit(text, false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// This needs the table's row count to equal rows.size(); FillGrid sets both from the same rows.
void frmChangeNames::SyncFromTable() {
    for (int r = 0; r < fgLabels_->rowCount(); ++r) {
        grid_.rows[static_cast<std::size_t>(r)].newName =
            platform::FromQString(fgLabels_->item(r, 1)->text());
    }
}

// From the current row to the selection's other end.
void frmChangeNames::mnucopy_Click() {
    SyncFromTable();
    // The other end is the range's bottom when the current row is its top, else its top. For
    // example, rows 2 to 5 selected with row 5 current copies rows 2 to 5. With several ranges,
    // the last one decides.
    int other = CurrentRow();
    for (const auto& range : fgLabels_->selectedRanges()) {
        other = range.topRow() + 1 == CurrentRow() ? range.bottomRow() + 1 : range.topRow() + 1;
    }
    platform::ClearClipboard();
    platform::SetClipboardText(grid_.CopyText(CurrentRow(), other));
}

void frmChangeNames::mnupaste_Click() {
    const auto text = platform::GetClipboardText();
    // Without clipboard text nothing changes.
    if (!text) {
        ShowMsgBox("The clipboard does not contain text.", platform::message_box::kExclamation);
        return;
    }
    // The sync comes first, so rows the paste does not reach keep the edits typed in the table.
    SyncFromTable();
    grid_.Paste(*text, CurrentRow());
    // Pasted names are shown again in the table, because the next sync reads from there.
    for (int r = 0; r < fgLabels_->rowCount(); ++r) {
        fgLabels_->item(r, 1)->setText(Q(grid_.rows[static_cast<std::size_t>(r)].newName));
    }
}

void frmChangeNames::mnuselectall_Click() {
    if (fgLabels_->rowCount() == 0) return;
    fgLabels_->setCurrentCell(0, 1);
    fgLabels_->selectAll();
}

// The grid must hold the table's text before WriteNames, or edits made since the last copy or
// paste would be lost.
void frmChangeNames::cmdOK_Click() {
    SyncFromTable();
    grid_.WriteNames(document_);
    blnCancel = false;
    accept();
}

// Only cmdOK_Click clears blnCancel, so Cancel, Esc or closing the window returns false with the
// document untouched.
bool ModifyAllDialNames(DashboardDocument& document, QWidget* parent) {
    frmChangeNames dialog(document, parent);
    dialog.exec();
    return !dialog.blnCancel;
}

}  // namespace dashboard::display
