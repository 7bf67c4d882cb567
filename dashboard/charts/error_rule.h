#pragma once
// How a chart drawing lives with runtime errors once it has set itself up:
// each error is shown ("Error in Change Diagram chart:", a line feed and the
// description) and counted; the step that failed first is run again, the one
// that fails second is skipped and the drawing goes on, and the third error
// ends the drawing.
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"

namespace dashboard::charts {

inline constexpr std::string_view kChartErrorPrompt = "Error in Change Diagram chart:";

class ErrorRule {
  public:
    // Shows the message of one error (the program's message box by default).
    using Reporter = std::function<void(const std::string& prompt)>;

    ErrorRule();
    explicit ErrorRule(Reporter reporter) : reporter_(std::move(reporter)) {}

    // A fresh count for a new drawing.
    void Reset();
    // Runs one step under the rule; false once the drawing has ended (now or
    // before), so the caller stops.
    bool Run(const std::function<void()>& step);
    bool Ended() const { return ended_; }
    int Errors() const { return errors_; }

  private:
    // Counts and shows the error; whether the step is to be run again.
    bool RetryAfter(const platform::RuntimeError& error);

    Reporter reporter_;
    int errors_ = 0;
    bool ended_ = false;
};

}  // namespace dashboard::charts
