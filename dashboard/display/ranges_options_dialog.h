#pragma once
// "Moving Range and Ranges Chart Options": which charts the editor adds for a
// chart file of single measurements or subgroups (0 only the data or means
// chart, 1 only the moving range or ranges chart, 2 both).
#include <array>
#include <optional>

#include <QDialog>

#include "platform/runtime/types.h"

class QRadioButton;

namespace dashboard::display {

// The choice OK takes from the selected button (nothing selected: the person
// is told that only data/means are assumed, and 0).
platform::Long RangesOptionsFromSelection(std::optional<int> selected);

class frmRangesOptions final : public QDialog {
    Q_OBJECT

  public:
    explicit frmRangesOptions(QWidget* parent = nullptr);

    // --- Public variables ----------------------------------------------------
    platform::Long intRangesOptions = 0;  // set before showing, read after OK
    bool blnCancel = true;

    // Selects the button of intRangesOptions (none for another value) and
    // shows the dialog modally.
    void ShowModal();
    // Selects the button of intRangesOptions (none for another value).
    void Form_Load();
    void cmdOK_Click();
    QRadioButton* OptionButton(int value) const { return options_.at(static_cast<std::size_t>(value)); }

  private:
    std::array<QRadioButton*, 3> options_{};
};

// The editor's ranges item: the dialog on `current`; the new choice after
// OK (stored by the caller), nothing after Cancel.
std::optional<platform::Long> ChooseRangesOptions(platform::Long current, QWidget* parent);

}  // namespace dashboard::display
