#pragma once
// A plain printer choice: one of the names given, the number of copies and
// the orientation.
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
    // Its widgets are named "printerName", "copies", "portrait" and
    // "landscape", for whoever drives the dialog.
    explicit PrinterChoiceDialog(const PrinterRequest& request, QWidget* parent = nullptr);

    PrinterChoice Choice() const;

  private:
    std::vector<std::string> names_;
    QComboBox* printerName_;
    QSpinBox* copies_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
};

}  // namespace platform
