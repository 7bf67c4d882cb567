#pragma once
// What the batch run's progress window shows. The run talks to it only
// through this interface, so it runs the same with the Qt window, a test's
// recording view, or no window at all (the base class shows nothing).
#include <string>

namespace batchweave {

class BatchRunView {
  public:
    virtual ~BatchRunView() = default;

    // The window's caption ("Making HTML Files", " - CONTINUOUSLY" added).
    virtual void SetCaption(const std::string& /*text*/) {}
    // lblCurrent: the dashboard being made.
    virtual void SetCurrent(const std::string& /*text*/) {}
    // lblTo: the page the main program reports it is writing.
    virtual void SetTo(const std::string& /*text*/) {}
    // lblProgress: "File i out of n".
    virtual void SetProgressText(const std::string& /*text*/) {}
    virtual void SetProgressRange(int /*minimum*/, int /*maximum*/) {}
    virtual void SetProgressValue(int /*value*/) {}
    virtual void SetCancelCaption(const std::string& /*text*/) {}
    // A dashboard whose pages were not made, with the reason.
    virtual void AddFailure(const std::string& /*text*/) {}
    virtual void MoveToTopLeft() {}
    // Draws the changes now.
    virtual void Repaint() {}
};

}  // namespace batchweave
