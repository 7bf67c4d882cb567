#pragma once
// The web tests' fixture: an isolated environment, a recording message
// service and a fresh document.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/editor/logic/web_settings.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"

namespace dashboard::web::test {

class WebTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        document.InitVars();
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : messages->Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    std::string Root() const { return RootFolder().string(); }

    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
    DashboardDocument document;
};

// Web settings as ReadWebSettings leaves them with nothing stored.
inline editor::WebSettings DefaultWebSettings() { return editor::WebSettings{}; }

}  // namespace dashboard::web::test
