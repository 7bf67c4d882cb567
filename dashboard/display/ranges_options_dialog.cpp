/*
 * Builds the ranges options dialog in code, with three radio buttons whose group ids are the
 * values 0, 1 and 2. ChooseRangesOptions sets intRangesOptions first, then ShowModal selects the
 * matching button and runs the dialog. Only OK stores the selected value and clears blnCancel;
 * closing the window or pressing Cancel leaves blnCancel true, as Form_Load set it.
 */
#include "dashboard/display/ranges_options_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"

namespace dashboard::display {

platform::Long RangesOptionsFromSelection(std::optional<int> selected) {
    // The selected index is stored as it is. With no selection, for example when the starting
    // value was 5 and nothing was picked, the message is shown and 0 is stored.
    if (selected) return *selected;
    ShowMsgBox("Assuming only data/means are to be added", platform::message_box::kInformation);
    return 0;
}

frmRangesOptions::frmRangesOptions(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Moving Range and Ranges Chart Options");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(
        "Please select whether Moving Range and/or Ranges charts are to be added to an Objective "
        "when files for Single Measurements/Subgroup charts are added. NOTE: these options are "
        "only applicable for Single Measurement and Subgroup charts; the other control chart "
        "types are independent of these options.",
        this);
    label->setWordWrap(true);
    layout->addWidget(label);
    static constexpr const char* kCaptions[] = {
        "Add only the Data/&Means control chart (i.e. ignore the Moving Range and Ranges charts)",
        ("Add only the Moving &Range and Ranges charts (i.e. ignore the data chart for Single "
         "Measurements and Means for Subgroup charts)"),
        "Add &Both Data and Moving Ranges/Means and Ranges",
    };
    auto* group = new QButtonGroup(this);
    // The loop index is both the caption's position and the group id, so the order of kCaptions
    // fixes which value each button stands for.
    for (int k = 0; k < 3; ++k) {
        options_[static_cast<std::size_t>(k)] = new QRadioButton(kCaptions[k], this);
        group->addButton(options_[static_cast<std::size_t>(k)], k);
        layout->addWidget(options_[static_cast<std::size_t>(k)]);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // OK goes through cmdOK_Click rather than straight to accept, so the choice is read before the
    // dialog closes; Cancel only rejects.
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void frmRangesOptions::Form_Load() {
    // Reset on every showing, so a dialog shown again after an earlier OK reports Cancel unless OK
    // is pressed again.
    blnCancel = true;
    // With none checked the group must let go of its exclusive hold first.
    QButtonGroup* group = options_[0]->group();
    group->setExclusive(false);
    // For a value outside 0..2 no button matches, and all three stay unchecked.
    for (int k = 0; k < 3; ++k) options_[static_cast<std::size_t>(k)]->setChecked(k == intRangesOptions);
    group->setExclusive(true);
}

void frmRangesOptions::ShowModal() {
    Form_Load();
    exec();
}

void frmRangesOptions::cmdOK_Click() {
    std::optional<int> selected;
    for (int k = 0; k < 3; ++k) {
        // The group is exclusive again by now, so at most one button is checked.
        if (options_[static_cast<std::size_t>(k)]->isChecked()) selected = k;
    }
    intRangesOptions = RangesOptionsFromSelection(selected);
    blnCancel = false;
    accept();
}

std::optional<platform::Long> ChooseRangesOptions(platform::Long current, QWidget* parent) {
    frmRangesOptions dialog(parent);
    dialog.intRangesOptions = current;
    dialog.ShowModal();
    if (dialog.blnCancel) return std::nullopt;
    return dialog.intRangesOptions;
}

}  // namespace dashboard::display
