#pragma once
// The "Hyperlink" window over the central hyperlink dialog's rules
// (central_hyperlink.h), and the edit of a dashboard's central hyperlink that
// the display's right-click menu calls.
#include <QDialog>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/web/central_hyperlink.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dashboard::web {

// Fills the dialog from the document's central hyperlink (the folder of the
// dashboard file for relative links), shows it modally, and on OK copies the
// link back, tells that a named link appears as a tooltip in the web page,
// and marks the document changed. True when the document changed.
bool EditCentralHyperlink(DashboardDocument& document, QWidget* parent);

class HyperlinkWindow final : public QDialog {
    Q_OBJECT
  public:
    // Loads the dialog's fields (frmHyperLink::Load) from its inputs.
    HyperlinkWindow(frmHyperLink& form, QWidget* parent = nullptr);

    QLineEdit* LinkBox() const { return link_; }
    QLineEdit* NameBox() const { return name_; }
    QCheckBox* RelativeBox() const { return relative_; }
    QLineEdit* UseThisBox() const { return useThis_; }
    QPushButton* SearchButton() const { return search_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

  private:
    void ShowLinkToUse();

    frmHyperLink& form_;
    QLineEdit* link_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* relative_ = nullptr;
    QLineEdit* useThis_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace dashboard::web
