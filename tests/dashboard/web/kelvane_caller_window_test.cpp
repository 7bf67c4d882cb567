/*
 * Tests the progress window that frmKelvaneMultiCaller::Show drives while the fake_kelvane program
 * is run over five .kvf files. WatchedWindow passes every view call on to a real
 * KelvaneCallerWindow. It records a Snapshot each time a file is named while the window is
 * visible, so each test can check what was on screen for that file. The installed version set
 * before Run decides which layout Show picks. The program's log counts how many times it was
 * started, and cancel is pressed from a timer that fires while Show is still running.
 */
#include "dashboard/web/kelvane_caller_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "dashboard/web/kelvane_caller.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/item_file.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"
#include "web_test_support.h"

namespace dashboard::web {
namespace {

using test_support::FakeProgramLog;
using test_support::ScopedEnvironmentVariable;

// SetUp makes this many .kvf files, so every per-file check expects one program run, one snapshot
// and a progress maximum of this count.
constexpr int kFileCount = 5;
// Installing this version makes Show call the program once per file; the multi-open test installs
// 0004.0000.0000 instead.
constexpr char kPerFileVersion[] = "0003.0009.0454";

std::string Text(const QLabel* label) { return label->text().toStdString(); }

// The window as it stood when a file was named in it.
struct Snapshot {
    std::string info;
    std::string current;
    std::string progressText;
    int progressValue = 0;
    int progressMaximum = 0;
    // Taken with isVisibleTo the window, so it says whether the bar is part of the window's
    // layout, not whether anything is on screen.
    bool progressBarShown = false;
    std::string cancelCaption;
    QColor cancelColour;
    // The cancel button's rectangle in screen coordinates, compared with the caller's ButtonLeft,
    // ButtonTop, ButtonWidth and ButtonHeight in button mode.
    QRect cancelOnScreen;
    QRect window;
    std::string title;
    bool shown = false;
    // True only when the window blocks the whole application.
    bool modal = false;
};

// Reads every field straight off the widgets at the moment of the call, so a snapshot holds the
// state SetCurrent has just produced.
Snapshot Take(const KelvaneCallerWindow& window) {
    const QPushButton* cancel = window.CancelButton();
    return {Text(window.InfoLabel()),
            Text(window.CurrentLabel()),
            Text(window.ProgressLabel()),
            window.ProgressBar()->value(),
            window.ProgressBar()->maximum(),
            window.ProgressBar()->isVisibleTo(&window),
            cancel->text().toStdString(),
            cancel->palette().color(QPalette::Button),
            QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size()),
            window.geometry(),
            window.windowTitle().toStdString(),
            window.isVisible(),
            window.windowModality() == Qt::ApplicationModal};
}

// Passes everything on to the window and notes how it looks each time a
// file is named, the moment that file is about to be made.
class WatchedWindow final : public KelvaneCallerView {
  public:
    explicit WatchedWindow(KelvaneCallerWindow& window) : window_(window) {}

    void SetInfo(const std::string& text) override { window_.SetInfo(text); }
    // SetCurrent is called as each file is named, so it is the one call that records; the
    // visibility check drops calls made while the window is hidden, leaving one snapshot per shown
    // file.
    void SetCurrent(const std::string& text) override {
        window_.SetCurrent(text);
        if (window_.isVisible()) snapshots.push_back(Take(window_));
    }
    void SetProgressText(const std::string& text) override { window_.SetProgressText(text); }
    void SetProgressRange(int minimum, int maximum) override {
        window_.SetProgressRange(minimum, maximum);
    }
    void SetProgressValue(int value) override { window_.SetProgressValue(value); }
    void SetCancelCaption(const std::string& text) override { window_.SetCancelCaption(text); }
    void SetCancelColour(platform::Long colour) override { window_.SetCancelColour(colour); }
    void UseMultiOpenLayout() override { window_.UseMultiOpenLayout(); }
    void ShowOverButton(const OverButtonPlacement& placement) override {
        window_.ShowOverButton(placement);
    }
    void Repaint() override { window_.Repaint(); }
    void Open(std::function<void()> cancel) override { window_.Open(std::move(cancel)); }
    void Close() override { window_.Close(); }

    // Filled in call order; Run copies it out because this object lives only for one Show.
    std::vector<Snapshot> snapshots;

