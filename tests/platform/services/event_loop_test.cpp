/*
 * Checks the event-loop services while a Qt application object exists. WaitSeconds and DoEvents
 * must run calls queued on QCoreApplication::instance(). Timer must fire its callback during those
 * waits only while it is enabled and has a positive interval. Post queues a lambda so that it runs
 * only when the loop processes events.
 */
#include "platform/services/event_loop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/runtime/errors.h"

namespace platform {
namespace {

// Queues a call for the event loop, as a window event would arrive.
void Post(std::function<void()> call) {
    // Qt::QueuedConnection defers the call until events are processed, so it runs inside
    // WaitSeconds or DoEvents, not during Post.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

TEST(WaitSecondsTest, TakesAboutThatLongAndLetsEventsRun) {
    bool queuedCallRan = false;
    Post([&] { queuedCallRan = true; });
    const Double before = MonotonicSeconds();
    WaitSeconds(0.2f);
    const Double waited = MonotonicSeconds() - before;
    // 0.19 allows a little timer slack; the 5 second bound only catches a hang.
    EXPECT_GE(waited, 0.19);
    EXPECT_LT(waited, 5.0);
    EXPECT_TRUE(queuedCallRan);
}

TEST(WaitSecondsTest, ZeroOrNegativeStillLetsPendingEventsRunOnce) {
    // A zero or negative wait returns promptly but still runs the queued call once.
    for (Single seconds : {0.0f, -1.0f}) {
        bool queuedCallRan = false;
        Post([&] { queuedCallRan = true; });
        const Double before = MonotonicSeconds();
        WaitSeconds(seconds);
        EXPECT_TRUE(queuedCallRan) << seconds;
        EXPECT_LT(MonotonicSeconds() - before, 5.0);
    }
}

TEST(DoEventsTest, RunsQueuedCalls) {
    bool queuedCallRan = false;
    Post([&] { queuedCallRan = true; });
    DoEvents();
    EXPECT_TRUE(queuedCallRan);
}

TEST(TimerTest, RepeatingTimerFiresWhileTheLoopRuns) {
    Timer timer;
    int fired = 0;
    timer.SetCallback([&] { ++fired; });
    timer.SetInterval(20);
    timer.SetEnabled(true);
    WaitSeconds(0.5f);
    EXPECT_GE(fired, 3);  // about 25 on an idle machine
    EXPECT_TRUE(timer.Enabled());
}

TEST(TimerTest, SingleShotFiresOnceAndDisablesItself) {
    Timer timer;
    int fired = 0;
    timer.SetCallback([&] { ++fired; });
    timer.SetSingleShot(true);
    timer.SetInterval(20);
    timer.SetEnabled(true);
    WaitSeconds(0.3f);
    EXPECT_EQ(fired, 1);
    // After its one firing, a single-shot timer reports itself disabled.
    EXPECT_FALSE(timer.Enabled());
}

TEST(TimerTest, DoesNotFireWithoutAnIntervalOrWhenDisabled) {
    Timer noInterval;
    Timer disabled;
    int fired = 0;
    noInterval.SetCallback([&] { ++fired; });
    noInterval.SetEnabled(true);
    disabled.SetCallback([&] { ++fired; });
    disabled.SetInterval(10);
    WaitSeconds(0.1f);
    EXPECT_EQ(fired, 0);
    // `noInterval` is enabled but has interval 0; `disabled` has an interval but was never
    // enabled. Neither fires.
    EXPECT_EQ(noInterval.Interval(), 0);
}

TEST(TimerTest, CallbackCanDisableItsTimer) {
    Timer timer;
    int fired = 0;
    timer.SetCallback([&] {
        ++fired;
        // Disabling inside the callback stops later firings; at 10 ms over 0.2 s, it would
        // otherwise fire many times.
        timer.SetEnabled(false);
    });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    WaitSeconds(0.2f);
    EXPECT_EQ(fired, 1);
}

TEST(TimerTest, NegativeIntervalIsRefused) {
    Timer timer;
    try {
        timer.SetInterval(-1);
        FAIL() << "no error raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 380);
    }
    // The refused value leaves the interval at its default of 0.
    EXPECT_EQ(timer.Interval(), 0);
}

}  // namespace
}  // namespace platform
