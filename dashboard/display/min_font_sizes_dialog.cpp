/*
 * A dialog of ten lists, five text kinds for the screen and five for the printer, each offering
 * "(Auto sized)" and then 1 to 16, so a list's index is the size itself. Form_Load sets the lists
 * from the document's minFontSizes. OK writes them back and saves them. Defaults resets the
 * document's sizes after a confirmation. Both set blnCancel false, and ChooseMinFontSizes returns
 * that flag inverted.
 */
#include "dashboard/display/min_font_sizes_dialog.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"

namespace dashboard::display {
namespace {

constexpr const char* kKindLabels[] = {"&Central text:", "Dial &Name", "&Description in dial:",
                                       "&Values at top of dial:", "&Key (at bottom of dashboard):"};
constexpr const char* kTargetHeadings[] = {
    "Minimum font sizes for SCREEN (recommended either Automatic or minimum size=7):",
    "Minimum font sizes for PRINTER:"};
constexpr platform::Long kYesNoQuestionDefaultNo = 292;

// Target 0 is the screen array; any other target is the printer one.
std::array<platform::Single, 5>& SizesFor(MinFontSizes& sizes, int target) {
    return target == 0 ? sizes.screen : sizes.print;
}

}  // namespace

int MinFontSizeEntry(platform::Single size) {
    // NaN would pass through clamp unordered, so it selects "(Auto sized)" here.
    if (std::isnan(size)) return 0;
    // nearbyint rounds to nearest under the current rounding mode, ties to even by default: 7.4
    // gives 7, -3 gives 0 and 20 gives 16.
    const double whole = std::nearbyint(size);
    return static_cast<int>(std::clamp(whole, 0.0, static_cast<double>(kLargestMinFontSize)));
}

frmMinSizeFonts::frmMinSizeFonts(DashboardDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setWindowTitle("Minimum Size for Fonts");
    auto* layout = new QVBoxLayout(this);
    for (int target = 0; target < 2; ++target) {
        auto* group = new QGroupBox(kTargetHeadings[target], this);
        auto* grid = new QGridLayout(group);
        for (int kind = 0; kind < 5; ++kind) {
            auto* list = new QComboBox(group);
            list->addItem("(Auto sized)");
            for (int size = 1; size <= kLargestMinFontSize; ++size) list->addItem(QString::number(size));
            auto* label = new QLabel(kKindLabels[kind], group);
            label->setBuddy(list);
            grid->addWidget(label, kind, 0);
            grid->addWidget(list, kind, 1);
            // lists_ is indexed by target first, then kind.
            lists_[static_cast<std::size_t>(target)][static_cast<std::size_t>(kind)] = list;
        }
        layout->addWidget(group);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    QPushButton* defaults = buttons->addButton("D&efaults ...", QDialogButtonBox::ResetRole);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(defaults, &QPushButton::clicked, this, [this] { cmdDefaults_Click(); });
    // Cancel and closing the window leave blnCancel true.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Filled once all ten lists exist.
    Form_Load();
}

QComboBox* frmMinSizeFonts::SizeList(int kind, int target) const {
    // .at throws std::out_of_range for a kind outside 0 to 4 or a target outside 0 to 1.
    return lists_.at(static_cast<std::size_t>(target)).at(static_cast<std::size_t>(kind));
}

void frmMinSizeFonts::Form_Load() {
    for (int target = 0; target < 2; ++target) {
        const auto& sizes = SizesFor(document_.minFontSizes, target);
        for (int kind = 0; kind < 5; ++kind) {
            SizeList(kind, target)->setCurrentIndex(MinFontSizeEntry(sizes[static_cast<std::size_t>(kind)]));
        }
    }
}

void frmMinSizeFonts::OKButton_Click() {
    for (int target = 0; target < 2; ++target) {
        auto& sizes = SizesFor(document_.minFontSizes, target);
        for (int kind = 0; kind < 5; ++kind) {
            // The entry index is stored as the size: "(Auto sized)" at index 0 stores 0, and "7"
            // at index 7 stores 7.
            sizes[static_cast<std::size_t>(kind)] = static_cast<platform::Single>(SizeList(kind, target)->currentIndex());
        }
    }
    document_.SaveMinFontSizes();
    blnCancel = false;
    accept();
}

void frmMinSizeFonts::cmdDefaults_Click() {
    if (ShowMsgBox("Do you really want to reset all to their defaults?", kYesNoQuestionDefaultNo) !=
        platform::message_answer::kYes) {
        return;
    }
    // The reset writes the document's sizes directly without reading the lists, and the dialog
    // closes as accepted so that the display is drawn again.
    document_.ResetMinFontSizes();
    blnCancel = false;
    accept();
}

bool ChooseMinFontSizes(DashboardDocument& document, QWidget* parent) {
    frmMinSizeFonts dialog(document, parent);
    // Modal; blnCancel stays true unless OK or a confirmed reset ran.
    dialog.exec();
    return !dialog.blnCancel;
}

}  // namespace dashboard::display
