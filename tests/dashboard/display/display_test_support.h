#pragma once
// What the display suites share: an isolated environment with a recording
// message service, both libraries registered, and a document holding the
// program's drawing model; the example dashboard and a copy of it.
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/dashboard_file.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/program_objects.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/locale.h"
#include "support/isolated_environment.h"
#include "tallyscope/service/read_kv_files.h"
#include "support/source_tree.h"

namespace dashboard::display::testing {

using test_support::ExamplesFolder;

class DisplayTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::SetCurrentLocale(platform::PeriodLocale());
        messages_ = std::make_shared<platform::RecordingMessageService>();
        platform::InstallMessageService(messages_);
        gaugery::RegisterGaugeryClasses();
        tallyscope::RegisterTallyscopeClasses();
        document_ = std::make_unique<DashboardDocument>();
        document_->InitVars();
        document_->print.BackgroundColour = 14671839;  // as the program sets them at start
        document_->print.DialsBackgroundColour = 16777215;
        document_->dashboardObject = CreateDashboardObject();
    }
    void TearDown() override {
        document_.reset();
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    DashboardDocument& Doc() { return *document_; }
    platform::RecordingMessageService& Messages() { return *messages_; }

    // The example copied into the test's folder, opened.
    std::filesystem::path OpenExampleCopy() {
        const auto folder = RootFolder() / "example";
        std::filesystem::copy(ExamplesFolder(), folder, std::filesystem::copy_options::recursive);
        EXPECT_TRUE(OpenData(Doc(), (folder / "Example.dsh").string()));
        return folder;
    }
    // The slot of the in-use dial whose file name is `file`; -1 when none.
    Integer DialOf(const std::string& file) {
        for (Integer i = 0; i <= Doc().intHighestDial; ++i) {
            if (Doc().IsDialInUse(i) && Doc().Dial(i).strFileName == file) return i;
        }
        return -1;
    }

  private:
    std::shared_ptr<platform::RecordingMessageService> messages_;
    std::unique_ptr<DashboardDocument> document_;
};

// Looks at the window at every turn of the event loop while web pages are
// made over it: was the wait message shown with the picture hidden, and was
// the repaint update held off (the charting program's caller runs)?
class WebPageRunWatch {
  public:
    explicit WebPageRunWatch(frmDisplay& display) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &display] {
            if (display.IsWebPagesWaitMessageShown() && display.PictureWidget()->isHidden()) {
                waitShownWithPictureHidden = true;
            }
            if (display.blnIgnorePaintUpdate) paintUpdatesHeldOff = true;
        });
        timer_.start(0);
    }

    bool waitShownWithPictureHidden = false;
    bool paintUpdatesHeldOff = false;

  private:
    QTimer timer_;
};

}  // namespace dashboard::display::testing
