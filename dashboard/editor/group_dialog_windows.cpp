/*
 * Builds the two modal windows of the Objective Groups menu over frmBusObjsRemove and
 * frmBusObjOrder, which hold the rows and decide each outcome. RemoveGroupWindow fills a combo box
 * from the dialog's rows, starts with nothing chosen, and closes on OK only when the dialog's Ok
 * accepts the chosen position. GroupOrderWindow shows the rows in a GroupOrderList, whose drags
 * carry only a private format, so the list accepts nothing else. A drop calls back into DropAt,
 * which asks the dialog to move the selected row, redraws every row from the dialog and makes the
 * moved row current.
 */
#include "dashboard/editor/group_dialog_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "dashboard/ui/widget_adapters.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::editor {
namespace {

// Marker format of an order drag. It carries no bytes, because the dragged row is read from the
// list's selection at the drop.
constexpr char kOrderMime[] = "application/x-vedivurev-group-order";

// OK and Cancel side by side at the bottom right.
QHBoxLayout* ButtonRow(QPushButton*& ok, QPushButton*& cancel, QWidget* parent) {
    ok = new QPushButton("OK", parent);
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", parent);
    // With OK as the default, Enter presses OK. Cancel is kept from becoming the default when it
    // has the focus, so Enter never cancels.
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

bool IsOrderDrag(const QMimeData* data) { return data->hasFormat(kOrderMime); }

// Only a row of this list is taken; it moves.
void AcceptOrderDrag(QDragMoveEvent* event) {
    // A drag without the order format, such as files from a file manager, is refused, so no drop
    // is offered.
    if (!IsOrderDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

}  // namespace

RemoveGroupWindow::RemoveGroupWindow(frmBusObjsRemove& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialog_(dialog) {
    setModal(true);
    setWindowTitle("Remove Objective Group");
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel("Please select which Objective Group you would like to &remove:");
    groups_ = new QComboBox(this);
    prompt->setBuddy(groups_);
    // Each item keeps its group number as data, but Ok is passed the combo position rather than
    // that number.
    for (const GroupRow& row : dialog_.Rows()) {
        groups_->addItem(platform::ToQString(row.name), row.group);
    }
    // No group is preselected. With nothing chosen, Ok receives -1, and the window stays open
    // unless the dialog's Ok returns true.
    groups_->setCurrentIndex(-1);
    layout->addWidget(prompt);
    layout->addWidget(groups_);
    layout->addLayout(ButtonRow(ok_, cancel_, this));
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (dialog_.Ok(static_cast<Integer>(groups_->currentIndex()))) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        dialog_.Cancel();
        reject();
    });
}

void GroupOrderList::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    // The base handler runs first, so the press selects the row that DropAt later reads. Only a
    // plain left press arms a drag; a modifier or another button leaves it unarmed.
    dragArmed_ = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    pressedAt_ = event->position().toPoint();
}

void GroupOrderList::mouseMoveEvent(QMouseEvent* event) {
    // Nothing starts until the left button is still held and the pointer has moved the start
    // distance. For example, with a distance of 10, a move of 4 right and 3 down (length 7) starts
    // nothing.
    if (!dragArmed_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        return;
    }
    // Disarmed first, so one press starts at most one drag.
    dragArmed_ = false;
    auto* data = new QMimeData;
    data->setData(kOrderMime, QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void GroupOrderList::dragEnterEvent(QDragEnterEvent* event) { AcceptOrderDrag(event); }

void GroupOrderList::dragMoveEvent(QDragMoveEvent* event) { AcceptOrderDrag(event); }

void GroupOrderList::dropEvent(QDropEvent* event) {
    if (!IsOrderDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // With no callback set, the drop is accepted and nothing moves.
    if (onDropped) onDropped(event->position().toPoint());
}

GroupOrderWindow::GroupOrderWindow(frmBusObjOrder& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialog_(dialog) {
    setModal(true);
    setWindowTitle("Order Objective Groups");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please drag the Objective Groups into the order required."));
    list_ = new GroupOrderList(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAcceptDrops(true);
    list_->onDropped = [this](QPoint point) { DropAt(point); };
    layout->addWidget(list_);
    layout->addLayout(ButtonRow(ok_, cancel_, this));
    ShowRows();
    // After filling, no row is selected or current until the person presses one.
    list_->clearSelection();
    list_->setCurrentRow(-1);
    connect(ok_, &QPushButton::clicked, this, [this] {
        dialog_.Ok();
        accept();
    });
    // Cancel and the close box leave blnCancel set.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void GroupOrderWindow::ShowRows() {
    // Rebuilds every row from the dialog; the list is never rearranged in place.
    list_->clear();
    for (const GroupRow& row : dialog_.Rows()) {
        auto* item = new QListWidgetItem(platform::ToQString(row.name), list_);
        item->setData(Qt::UserRole, row.group);
    }
}

void GroupOrderWindow::DropAt(QPoint point) {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // A drop with no selected row does nothing.
    if (selected.isEmpty()) return;
    const Integer target = ui::ListIndexAtPoint(*list_, point);
    // The dialog moves the row and returns its new position. A negative result leaves no row
    // current, while a result of 1 makes the second row current.
    const Integer at = dialog_.Drop(static_cast<Integer>(list_->row(selected.front())), target);
    ShowRows();
    if (at >= 0) list_->setCurrentRow(at);
}

}  // namespace dashboard::editor
