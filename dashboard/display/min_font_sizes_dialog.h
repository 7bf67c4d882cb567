#pragma once
// "Minimum Size for Fonts": the smallest point sizes the drawing may shrink
// five kinds of dashboard text to, once for the screen and once for the
// printer; 0 is "(Auto sized)".
#include <array>

#include <QDialog>

#include "dashboard/core/dashboard_document.h"

class QComboBox;

namespace dashboard::display {

inline constexpr int kLargestMinFontSize = 16;

// The list entry a stored size selects: the size rounded to a whole number,
// a size outside 0 to 16 taking the nearest end.
int MinFontSizeEntry(platform::Single size);

class frmMinSizeFonts final : public QDialog {
    Q_OBJECT

  public:
    explicit frmMinSizeFonts(DashboardDocument& document, QWidget* parent = nullptr);

    bool blnCancel = true;

    void Form_Load();
    void OKButton_Click();
    void cmdDefaults_Click();
    // The list of kind k (0 central text ... 4 key) for the screen (0) or the
    // printer (1).
    QComboBox* SizeList(int kind, int target) const;

  private:
    DashboardDocument& document_;
    std::array<std::array<QComboBox*, 5>, 2> lists_{};
};

// The Options menu's item: true when the sizes changed (OK or a confirmed
// reset), so that the display is drawn again.
bool ChooseMinFontSizes(DashboardDocument& document, QWidget* parent);

}  // namespace dashboard::display
