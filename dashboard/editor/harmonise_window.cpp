/*
 * Builds the harmonise window over frmHarmoniseDashboards, which holds every cell's text, which
 * cells may be edited and which rows are marked. Table rows are the form's rule rows shifted by
 * one, because rule row 0 holds the headings shown in the table header; every call into the form
 * converts with GridRow. HarmoniseGrid's key handling and the focus-out delegate turn Qt's cell
 * editing into type-to-edit cells whose edit is dropped when the box loses the focus. Each
 * committed change reaches the form through CellChanged, then the row's marking and the file name
 * note are redrawn, and filling_ stops those redraws from counting as edits.
 */
#include "dashboard/editor/harmonise_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dashboard/editor/text_report_window.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::editor {
namespace {

using platform::FromQString;
using platform::ToQString;

constexpr QRgb kMarkedRed = 0xFF0000;

// A grid row of the rules is the table's row + 1 (the headings are the
// table's header).
int GridRow(int tableRow) { return tableRow + 1; }

// Drops an edit whose box loses the focus; Enter keeps it, Escape drops it.
class DropOnFocusOutDelegate final : public QStyledItemDelegate {
  public:
    explicit DropOnFocusOutDelegate(HarmoniseGrid& grid)
        : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Records the editor so that StartEdit, which runs right after editItem, can find the line
        // edit and preset its text.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        grid_.SetOpenEditor(editor);
        return editor;
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor != nullptr && event->type() == QEvent::FocusOut) {
            // An editor already hidden, as after Enter has committed and closed it, is not closed
            // again. A visible one is closed with RevertModelCache, which discards the typed text.
            if (editor->isVisible()) {
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            }
            grid_.SetOpenEditor(nullptr);
            // The focus-out is consumed, so the base delegate's own focus-out handling, which
            // would commit the text, never runs.
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    HarmoniseGrid& grid_;
};

}  // namespace

bool RunHarmoniseDialog(DashboardDocument& document, const GroupList& list, QWidget* parent) {
    // The form lives outside the window's block, so form.Close() runs after the window is
    // destroyed. Its result, not exec's, tells the caller whether the document was replaced.
    frmHarmoniseDashboards form(document, HarmoniseFilesOf(document, list));
    {
        HarmoniseWindow window(form, parent);
        window.exec();
    }
    return form.Close();
}

