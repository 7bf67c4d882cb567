#pragma once
// The holder of a group of option buttons, for a label to name: the label's
// shortcut moves the focus to the group's selected option (to its first
// enabled one when none is selected), as it did on the old forms, without
// selecting another. The holder itself is never reached with Tab.
#include <QWidget>

namespace dashboard::ui {

class OptionGroup final : public QWidget {
  public:
    explicit OptionGroup(QWidget* parent = nullptr);

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace dashboard::ui