  private:
    KelvaneCallerWindow& window_;
};

// Each test starts with five existing .kvf files, the fake_kelvane program as the command and HTML
// as the only option; tests then choose a version and mode and call Run.
class KelvaneCallerWindowTest : public test::WebTest {
  protected:
    void SetUp() override {
        WebTest::SetUp();
        // The log records each start of the program under the root folder, which is how the tests
        // count the files made.
        log.emplace(RootFolder());
        // The path is quoted so the command stays one token even if the folder's path holds
        // spaces.
        caller.strKelvaneCommand =
            "\"" + test_support::FakeProgramPath("fake_kelvane").string() + "\"";
        for (int i = 1; i <= kFileCount; ++i) {
            files.push_back(Root() + "/chart" + std::to_string(i) + ".kvf");
            platform::ReplaceFileAtomically(files.back(), "x");
            // Every name, the last one included, is followed by a tab.
            caller.strKelvaneFilesTABSeparated += files.back() + "\t";
        }
        // Plain HTML output; adding kMultiOpenInfo to it is the invalid case tested below.
        caller.intKelvaneMultiCallerOptions = kelvane_options::kHtml;
    }
    void TearDown() override {
        // The log is dropped before the base class tears down the test folder it points at.
        log.reset();
        WebTest::TearDown();
    }
    static void InstallVersion(const std::string& version) {
        // The key name carries the version; the stored value is only "x".
        platform::SaveSetting("Kelvane", "Installations", "AppExeName" + version, "x");
    }
    void Run() {
        // A new watcher each run over the same window, so snapshots never carry over between runs.
        WatchedWindow watched(window);
        caller.Show(watched);
        snapshots = watched.snapshots;
    }

