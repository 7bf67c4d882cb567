#pragma once
// The charting-program caller's progress window: "Calling Kelvane ..." with
// what is being made on top, the current chart file below it, the file
// counter and Cancel side by side beneath, and a progress bar along the
// bottom. frmKelvaneMultiCaller drives it; it holds no logic of its own.
#include <QDialog>
#include <functional>

#include "dashboard/web/kelvane_caller_view.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace dashboard::web {

class KelvaneCallerWindow final : public QDialog, public KelvaneCallerView {
  public:
    explicit KelvaneCallerWindow(QWidget* parent = nullptr);

    void SetInfo(const std::string& text) override;
    void SetCurrent(const std::string& text) override;
    void SetProgressText(const std::string& text) override;
    void SetProgressRange(int minimum, int maximum) override;
    void SetProgressValue(int value) override;
    void SetCancelCaption(const std::string& text) override;
    void SetCancelColour(platform::Long colour) override;
    void UseMultiOpenLayout() override;
    void ShowOverButton(const OverButtonPlacement& placement) override;
    void Repaint() override;
    void Open(std::function<void()> cancel) override;
    void Close() override;

    // For tests.
    QLabel* InfoLabel() const { return info_; }
    QLabel* CurrentLabel() const { return current_; }
    QLabel* ProgressLabel() const { return progressText_; }
    QPushButton* CancelButton() const { return cancel_; }
    QProgressBar* ProgressBar() const { return progressBar_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The work closes the window; Escape or the title bar's close button
    // count as Cancel instead of closing it under the running work.
    void reject() override;

  private:
    void Build();
    void PressCancel();

    QLabel* info_ = nullptr;
    QLabel* current_ = nullptr;
    QLabel* progressText_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    std::function<void()> onCancel_;
};

}  // namespace dashboard::web
