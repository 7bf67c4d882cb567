#pragma once
// The small windows of the start: the splash (at most once a calendar day,
// closed by a click, a key or after 2.5 seconds) and the tip of the day.
// Their rules are in logic/startup and logic/tips.
#include <QDialog>

#include "dashboard/editor/logic/tips.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dashboard::editor {

inline constexpr int kSplashMilliseconds = 2500;

class SplashWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit SplashWindow(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TipWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit TipWindow(frmTip& tip, QWidget* parent = nullptr);

    QLabel* TipLabel() const { return tipText_; }
    QCheckBox* ShowAtStartup() const { return showAtStartup_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* OkButton() const { return ok_; }

  private:
    frmTip& tip_;
    QLabel* tipText_ = nullptr;
    QCheckBox* showAtStartup_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace dashboard::editor
