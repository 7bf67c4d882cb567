#pragma once
// What the dashboard core's suites share: the hand-made dashboard files under
// tests/data/dsh, and a fixture with an isolated environment, a recording
// message service and a freshly reset document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "support/isolated_environment.h"
#include "support/source_tree.h"

namespace dashboard::testing {

inline std::filesystem::path DshDataFolder() {
    return test_support::SourceTree() / "tests" / "data" / "dsh";
}

// A data file's path as the document keeps paths (Windows-1252 text).
inline std::string DshDataFile(const std::string& relative) {
    return (DshDataFolder() / relative).string();
}

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class DocumentTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        messages_ = std::make_shared<platform::RecordingMessageService>();
        platform::InstallMessageService(messages_);
        document_ = std::make_unique<DashboardDocument>();
        document_->InitVars();
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    DashboardDocument& Doc() { return *document_; }
    std::vector<platform::MessageRequest> Messages() const { return messages_->Messages(); }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : messages_->Messages()) texts.push_back(message.prompt);
        return texts;
    }
    void ClearMessages() { messages_->Clear(); }
    // A path in the test's own folder.
    std::string TestPath(const std::string& name) const { return (RootFolder() / name).string(); }

  private:
    std::shared_ptr<platform::RecordingMessageService> messages_;
    std::unique_ptr<DashboardDocument> document_;
};

}  // namespace dashboard::testing
