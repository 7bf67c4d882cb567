#pragma once
// What the suites of the message boxes, program helpers and shared dialogs
// share: a measurer whose characters all have one width (so wrap and fit
// results can be worked out by hand), and a fixture with an isolated
// environment and a recording message service.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/shared_dialogs.h"
#include "dashboard/core/text_measurer.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "support/isolated_environment.h"

namespace dashboard {

inline void PrintTo(const BoxRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace app_core_test {

using platform::Single;

// Every character is `charWidth` twips wide at 10 points, scaled with the
// font size; a line is `lineHeight` high. Chosen characters may be wider.
class FixedWidthMeasurer final : public SizedTextMeasurer {
  public:
    explicit FixedWidthMeasurer(Single charWidth = 100, Single lineHeight = 200)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}

    void SetCharWidth(char c, Single width) { special_[c] = width; }

    Single TextWidth(std::string_view text) override {
        Single widest = 0;
        for (const std::string& line : Lines(text)) {
            Single width = 0;
            for (char c : line) width += CharWidth(c);
            widest = std::max(widest, width * size_ / 10);
        }
        return widest;
    }
    Single TextHeight(std::string_view text) override {
        return lineHeight_ * static_cast<Single>(Lines(text).size());
    }
    Single FontSize() const override { return size_; }
    void SetFontSize(Single points) override {
        if (points <= 0) platform::RaiseError(platform::error_number::kInvalidPropertyValue);
        size_ = points;
        sizesSet.push_back(points);
    }

    std::vector<Single> sizesSet;

  private:
    Single CharWidth(char c) const {
        const auto found = special_.find(c);
        return found == special_.end() ? charWidth_ : found->second;
    }
    static std::vector<std::string> Lines(std::string_view text) {
        std::vector<std::string> lines(1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                lines.emplace_back();
            } else {
                lines.back() += text[i];
            }
        }
        return lines;
    }

    Single charWidth_;
    Single lineHeight_;
    Single size_ = 10;
    std::map<char, Single> special_;
};

// Shows the dialogs by calling the test's functions instead of windows; used
// in unattended runs too.
class ScriptedPresenter final : public SharedDialogPresenter {
  public:
    std::function<void(frmDontShowAgain&)> dontShowAgain;
    std::function<void(frmMultiLine&)> multiLine;
    std::function<void(frmLocateFolder&)> locateFolder;
    int shown = 0;

    void ShowDontShowAgain(frmDontShowAgain& box) override {
        ++shown;
        if (dontShowAgain) dontShowAgain(box);
    }
    void ShowMultiLine(frmMultiLine& box) override {
        ++shown;
        if (multiLine) multiLine(box);
    }
    void ShowLocateFolder(frmLocateFolder& box) override {
        ++shown;
        if (locateFolder) locateFolder(box);
    }
    bool WaitsForAPerson() const override { return false; }
};

class AppCoreTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages_);
    }
    void TearDown() override {
        InstallSharedDialogPresenter(nullptr);
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : messages_->Boxes()) {
            prompts.push_back(box.isInput ? box.input.prompt : box.message.prompt);
        }
        return prompts;
    }
    std::shared_ptr<ScriptedPresenter> InstallScriptedPresenter() {
        auto presenter = std::make_shared<ScriptedPresenter>();
        InstallSharedDialogPresenter(presenter);
        return presenter;
    }

    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
};

}  // namespace app_core_test
}  // namespace dashboard
