/*
 * Builds the printer choice from a request: a combo box of the given names, a copies box except in
 * the set-up form, and two orientation buttons. Choice reads the widgets back, taking the copies
 * asked for when no copies box exists, so the caller always gets all three values.
 */
#include "platform_widgets/printer_choice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "platform/runtime/qt_text.h"

namespace platform {
namespace {

// Creates a widget with the given constructor arguments and names it, so a test or driver can find
// it by object name.
template <typename Widget, typename... Arguments>
Widget* Named(const char* name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

// Members are set up in declaration order, so names_ and copiesAsked_ are filled before the
// widgets that follow them.
PrinterChoiceDialog::PrinterChoiceDialog(const PrinterRequest& request, QWidget* parent)
    : QDialog(parent),
      names_(request.printerNames),
      copiesAsked_(request.copies),
      printerName_(Named<QComboBox>("printerName", this)),
      copies_(request.setUpForm ? nullptr : Named<QSpinBox>("copies", this)),
      portrait_(Named<QRadioButton>("portrait", tr("&Portrait"), this)),
      landscape_(Named<QRadioButton>("landscape", tr("&Landscape"), this)) {
    setWindowTitle(request.title.empty() ? tr("Print") : ToQString(request.title));
    for (const std::string& name : names_) printerName_->addItem(ToQString(name));
    // A current printer missing from the list selects the first name; with no names at all the
    // combo box stays empty.
    const auto current = std::find(names_.begin(), names_.end(), request.currentPrinter);
    printerName_->setCurrentIndex(current != names_.end() ? int(current - names_.begin()) : 0);
    (request.orientation == PageOrientation::kLandscape ? landscape_ : portrait_)->setChecked(true);

    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // With no printers to choose from, only Cancel can close the dialog.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!names_.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("&Name:"), printerName_);
    if (copies_ != nullptr) {
        // setValue clamps the request into 1 to 9999, so a request of 0 shows 1 and one of 20000
        // shows 9999.
        copies_->setRange(1, 9999);
        copies_->setValue(request.copies);
        layout->addRow(tr("Number of &copies:"), copies_);
    }
    layout->addRow(tr("Orientation:"), orientation);
    layout->addRow(buttons);
}

PrinterChoice PrinterChoiceDialog::Choice() const {
    // An empty combo box gives -1, which the bounds check below turns into an empty name.
    const int index = printerName_->currentIndex();
    const std::string name =
        index >= 0 && index < int(names_.size()) ? names_[std::size_t(index)] : std::string();
    const Integer copies =
        copies_ != nullptr ? static_cast<Integer>(copies_->value()) : copiesAsked_;
    return {name, copies,
            landscape_->isChecked() ? PageOrientation::kLandscape : PageOrientation::kPortrait};
}

}  // namespace platform
