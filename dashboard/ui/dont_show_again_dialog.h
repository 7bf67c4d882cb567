#pragma once
// The window of the don't-show-again box: a picture, the message, a row of
// buttons and, for a message with a key, "&Don't Show This Screen Again". Its
// rules (layout, letter keys, time-out, close box) are frmDontShowAgain's.
#include <QDialog>
#include <QTimer>
#include <vector>

#include "dashboard/core/dont_show_again.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dashboard::ui {

class DontShowAgainDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit DontShowAgainDialog(frmDontShowAgain& box, QWidget* parent = nullptr);

    // For tests: the buttons (button 1 first), the check box, the time-out.
    const std::vector<QPushButton*>& Buttons() const { return buttons_; }
    QCheckBox* CheckBox() const { return checkBox_; }
    QLabel* MessageLabel() const { return message_; }
    const QTimer& TimeOutTimer() const { return timer_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Lays the window out; returns the time-out in milliseconds (0: none).
    platform::Long Build();
    void MakeButtons();
    // The width, in pixels, a button needs to show the widest caption whole.
    int WidestCaptionNeed() const;
    void Press(platform::Integer number);
    bool HandleKey(QKeyEvent& key);
    void Finish(int result);

    frmDontShowAgain& box_;
    std::vector<QPushButton*> buttons_;
    QLabel* picture_ = nullptr;
    QLabel* message_ = nullptr;
    QCheckBox* checkBox_ = nullptr;
    QTimer timer_;
    bool finished_ = false;
};

}  // namespace dashboard::ui
