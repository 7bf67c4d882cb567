#pragma once
// What the reader service's suites share: a fixture with a fresh thread state
// in an isolated environment, a recording message service, the corpus of
// chart files, and chart files written from a description.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "dial_chart_text.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/service/read_kv_files.h"
#include "support/source_tree.h"

namespace tallyscope::dial_tests {

inline std::string CorpusChart(std::string_view name) {
    return (test_support::SourceTree() / "tests" / "data" / "charts" / name)
        .string();
}

class ReaderTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        ChartData() = ChartDataState{};
        UndoRedo() = UndoRedoState{};
        platform::InstallMessageService(messages_);
        reader_ = std::make_unique<clsReadKVFiles>();
    }
    void TearDown() override {
        reader_.reset();
        platform::InstallMessageService(nullptr);
        UndoRedo() = UndoRedoState{};
        ChartData() = ChartDataState{};
        IsolatedTest::TearDown();
    }

    clsReadKVFiles& Reader() { return *reader_; }
    platform::RecordingMessageService& Messages() { return *messages_; }

    // Writes the text as a chart file of the test's own folder.
    std::string WriteChart(const std::string& name, const std::string& text) {
        const std::filesystem::path path = RootFolder() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string WriteChart(const std::string& name, const ChartSpec& spec) {
        return WriteChart(name, ChartText(spec));
    }

    DialInfo Dial(const std::string& path, platform::Integer graph = 0,
                  platform::Integer symbols = 8) {
        DialInfoRequest request;
        request.strFileName = path;
        request.GType = graph;
        request.intNumberOfSymbols = symbols;
        return Dial(request);
    }
    DialInfo Dial(const DialInfoRequest& request) {
        DialInfo info;
        Reader().GetDialInfoForKVFile(request, info);
        return info;
    }

  private:
    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
    std::unique_ptr<clsReadKVFiles> reader_;
};

}  // namespace tallyscope::dial_tests
