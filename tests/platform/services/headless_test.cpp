/*
 * Checks how start-up picks the Qt platform and screen size by running headless_probe as a child
 * process and reading the one line it prints. Probe starts from the inherited environment, removes
 * DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, then adds the test's NAME=value pairs, so a case
 * has no display unless it sets one. The screen size cases write the Vedivurev/Headless settings
 * before each probe run and expect the size in the printed line to follow them.
 */
#include "platform/services/headless.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/stores/settings.h"
#include "tests/support/fake_programs.h"
#include "tests/support/isolated_environment.h"

namespace platform {
namespace {

// headless_probe (tests/fakes) calls PrepareApplicationStart, creates the
// application object and prints "<platform> <width>x<height> <headless>".
class HeadlessTest : public test_support::IsolatedTest {
  protected:
    std::string Probe(const QStringList& arguments, const QStringList& set = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        for (const QString& assignment : set) {
            // section splits at the first '=': DISPLAY=:98 gives the name DISPLAY and the value
            // :98, and section(1) keeps any later '=' signs in the value.
            environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
        }
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(
            QString::fromStdString(test_support::FakeProgramPath("headless_probe").string()),
            arguments);
        // Waits up to 60 seconds; a non-zero exit shows the probe's standard error in the failure
        // message.
        EXPECT_TRUE(probe.waitForFinished(60000)) << probe.errorString().toStdString();
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        return probe.readAllStandardOutput().trimmed().toStdString();
    }
};

TEST_F(HeadlessTest, NoDisplayGivesTheOffscreenPlatformWithAFullHdScreen) {
    EXPECT_EQ(Probe({}), "offscreen 1920x1080 1");
}

TEST_F(HeadlessTest, ScreenSizeComesFromTheSettings) {
    struct Case {
        std::string width;
        std::string height;
        std::string expected;
    };
    // Each dimension falls back to its own default on its own: 0, -5 and non-numbers give
    // 1920x1080, a missing height keeps 1080 beside width 2560, and 99999 is refused for the width
    // while height 600 is kept.
    const std::vector<Case> cases = {
        {"1024", "768", "offscreen 1024x768 1"},  {"2560", "", "offscreen 2560x1080 1"},
        {"0", "-5", "offscreen 1920x1080 1"},     {"wide", "tall", "offscreen 1920x1080 1"},
        {"99999", "600", "offscreen 1920x600 1"},
    };
    for (const Case& c : cases) {
        // The section is cleared first so a value from the previous case cannot carry over; an
        // empty field means that setting is not written at all.
        DeleteSetting("Vedivurev", "Headless");
        if (!c.width.empty()) SaveSetting("Vedivurev", "Headless", "ScreenWidth", c.width);
        if (!c.height.empty()) SaveSetting("Vedivurev", "Headless", "ScreenHeight", c.height);
        EXPECT_EQ(Probe({}), c.expected) << c.width << " x " << c.height;
    }
}

TEST_F(HeadlessTest, WebPageRunIsHeadlessEvenWithADisplay) {
    // The /jpeg switch alone must force offscreen and headless, although DISPLAY is set.
    EXPECT_EQ(Probe({"/jpeg"}, {"DISPLAY=:98"}), "offscreen 1920x1080 1");
}

TEST_F(HeadlessTest, RunWithADisplayKeepsThePlatformItWasGiven) {
    const std::string probed = Probe({}, {"DISPLAY=:98", "QT_QPA_PLATFORM=minimal"});
    // Only the platform name and the trailing headless flag are checked; the screen size in the
    // middle is left unchecked.
    EXPECT_EQ(probed.substr(0, 8), "minimal ") << probed;
    EXPECT_EQ(probed.substr(probed.size() - 2), " 0") << probed;
}

}  // namespace
}  // namespace platform
