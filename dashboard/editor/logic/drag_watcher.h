#pragma once
// Ends a move of files started from a menu: polled every 50 ms with the
// state of the mouse buttons and the Escape key, it stops after it has seen
// a press and a release, and cancels the drag when Escape is down.
namespace dashboard::editor {

class DragWatcher {
  public:
    enum class Verdict { kIdle, kWatching, kStopped, kCancelled };

    void Start() {
        running_ = true;
        justStarted_ = true;
    }
    bool Running() const { return running_; }
    void Stop() { running_ = false; }

    // One poll: whether the left or right button is down, and Escape.
    Verdict Tick(bool buttonDown, bool escapeDown) {
        if (!running_) return Verdict::kIdle;
        if (justStarted_) {
            justStarted_ = false;
            lastDown_ = buttonDown;
            changes_ = 0;
        }
        if (buttonDown != lastDown_) {
            lastDown_ = buttonDown;
            ++changes_;
        }
        if (escapeDown) {
            running_ = false;
            return Verdict::kCancelled;
        }
        if (changes_ >= 2) {
            running_ = false;
            return Verdict::kStopped;
        }
        return Verdict::kWatching;
    }

  private:
    bool running_ = false;
    bool justStarted_ = false;
    bool lastDown_ = false;
    int changes_ = 0;
};

}  // namespace dashboard::editor
