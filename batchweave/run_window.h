#pragma once
// The batch run's progress window ("Making HTML Files"): the dashboard being
// made, the page the main program reports ("To:"), the file counter, the
// dashboards not made, Cancel and a progress bar. frmDashboardHTML drives
// it; the run starts once, at the window's first show.
#include <QDialog>

#include "batchweave/logic/batch_run.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace batchweave {

class BatchRunWindow final : public QDialog, public BatchRunView {
  public:
    explicit BatchRunWindow(frmDashboardHTML& run, QWidget* parent = nullptr);

    void SetCaption(const std::string& text) override;
    void SetCurrent(const std::string& text) override;
    void SetTo(const std::string& text) override;
    void SetProgressText(const std::string& text) override;
    void SetProgressRange(int minimum, int maximum) override;
    void SetProgressValue(int value) override;
    void SetCancelCaption(const std::string& text) override;
    void AddFailure(const std::string& text) override;
    void MoveToTopLeft() override;
    void Repaint() override;

    // For tests.
    QLabel* CurrentLabel() const { return current_; }
    QLabel* ToLabel() const { return to_; }
    QLabel* ProgressLabel() const { return progressText_; }
    QListWidget* FailureList() const { return failures_; }
    QPushButton* CancelButton() const { return cancel_; }
    QProgressBar* ProgressBar() const { return progressBar_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the title bar's close button count as Cancel: the run
    // closes the window when it is over.
    void reject() override;

  private:
    void Build();

    frmDashboardHTML& run_;
    bool started_ = false;
    QLabel* current_ = nullptr;
    QLabel* to_ = nullptr;
    QLabel* progressText_ = nullptr;
    QListWidget* failures_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
};

}  // namespace batchweave