    std::optional<FakeProgramLog> log;
    std::vector<std::string> files;
    frmKelvaneMultiCaller caller;
    KelvaneCallerWindow window;
    std::vector<Snapshot> snapshots;
};

// Per file, the window is shown modal and, for file i, names the i-th file and shows "File i out
// of 5" with the bar at i of 5.
TEST_F(KelvaneCallerWindowTest, PerFileRunShowsEachFileAndItsNumber) {
    InstallVersion(kPerFileVersion);
    Run();
    EXPECT_FALSE(caller.blnCancelled);
    EXPECT_EQ(log->Runs().size(), static_cast<std::size_t>(kFileCount));
    // ASSERT, since the loop below reads one snapshot per file.
    ASSERT_EQ(snapshots.size(), static_cast<std::size_t>(kFileCount));
    for (int i = 1; i <= kFileCount; ++i) {
        const Snapshot& seen = snapshots[i - 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(seen.title, "Calling Kelvane ...");
        EXPECT_EQ(seen.info, "Making HTML files for the following Kelvane file:");
        EXPECT_EQ(seen.current, files[i - 1]);
        EXPECT_EQ(seen.progressText, "File " + std::to_string(i) + " out of 5");
        EXPECT_EQ(seen.progressValue, i);
        EXPECT_EQ(seen.progressMaximum, kFileCount);
        EXPECT_TRUE(seen.progressBarShown);
        EXPECT_EQ(seen.cancelCaption, "Cancel");
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(seen.modal);
    }
    EXPECT_FALSE(window.isVisible());
}

// In button mode the window is a bare frame around a cancel button laid exactly over the caller's
// button, and the count moves onto that button's caption.
TEST_F(KelvaneCallerWindowTest, ButtonModeCoversTheCallersButtonAndCountsOnIt) {
    InstallVersion(kPerFileVersion);
    caller.blnShowAsButtonOverAutoUpdate = true;
    caller.ButtonLeft = 100;
    caller.ButtonTop = 200;
    caller.ButtonWidth = 120;
    caller.ButtonHeight = 30;
    Run();
    ASSERT_EQ(snapshots.size(), static_cast<std::size_t>(kFileCount));
    const Snapshot& second = snapshots[1];
    EXPECT_EQ(second.cancelCaption, "File 2/5");
    // The window reaches 3 pixels past the button on each side: 100-3=97, 200-3=197, 120+6=126,
    // 30+6=36.
    EXPECT_EQ(second.window, QRect(97, 197, 126, 36));
    EXPECT_EQ(second.cancelOnScreen, QRect(100, 200, 120, 30));
    EXPECT_EQ(second.title, "");
    // In button mode neither the progress bar nor the progress text is shown, and the window has
    // no title.
    EXPECT_FALSE(second.progressBarShown);
    EXPECT_EQ(second.progressText, "");
    EXPECT_EQ(second.cancelColour, QColor(0x55, 0xFF, 0xFF));
    EXPECT_EQ(log->Runs().size(), static_cast<std::size_t>(kFileCount));
}

TEST(KelvaneCallerPlacement, ThreePixelMarginAroundTheButton) {
    EXPECT_EQ(PlaceOverButton(100, 200, 120, 30),
              (OverButtonPlacement{{97, 197, 126, 36}, {3, 3, 120, 30}}));
    // Float positions are rounded to the nearest pixel before the margin: 0.4 gives 0, so x is -3;
    // 10.6 gives 11, so y is 8; both sizes grow by 6.
    EXPECT_EQ(PlaceOverButton(0.4f, 10.6f, 80, 24),
              (OverButtonPlacement{{-3, 8, 86, 30}, {3, 3, 80, 24}}));
}

// With 0004.0000.0000 installed, Show uses the multi-open layout: one explanatory text, no
// progress bar, and a window that ends where the bar began.
TEST_F(KelvaneCallerWindowTest, MultiOpenWindowExplainsAndDropsTheProgressBar) {
    InstallVersion("0004.0000.0000");
    // Button mode is asked for, yet the checks below find the normal title and the default cancel
    // colour, so the multi-open layout wins.
    caller.blnShowAsButtonOverAutoUpdate = true;
    caller.ButtonWidth = 50;
    caller.ButtonHeight = 20;
    Run();
    EXPECT_FALSE(caller.blnCancelled);
    EXPECT_EQ(Text(window.CurrentLabel()),
              "Kelvane has been called to make all the required files. However, if there is a "
              "problem and Kelvane has stopped responding then you can click on the cancel button "
              "to return to The Orvane.");
    EXPECT_EQ(Text(window.InfoLabel()), "");
    EXPECT_EQ(Text(window.ProgressLabel()), "");
    EXPECT_EQ(window.windowTitle().toStdString(), "Calling Kelvane ...");
    EXPECT_FALSE(window.ProgressBar()->isVisibleTo(&window));
    // The window's bottom edge lies 8 pixels below the bar's top, so the hidden bar leaves no gap.
    EXPECT_EQ(window.height(), window.ProgressBar()->geometry().top() + 8);
    EXPECT_EQ(window.CancelButton()->palette().color(QPalette::Button),
              QApplication::palette(window.CancelButton()).color(QPalette::Button));
}

void ClickCancel(QPushButton& button) { button.click(); }

// Sends only a press, no release, at the button's centre; the test expects this alone to cancel,
// just as a full click does.
void PressMouseOnCancel(QPushButton& button) {
    const QPointF inside(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, inside, button.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
}

struct CancelCase {
    const char* name;
    void (*press)(QPushButton&);
};

// A press while file 1 is being made lets that run end and then stops: one run, blnCancelled set,
// no prompt, "Cancel Pressed" on the button, and the window closed.
TEST_F(KelvaneCallerWindowTest, CancelDuringAFileLetsItFinishAndCallsNoFurtherFile) {
    InstallVersion(kPerFileVersion);
    // Long enough for the press to come while the first file is being made.
    const ScopedEnvironmentVariable delay("SPC_FAKE_DELAY_MS", "400");
    for (const CancelCase& c :
         {CancelCase{"click", ClickCancel}, CancelCase{"mouse press", PressMouseOnCancel}}) {
        SCOPED_TRACE(c.name);
        // Both passes share the fixture, so without this the second pass would see the first
        // pass's run and press at once.
        std::filesystem::remove(log->File());
        // Pressed once the charting program has been started for the first
        // file: before the next file at the latest, so the outcome is fixed.
        QTimer presser;
        // Polls every 10 ms; the test relies on Show processing events while it waits for the
        // program, or this timer could never fire.
        presser.setInterval(10);
        QObject::connect(&presser, &QTimer::timeout, [&] {
            // Until the log shows a run, the program has not started for the first file.
            if (log->Runs().empty()) return;
            presser.stop();
            c.press(*window.CancelButton());
        });
        presser.start();
        Run();
        EXPECT_TRUE(caller.blnCancelled);
        EXPECT_EQ(log->Runs().size(), 1u);
        EXPECT_TRUE(Prompts().empty());
        EXPECT_EQ(window.CancelButton()->text().toStdString(), "Cancel Pressed");
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(KelvaneCallerWindowTest, AnInvalidOptionShowsNoWindow) {
    InstallVersion(kPerFileVersion);
    // An invalid combination: Show stops before opening the window or starting the program and
    // shows exactly one message.
    caller.intKelvaneMultiCallerOptions = kelvane_options::kHtml | kelvane_options::kMultiOpenInfo;
    Run();
    EXPECT_TRUE(snapshots.empty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(log->Runs().empty());
    EXPECT_EQ(Prompts().size(), 1u);
}

// Show() with no view uses its own window; with the unattended flag set, all five files are made
// without waiting on the user.
TEST_F(KelvaneCallerWindowTest, TheDefaultWindowNeverWaitsInAnUnattendedRun) {
    InstallVersion(kPerFileVersion);
    // The flag is global, so its old value is saved and put back right after Show, leaving later
    // tests as they were.
    const bool wasUnattended = platform::IsUnattendedRun();
    platform::SetUnattendedRun(true);
    caller.Show();
    platform::SetUnattendedRun(wasUnattended);
    EXPECT_FALSE(caller.blnCancelled);
    EXPECT_EQ(log->Runs().size(), static_cast<std::size_t>(kFileCount));
}

}  // namespace
}  // namespace dashboard::web
