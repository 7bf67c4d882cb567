#include "platform/services/event_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/runtime/errors.h"

namespace platform {
namespace {

bool HaveEventLoop() { return QCoreApplication::instance() != nullptr; }

// Sleeps in the event loop until the timer ends it; events arriving meanwhile
// run. Without an application object there is no loop to run, so it sleeps.
void BlockInEventLoop(Double seconds) {
    constexpr Double kLongestStep = 3600.0;  // keeps the milliseconds within an int
    const auto milliseconds = static_cast<int>(std::ceil(std::min(seconds, kLongestStep) * 1000.0));
    if (!HaveEventLoop()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

Double MonotonicSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<Double>(Clock::now().time_since_epoch()).count();
}

void DoEvents() {
    if (HaveEventLoop()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitSeconds(Single seconds) {
    const Double start = MonotonicSeconds();
    DoEvents();
    // Ends once more than `seconds` have passed, as the old routine did; a timer
    // may end its loop a little early, so the clock decides.
    for (Double elapsed = MonotonicSeconds() - start; elapsed <= seconds;
         elapsed = MonotonicSeconds() - start) {
        BlockInEventLoop(seconds - elapsed);
    }
}

struct Timer::Impl {
    QTimer timer;
    Long interval = 0;
    bool enabled = false;
    bool singleShot = false;
    std::function<void()> callback;

    void Update() {
        if (enabled && interval > 0) {
            timer.start(interval);  // (re)starts the count, as the old control did
        } else {
            timer.stop();
        }
    }

    void Fire() {
        if (singleShot) {
            enabled = false;
            timer.stop();
        }
        // A copy: the callback may change or destroy this timer.
        const std::function<void()> call = callback;
        if (call) call();
    }
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {
    QObject::connect(&impl_->timer, &QTimer::timeout, [impl = impl_.get()] { impl->Fire(); });
}

Timer::~Timer() = default;

void Timer::SetInterval(Long milliseconds) {
    if (milliseconds < 0) RaiseError(error_number::kInvalidPropertyValue, "Timer");
    impl_->interval = milliseconds;
    impl_->Update();
}

Long Timer::Interval() const { return impl_->interval; }

void Timer::SetEnabled(bool enabled) {
    impl_->enabled = enabled;
    impl_->Update();
}

bool Timer::Enabled() const { return impl_->enabled; }

void Timer::SetSingleShot(bool singleShot) { impl_->singleShot = singleShot; }

bool Timer::SingleShot() const { return impl_->singleShot; }

void Timer::SetCallback(std::function<void()> callback) { impl_->callback = std::move(callback); }

}  // namespace platform
