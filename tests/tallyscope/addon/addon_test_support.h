#pragma once
// What the add-on exchange tests share: a fixture with a fresh chart state of
// a small chart in an isolated environment, a recording message service, and
// the recording add-on (tests/fakes/recording_addon.h) registered for the
// add-on "VeruDIVA" and reached through its own exports for its script and
// log.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibrary>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_factory.h"
#include "platform/components/late_bound.h"
#include "platform/dialogs/message_service.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/chartdata/chart_test_fixture.h"
#include "tests/fakes/recording_addon.h"

namespace tallyscope::addon_tests {

inline std::filesystem::path RecordingAddOnPath() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
           "spc_recording_addon.so";
}

// The recording add-on's script and log.
class RecordingAddOn {
  public:
    RecordingAddOn() : library_(QString::fromStdString(RecordingAddOnPath().string())) {
        if (!library_.load()) return;
        script_ = reinterpret_cast<spc_recording_addon_script_fn>(
            library_.resolve(SPC_RECORDING_ADDON_SCRIPT_SYMBOL));
        log_ = reinterpret_cast<spc_recording_addon_log_fn>(
            library_.resolve(SPC_RECORDING_ADDON_LOG_SYMBOL));
    }
    bool Loaded() const { return script_ != nullptr && log_ != nullptr; }

    // Replaces the script and empties the log.
    void Script(const std::string& text) {
        script_(text.data(), static_cast<int32_t>(text.size()));
    }

    std::vector<std::string> Log() const {
        std::string text(static_cast<std::size_t>(log_(nullptr, 0)), '\0');
        log_(text.data(), static_cast<int32_t>(text.size()));
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    // The log lines from the first one equal to `from` up to (not including)
    // the first one equal to `to` after it ("" = to the end).
    std::vector<std::string> LogBetween(const std::string& from, const std::string& to) const {
        const std::vector<std::string> lines = Log();
        auto first = std::find(lines.begin(), lines.end(), from);
        auto last = to.empty() ? lines.end() : std::find(first, lines.end(), to);
        return {first, last};
    }

  private:
    QLibrary library_;
    spc_recording_addon_script_fn script_ = nullptr;
    spc_recording_addon_log_fn log_ = nullptr;
};

// What a well-behaved add-on of the current protocol answers; tests append
// their own lines (a later "set" of the same member wins).
inline std::string AddOnScript(const std::string& version, const std::string& more = {}) {
    return "set DataTransmitVersion String " + version +
           "\n"
           "set NumberOfDataSets Integer 1\n"
           "set ProvidePictureBoxReference Boolean 0\n"
           "set DLLInfoStringRelatedToNumberOfData Boolean 0\n"
           "set Description String Run rules\n"
           "set ReadOnly Boolean 0\n"
           "set Cancel Boolean 0\n"
           "set blnCreateNewChart Boolean 0\n"
           "set blnDuplicatePreviousChart Boolean 0\n" +
           more;
}

inline constexpr char kAddOnName[] = "VeruDIVA";

class AddOnTest : public chart_tests::ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        ASSERT_TRUE(addOn_.Loaded()) << RecordingAddOnPath();
        ResetWorkingChart();
        RegisterAddOn(kAddOnName);
    }

    static void RegisterAddOn(const std::string& name) {
        platform::RegisterAddOnClass(name + ".clsData", RecordingAddOnPath().string());
        platform::RegisterAddOnClass(name + ".clsInfo", RecordingAddOnPath().string());
    }

    // A chart of `points` points (an individuals chart unless changed).
    static void SizeChart(platform::Integer points) { ChangeNumberOfData(points, kFalse); }

    // A data object of the recording add-on, for the transfer routines.
    static std::shared_ptr<platform::LateBoundObject> NewDataObject() {
        return platform::CreateLateBoundObject(std::string(kAddOnName) + ".clsData");
    }

    RecordingAddOn& AddOn() { return addOn_; }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& m : Messages().Messages()) texts.push_back(m.prompt);
        return texts;
    }

  private:
    RecordingAddOn addOn_;
};

}  // namespace tallyscope::addon_tests
