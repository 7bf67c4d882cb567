#pragma once
// The windows of the Objective Groups menu's two dialogs: choosing the group
// to remove, and dragging the groups into a new order. Their rules are
// frmBusObjsRemove's and frmBusObjOrder's.
#include <QDialog>
#include <QListWidget>
#include <functional>

#include "dashboard/editor/logic/group_dialogs.h"

class QComboBox;
class QPushButton;

namespace dashboard::editor {

class RemoveGroupWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit RemoveGroupWindow(frmBusObjsRemove& dialog, QWidget* parent = nullptr);

    QComboBox* Groups() const { return groups_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

  private:
    frmBusObjsRemove& dialog_;
    QComboBox* groups_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The order list: a row is dragged with the left button (no Shift, Ctrl or
// Alt) and dropped on the row it is to take.
class GroupOrderList final : public QListWidget {
    Q_OBJECT
  public:
    explicit GroupOrderList(QWidget* parent) : QListWidget(parent) {}
    std::function<void(QPoint)> onDropped;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QPoint pressedAt_;
    bool dragArmed_ = false;
};

class GroupOrderWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit GroupOrderWindow(frmBusObjOrder& dialog, QWidget* parent = nullptr);

    GroupOrderList* List() const { return list_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // The dragged (selected) row dropped at a point of the list's viewport.
    void DropAt(QPoint point);

  private:
    void ShowRows();

    frmBusObjOrder& dialog_;
    GroupOrderList* list_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace dashboard::editor
