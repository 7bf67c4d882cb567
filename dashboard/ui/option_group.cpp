#include "dashboard/ui/option_group.h"

#include <QFocusEvent>
#include <QRadioButton>

namespace dashboard::ui {

// A label passes its shortcut on only to a buddy that takes the focus; a
// click may, Tab may not (the options are reached with Tab themselves).
OptionGroup::OptionGroup(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::ClickFocus); }

void OptionGroup::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    QRadioButton* first = nullptr;
    for (QRadioButton* option : findChildren<QRadioButton*>()) {
        if (!option->isEnabled() || option->isHidden()) continue;
        if (option->isChecked()) {
            option->setFocus(event->reason());
            return;
        }
        if (first == nullptr) first = option;
    }
    if (first != nullptr) first->setFocus(event->reason());
}

}  // namespace dashboard::ui
