#pragma once
// What a person reads of a window: every visible label, check box, option
// button, push button, frame caption, table heading and tab is checked for a
// shown text wider (or a label's taller) than the room its style gives it,
// every label for an "&" it shows because nothing takes its shortcut, every
// menu separator for a text the style would draw beside its line, the
// visible controls of one parent for lying over one another, and every
// button for lying over a list or scroll area it is not part of. The room is
// read off the style the way it draws: a button's text within its contents
// and the style's margin, a check box's beside its indicator, a frame's
// caption inside the frame, a heading within its section's margins.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabBar>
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

// The flags a label lays its text out with: lines the program broke stay
// lines; a label without a buddy shows "&" as it is.
inline int LabelTextFlags(const QLabel& label) {
    const bool shortcut = label.buddy() != nullptr;
    const bool lines = label.text().contains(QLatin1Char('\n'));
    return (shortcut ? Qt::TextShowMnemonic : 0) | (lines ? 0 : Qt::TextSingleLine);
}

inline void CheckLabel(std::vector<std::string>& faults, const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty() || Qt::mightBeRichText(text)) return;
    if (label.buddy() == nullptr && HoldsShortcutSign(text)) {
        faults.push_back(Named(label, text) + " shows an \"&\"");
    }
    if (label.wordWrap()) {
        // Its lines go on down: they must all be there.
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height()) {
            faults.push_back(Named(label, text) + " needs " + std::to_string(needed) +
                             " px down for its lines, has " + std::to_string(label.height()));
        }
        return;
    }
    // One line, or the block of lines the program broke it into.
    const QSize needed = label.fontMetrics().size(LabelTextFlags(label), text);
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

// Each heading of a table within its section, as the style sizes a section
// for its text: the heading's margin on both sides (and round the text's
// height), the sort arrow beside it, and bold where the header marks the
// column or row of the selected cell.
inline void CheckHeadings(std::vector<std::string>& faults, const QHeaderView& header) {
    const QAbstractItemModel* model = header.model();
    if (model == nullptr) return;
    for (int logical = 0; logical < header.count(); ++logical) {
        if (header.isSectionHidden(logical)) continue;
        const QString text =
            model->headerData(logical, header.orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QStyleOptionHeader option;
        option.initFrom(&header);
        if (header.highlightSections()) {
            QFont bold = header.font();
            bold.setBold(true);
            option.fontMetrics = QFontMetrics(bold);
        }
        option.text = text;
        option.section = logical;
        option.orientation = header.orientation();
        if (header.isSortIndicatorShown() && header.sortIndicatorSection() == logical) {
            option.sortIndicator = QStyleOptionHeader::SortDown;
        }
        const QSize needed = header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option,
                                                              QSize(), &header);
        const bool across = header.orientation() == Qt::Horizontal;
        const int room = header.sectionSize(logical);
        CheckWidth(faults, header, text, across ? needed.width() : needed.height(), room);
        const int depth = across ? header.height() : header.width();
        if ((across ? needed.height() : needed.width()) > depth) {
            faults.push_back(Named(header, text) + " needs " +
                             std::to_string(across ? needed.height() : needed.width()) +
                             " px for its heading row, has " + std::to_string(depth));
        }
    }
}

// Each tab's text within its tab (a tab narrower than its text shows it cut
// or elided), and each tab within its bar.
inline void CheckTabs(std::vector<std::string>& faults, const QTabBar& tabs) {
    const int space = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs.isTabVisible(i) || tabs.tabText(i).isEmpty()) continue;
        const int textWidth =
            tabs.fontMetrics().size(Qt::TextShowMnemonic, tabs.tabText(i)).width();
        CheckWidth(faults, tabs, tabs.tabText(i), textWidth + space, tabs.tabRect(i).width());
        if (!tabs.rect().contains(tabs.tabRect(i))) {
            faults.push_back(Named(tabs, tabs.tabText(i)) + " runs out of its tab bar");
        }
    }
}

// A separator's text is drawn beside its line by some styles.
inline void CheckSeparators(std::vector<std::string>& faults, const QMenu& menu) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() && action->isVisible() && !action->text().isEmpty()) {
            faults.push_back("separator of menu \"" + menu.title().toStdString() +
                             "\" shows \"" + action->text().toStdString() + "\"");
        }
    }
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

// Where a widget lies on the screen.
inline QRect ScreenBox(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// A button over a list, table, text or scroll area hides its rows or its
// scroll bar, unless it is part of it (a scroll area's own corner button). A
// window squeezed below what its layout needs lays one over the other too.
inline void CheckButtonsOverScrollAreas(std::vector<std::string>& faults, const QWidget& window) {
    std::vector<const QAbstractScrollArea*> areas;
    for (const QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
        if (area->isVisible() && area->window() == &window) areas.push_back(area);
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->window() != &window) continue;
        for (const QAbstractScrollArea* area : areas) {
            if (area->isAncestorOf(button)) continue;
            if (ScreenBox(*button).intersects(ScreenBox(*area))) {
                faults.push_back(Named(*button, button->text()) + " lies over " +
                                 Named(*area, area->objectName()));
            }
        }
    }
}

// Every fault of the window's visible texts, each said in a line. Menus are
// looked at whether open or not: a separator's text shows whenever it opens.
inline std::vector<std::string> ShownTextFaults(const QWidget& window) {
    std::vector<std::string> faults;
    QList<const QWidget*> controls{&window};  // a menu looked at by itself too
    for (const QWidget* child : window.findChildren<QWidget*>()) controls.append(child);
    for (const QWidget* control : controls) {
        if (const auto* menu = qobject_cast<const QMenu*>(control)) CheckSeparators(faults, *menu);
        if (!control->isVisible()) continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) CheckLabel(faults, *label);
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) CheckButton(faults, *button);
        if (const auto* frame = qobject_cast<const QGroupBox*>(control)) CheckCaption(faults, *frame);
        if (const auto* header = qobject_cast<const QHeaderView*>(control)) CheckHeadings(faults, *header);
        if (const auto* tabs = qobject_cast<const QTabBar*>(control)) CheckTabs(faults, *tabs);
        if (control->layout() == nullptr) CheckOverlaps(faults, *control);
    }
    CheckButtonsOverScrollAreas(faults, window);
    return faults;
}

}  // namespace widgets_test
