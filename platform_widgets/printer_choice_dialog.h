#pragma once
// A plain printer choice: one of the names given, the number of copies and
// the orientation; the set-up form offers no copies.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/dialogs/common_dialogs.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace platform {

class PrinterChoiceDialog : public QDialog {
    Q_OBJECT

  public:
    // Its widgets are named "printerName", "copies" (not in the set-up
    // form), "portrait" and "landscape", for whoever drives the dialog.
    explicit PrinterChoiceDialog(const PrinterRequest& request, QWidget* parent = nullptr);

    PrinterChoice Choice() const;

  private:
    std::vector<std::string> names_;
    Integer copiesAsked_;
    QComboBox* printerName_;
    QSpinBox* copies_;  // nullptr in the set-up form
    QRadioButton* portrait_;
    QRadioButton* landscape_;
};

}  // namespace platform
