#pragma once
// The event loop as the old runtime exposed it: yielding to pending events,
// waiting while events run, window timers, and a monotonic clock. Every wait
// blocks in the event loop (no busy loop) and never wraps at midnight.
#include <functional>
#include <memory>

#include "platform/runtime/types.h"

namespace platform {

// Seconds on a monotonic clock from an arbitrary start; only differences count.
Double MonotonicSeconds();

// Lets pending events (window events, timers, posted calls) run once.
void DoEvents();

// Returns once `seconds` have passed, letting this program's events run all the
// while, as the old routine did (handlers may run again during the wait). It
// processes events at least once, even for 0 or a negative number.
void WaitSeconds(Single seconds);

// A window timer: while enabled with an interval above 0, calls its callback
// every interval (or once, when single-shot, after which it disables itself).
// Interval 0 keeps it from firing, as the old timer control did. Callbacks run
// from the event loop of the thread that created the timer.
class Timer {
  public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetInterval(Long milliseconds);  // negative raises error 380 (invalid property value)
    Long Interval() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetSingleShot(bool singleShot);
    bool SingleShot() const;
    void SetCallback(std::function<void()> callback);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
