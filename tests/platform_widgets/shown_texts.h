#pragma once
// What a person reads of a window: every visible label, check box, option
// button, push button and frame caption is checked for a shown text wider (or
// a label's taller) than the room its style gives it, every label for an "&"
// it shows because nothing takes its shortcut, and the visible controls of
// one parent for lying over one another. The room is read off the style the
// way it draws: a button's text within its contents and the style's margin, a
// check box's beside its indicator, a frame's caption inside the frame.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <string>
#include <vector>

namespace widgets_test {

inline std::string Named(const QWidget& control, const QString& text) {
    return std::string(control.metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

// Whether `text` holds an "&" that is not one of a doubled "&&".
inline bool HoldsShortcutSign(QString text) {
    text.remove(QStringLiteral("&&"));
    return text.contains(QLatin1Char('&'));
}

inline void CheckWidth(std::vector<std::string>& faults, const QWidget& control,
                       const QString& text, int needed, int room) {
    if (needed > room) {
        faults.push_back(Named(control, text) + " needs " + std::to_string(needed) +
                         " px across, has " + std::to_string(room));
    }
}

inline void CheckLabel(std::vector<std::string>& faults, const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty() || Qt::mightBeRichText(text)) return;
    const bool shortcut = label.buddy() != nullptr;
    if (!shortcut && HoldsShortcutSign(text)) faults.push_back(Named(label, text) + " shows an \"&\"");
    if (label.wordWrap()) {
        // Its lines go on down: they must all be there.
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height()) {
            faults.push_back(Named(label, text) + " needs " + std::to_string(needed) +
                             " px down for its lines, has " + std::to_string(label.height()));
        }
        return;
    }
    const QSize needed =
        label.fontMetrics().size(shortcut ? Qt::TextShowMnemonic : Qt::TextSingleLine, text);
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    CheckWidth(faults, label, text, needed.width() + std::max(0, label.indent()), room.width());
    if (needed.height() > room.height()) {
        faults.push_back(Named(label, text) + " needs " + std::to_string(needed.height()) +
                         " px down, has " + std::to_string(room.height()));
    }
}

inline void CheckButton(std::vector<std::string>& faults, const QAbstractButton& button) {
    if (button.text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle& style = *button.style();
    const int textWidth = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    int room = 0;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        room = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() -
               style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    } else if (qobject_cast<const QCheckBox*>(&button)) {
        room = style.subElementRect(QStyle::SE_CheckBoxContents, &option, &button).width();
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        room = style.subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width();
    } else {
        return;
    }
    CheckWidth(faults, button, button.text(), textWidth, room);
}

inline void CheckCaption(std::vector<std::string>& faults, const QGroupBox& frame) {
    if (frame.title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &frame);
    const int textWidth = frame.fontMetrics().size(Qt::TextShowMnemonic, frame.title()).width();
    CheckWidth(faults, frame, frame.title(), std::max(caption.right() + 1, caption.left() + textWidth),
               frame.width());
}

// Visible siblings whose boxes meet.
inline void CheckOverlaps(std::vector<std::string>& faults, const QWidget& parent) {
    std::vector<const QWidget*> shown;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow()) shown.push_back(child);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                faults.push_back(Named(*shown[i], shown[i]->property("text").toString()) +
                                 " lies over " +
                                 Named(*shown[j], shown[j]->property("text").toString()));
            }
        }
    }
}

// Every fault of the window's visible texts, each said in a line.
inline std::vector<std::string> ShownTextFaults(const QWidget& window) {
    std::vector<std::string> faults;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) CheckLabel(faults, *label);
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) CheckButton(faults, *button);
        if (const auto* frame = qobject_cast<const QGroupBox*>(control)) CheckCaption(faults, *frame);
        if (control->layout() == nullptr) CheckOverlaps(faults, *control);
    }
    return faults;
}

}  // namespace widgets_test