HarmoniseGrid::HarmoniseGrid(frmHarmoniseDashboards& form, QWidget* parent)
    : QTableWidget(kHarmoniseGridRows - 1, kHarmoniseGridColumns, parent), form_(form) {
    // The delegate is parented to the grid, which deletes it.
    setItemDelegate(new DropOnFocusOutDelegate(*this));
    // Only a double-click opens an editor by itself. Enter and typed characters go through
    // keyPressEvent.
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void HarmoniseGrid::StartEdit(const QString& text) {
    QTableWidgetItem* cell = currentItem();
    // Cells the form does not call editable are left alone. The form is asked with the rule row,
    // not the table row.
    if (cell == nullptr || !form_.CellEditable(GridRow(currentRow()), currentColumn())) return;
    editItem(cell);
    // editItem runs the delegate's createEditor, which stores the editor. Only a line edit gets
    // the preset text: a cell holding "abc" with "d" typed opens as "abcd" with the caret after
    // the d.
    if (auto* box = qobject_cast<QLineEdit*>(editor_)) {
        box->setText(text);
        box->setCursorPosition(static_cast<int>(text.size()));
    }
}

void HarmoniseGrid::keyPressEvent(QKeyEvent* event) {
    QTableWidgetItem* cell = currentItem();
    const bool editable =
        cell != nullptr && form_.CellEditable(GridRow(currentRow()), currentColumn());
    const int key = event->key();
    // Only while no edit is open on an editable cell does the grid take over Backspace, Delete,
    // Enter and printable keys. Otherwise keys go to QTableWidget, so arrows still move.
    if (state() != EditingState && editable) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            // Emptying goes through setText, which raises cellChanged, so the form learns of it
            // like any other edit.
            cell->setText(QString());
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            StartEdit(cell->text());
            return;
        }
        const QString typed = event->text();
        // Ctrl and Alt combinations are left to the table. Shift is allowed, so a capital letter
        // starts an edit.
        if (!typed.isEmpty() && typed.at(0).isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            StartEdit(cell->text() + typed);
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

HarmoniseWindow::HarmoniseWindow(frmHarmoniseDashboards& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), form_(form) {
    setModal(true);
    setWindowTitle("Harmonise Dashboards");
    auto* intro = new QLabel(
        "In this window various features for the chosen dashboards can be harmonised. For "
        "verification, a sample preview of changed Text & File Details based on the first "
        "dashboard can be viewed by pressing the Preview button.");
    intro->setWordWrap(true);
    auto* tabs = new QTabWidget;
    // A doubled ampersand shows one ampersand rather than marking a shortcut key.
    tabs->addTab(BuildTextTab(), "Text && File Details");
    tabs->addTab(BuildColoursTab(), "Colours && Fonts");
    harmonise_ = new QPushButton("&Harmonise");
    cancel_ = new QPushButton("Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(harmonise_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    // The cellChanged connection is already made in BuildTextTab, and filling_ keeps FillGrid's
    // setItem calls from being sent to the form as edits.
    FillGrid();
    connect(harmonise_, &QPushButton::clicked, this, [this] {
        // The window stays open when Harmonise returns false.
        if (form_.Harmonise()) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // preview_ exists only once BuildTextTab has run, so this connection must follow it.
    connect(preview_, &QPushButton::clicked, this, [this] {
        const auto report = form_.Preview();
        // An empty result from Preview shows no report.
        if (!report) return;
        TextReportWindow window("Harmonise Text Preview", *report, this);
        window.exec();
    });
    resize(760, 560);
}

QWidget* HarmoniseWindow::BuildTextTab() {
    auto* tab = new QWidget;
    auto* explain = new QLabel(
        "The following textual features can be changed by inserting search and replacement text "
        "in the boxes below.");
    explain->setWordWrap(true);
    auto* marked = new QLabel("Entries which have modifications set are shown in bold and red.");
    marked->setStyleSheet("color: red");
    grid_ = new HarmoniseGrid(form_);
    // The header texts are rule row 0, the one rule row the table itself does not hold.
    grid_->setHorizontalHeaderLabels({ToQString(form_.CellText(0, 0)),
                                      ToQString(form_.CellText(0, 1)),
                                      ToQString(form_.CellText(0, 2))});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    caseSensitive_ = new QCheckBox("''Search for\" text is case-sensitive");
    fileNameNote_ = new QLabel(
        "(The dashboards will be saved with the newer file name while keeping the existing file "
        "unchanged.)");
    fileNameNote_->setWordWrap(true);
    preview_ = new QPushButton("Preview ...");
    auto* row = new QHBoxLayout;
    row->addWidget(caseSensitive_);
    row->addStretch();
    row->addWidget(preview_);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(explain);
    layout->addWidget(marked);
    layout->addWidget(grid_, 1);
    layout->addWidget(fileNameNote_);
    layout->addLayout(row);
    connect(caseSensitive_, &QCheckBox::toggled, this,
            [this](bool on) { form_.chkSearchForCaseSensitive = on; });
    connect(grid_, &QTableWidget::cellChanged, this,
            [this](int tableRow, int column) { CellChanged(tableRow, column); });
    return tab;
}

QWidget* HarmoniseWindow::BuildColoursTab() {
    auto* tab = new QWidget;
    coloursFonts_ = new QCheckBox(
        "Harmonise the Colours && Fonts based on those found in current dashboard, with file "
        "name:");
    sourceFile_ = new QLabel(ToQString(form_.SourceFile()));
    sourceFile_->setWordWrap(true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(coloursFonts_);
    layout->addWidget(sourceFile_);
    layout->addStretch();
    connect(coloursFonts_, &QCheckBox::toggled, this,
            [this](bool on) { form_.chkColoursFonts = on; });
    return tab;
}

void HarmoniseWindow::FillGrid() {
    filling_ = true;
    // Every cell of a rule row whose first column is empty is painted in the palette's button
    // colour.
    const QColor fixed = palette().color(QPalette::Button);
    // Table rows 0 to kHarmoniseGridRows - 2 carry rule rows 1 to kHarmoniseGridRows - 1.
    for (int tableRow = 0; tableRow < kHarmoniseGridRows - 1; ++tableRow) {
        const int row = GridRow(tableRow);
        for (int column = 0; column < kHarmoniseGridColumns; ++column) {
            auto* item = new QTableWidgetItem(ToQString(form_.CellText(row, column)));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Only cells the form calls editable get Qt's editable flag, so a double-click on any
            // other cell opens nothing.
            if (form_.CellEditable(row, column)) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            item->setTextAlignment(Qt::AlignVCenter |
                                   (column == 0 ? Qt::AlignRight : Qt::AlignLeft));
            if (form_.CellText(row, 0).empty()) item->setBackground(fixed);
            grid_->setItem(tableRow, column, item);
        }
        ShowRow(tableRow);
    }
    // Starts on column 1 of the first row, so typing at once edits that cell if the form allows
    // it.
    grid_->setCurrentCell(0, 1);
    filling_ = false;
}

void HarmoniseWindow::ShowRow(int tableRow) {
    QTableWidgetItem* name = grid_->item(tableRow, 0);
    // Only the name cell shows the marking: bold and red when the form marks the row, else not
    // bold with the default brush.
    const bool marked = form_.RowMarked(GridRow(tableRow));
    QFont font = name->font();
    font.setBold(marked);
    name->setFont(font);
    name->setForeground(marked ? QBrush(QColor(kMarkedRed)) : QBrush());
    // The note's visibility is asked of the form as a whole, so it is refreshed after every row
    // change.
    fileNameNote_->setVisible(form_.FileNameNoteShown());
}

void HarmoniseWindow::CellChanged(int tableRow, int column) {
    // Changes during filling, and the font and colour changes ShowRow makes (which also raise
    // cellChanged), are not sent to the form.
    if (filling_) return;
    // The form gets the rule row and the cell's new text. For example, an edit in table row 2,
    // column 1 sets rule row 3, column 1.
    form_.SetCell(GridRow(tableRow), column, FromQString(grid_->item(tableRow, column)->text()));
    filling_ = true;
    ShowRow(tableRow);
    filling_ = false;
}

}  // namespace dashboard::editor
