#pragma once
// The About box: product, version texts, description and an icon, with OK
// and "&System Info...". Its rules are in logic/about.
#include <QDialog>

#include "dashboard/editor/logic/about.h"

class QLabel;
class QPushButton;

namespace dashboard::editor {

class AboutWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(frmAbout& about, QWidget* parent = nullptr);

    QLabel* VersionLabel() const { return version_; }
    QLabel* TitleLabel() const { return title_; }
    QLabel* DescriptionLabel() const { return description_; }
    QPushButton* SysInfoButton() const { return sysInfo_; }
    QPushButton* OkButton() const { return ok_; }

  private:
    frmAbout& about_;
    QLabel* version_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QPushButton* sysInfo_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The program's icon: a small dial, drawn here rather than read from a file.
QPixmap ProgramIconPicture();

}  // namespace dashboard::editor
