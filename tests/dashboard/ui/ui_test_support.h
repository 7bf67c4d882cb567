#pragma once
// What the shared dialogs' window suites share: an isolated environment with
// a recording message service, and a presenter that shows the real windows
// even though test runs are unattended, so that a DialogDriver can answer
// them.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <memory>

#include "dashboard/core/shared_dialogs.h"
#include "dashboard/ui/shared_dialog_presenter.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"
#include "tests/platform_widgets/dialog_driver.h"

namespace dashboard::ui_test {

class WindowsInTests final : public SharedDialogPresenter {
  public:
    void ShowDontShowAgain(frmDontShowAgain& box) override { qt_.ShowDontShowAgain(box); }
    void ShowMultiLine(frmMultiLine& box) override { qt_.ShowMultiLine(box); }
    void ShowLocateFolder(frmLocateFolder& box) override { qt_.ShowLocateFolder(box); }
    bool WaitsForAPerson() const override { return false; }

  private:
    ui::QtSharedDialogPresenter qt_;
};

class DialogWindowTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages_);
        InstallSharedDialogPresenter(std::make_shared<WindowsInTests>());
    }
    void TearDown() override {
        InstallSharedDialogPresenter(nullptr);
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
};

// A key typed into a widget.
inline void Type(QWidget& widget, Qt::Key key, const QString& text = {},
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace dashboard::ui_test
