/*
 * Counts the runtime errors of one drawing's steps and decides for each error whether the failed
 * step is run again, skipped, or whether the drawing ends. The count and the ended flag last until
 * Reset, and once ended every later Run returns false without calling its step.
 */
#include "dashboard/charts/error_rule.h"

#include "dashboard/core/msg_input_boxes.h"

namespace dashboard::charts {

namespace {

constexpr int kErrorsBeforeSkipping = 2;
constexpr int kErrorsThatEndTheDrawing = 3;

}  // namespace

ErrorRule::ErrorRule() : reporter_([](const std::string& prompt) { ShowMsgBox(prompt, 0, ""); }) {}

void ErrorRule::Reset() {
    errors_ = 0;
    ended_ = false;
}

// First error: the step is run again. Second error: the step is skipped and true comes back. Third
// error: false, from this call and every call after it.
bool ErrorRule::Run(const std::function<void()>& step) {
    if (ended_) return false;
    for (;;) {
        try {
            step();
            return true;
        } catch (const platform::RuntimeError& error) {
            if (!RetryAfter(error)) return !ended_;
        }
    }
}

// The count is raised before the message is shown. A count of 1 means retry, 2 means skip, and 3
// or more ends the drawing.
bool ErrorRule::RetryAfter(const platform::RuntimeError& error) {
    ++errors_;
    reporter_(std::string(kChartErrorPrompt) + "\n" + error.Description());
    if (errors_ >= kErrorsThatEndTheDrawing) {
        ended_ = true;
        return false;
    }
    return errors_ < kErrorsBeforeSkipping;
}

}  // namespace dashboard::charts
