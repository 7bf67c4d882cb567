// Continuous updating on a copy of the example, with a clock that moves a
// quarter second per wait step, a stand-in chart reader and (mostly) a
// recording page maker: the captions of a pass, the stop at the first changed
// chart, the waits, the ways the loop ends, and one loop that really makes
// the pages over the visible display.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "dashboard/core/dial_status.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/continuous_update.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/picture_box.h"
#include "dashboard/web/kelvane_commands.h"
#include "display_test_support.h"
#include "platform/components/component_factory.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/qt_text.h"
#include "platform/services/event_loop.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"

namespace dashboard::display {
namespace {

namespace fs = std::filesystem;
namespace caption = auto_update_caption;
using platform::Flag;

constexpr double kStep = 0.25;

// A clock that moves `kStep` seconds per wait step; it notes the button's
// captions as the steps see them and lets the test act at each step.
class FakePacing final : public UpdatePacing {
  public:
    explicit FakePacing(double start) : now(start) {}
    double Seconds() override { return now; }
    void LetEventsRun() override {
        QApplication::processEvents();
        now += kStep;
        if (button) {
            const std::string text = platform::FromQString(button->text());
            if (captions.empty() || captions.back() != text) captions.push_back(text);
        }
        if (onStep) onStep();
    }

    double now;
    QPushButton* button = nullptr;
    std::vector<std::string> captions;
    std::function<void()> onStep;
};

// What the stand-in reader is asked and how it answers.
struct ReaderScript {
    std::vector<std::string> asked;
    // Answers for the n-th question (from 1): changed, and the error flag.
    std::function<bool(std::size_t n, Flag& error)> answer;
    std::function<void()> duringRead;  // while a dial is read
    std::function<void()> whileAsked;  // while a chart is examined
    std::unique_ptr<tallyscope::clsReadKVFiles> realReader =
        std::make_unique<tallyscope::clsReadKVFiles>();
};

// Reads charts as the library does; says whether a chart would change as
// the script says.
class ScriptedReader final : public platform::ComponentObject, public ChartFileInspector {
  public:
    explicit ScriptedReader(ReaderScript& script) : script_(script) {}
    std::string GetKelvanePathAndFileNameForOpenCommand() override { return {}; }
    bool IsKVFileSetToUpdateOnOpen(const std::string&) override { return false; }
    void GetDialInfoForKVFile(const tallyscope::DialInfoRequest& request,
                              tallyscope::DialInfo& info) override {
        script_.realReader->GetDialInfoForKVFile(request, info);
        if (script_.duringRead) script_.duringRead();
    }
    Flag DoesKVFileNeedUpdating(const std::string& file, Flag& error) override {
        script_.asked.push_back(file);
        if (script_.whileAsked) script_.whileAsked();
        error = platform::kFalse;
        const bool changed = script_.answer && script_.answer(script_.asked.size(), error);
        return changed ? platform::kTrue : platform::kFalse;
    }

  private:
    ReaderScript& script_;
};

// The program's pacing: window events run during a wait, which ends on its
// signal or once its time has passed on the monotonic clock.
TEST(EventLoopPacingTest, AWaitRunsEventsAndEndsOnItsSignalOrItsTime) {
    const auto pacing = EventLoopPacing();
    bool signalled = false;
    QTimer::singleShot(20, [&signalled] { signalled = true; });
    EXPECT_FALSE(WaitLettingEventsRun(*pacing, 60, [&signalled] { return signalled; }));
    const double start = pacing->Seconds();
    EXPECT_TRUE(WaitLettingEventsRun(*pacing, 0.1, [] { return false; }));
    EXPECT_GT(pacing->Seconds() - start, 0.1);
}

class ContinuousUpdateTest : public testing::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        folder_ = OpenExampleCopy();
        platform::RegisterClass(tallyscope::kReaderClassId,
                                [this] { return std::make_shared<ScriptedReader>(script_); });
        std::string list = web::ChartFileListForDials(Doc());
        while (!list.empty()) charts_.push_back(platform::Inp(list));
        display_ = std::make_unique<frmDisplay>(
            Doc(), DisplayOpener{nullptr, [this](std::string_view) { ++reShown_; }});
        pacing_ = std::make_shared<FakePacing>(StartSeconds());
        pacing_->button = display_->AutoUpdateButton();
        display_->SetAutoUpdatePacing(pacing_);
        display_->SetAutoUpdatePageMaker([this](bool redrawAndButton) {
            pagesMade_.push_back({redrawAndButton, Caption(), pacing_->now});
            return true;
        });
    }
    void TearDown() override {
        pacing_->onStep = nullptr;
        script_ = {};
        if (display_) display_->Unload();
        display_.reset();
        tallyscope::RegisterTallyscopeClasses();
        DisplayTest::TearDown();
    }
    virtual double StartSeconds() const { return 1000; }

    std::string Caption() const { return platform::FromQString(display_->AutoUpdateButton()->text()); }
    // The caption "Checking file n/N" of the in-use dial whose file is `chart`.
    std::string CaptionFor(const std::string& chart) {
        Long n = 0;
        for (Integer i = 0; i <= Doc().intHighestDial; ++i) {
            if (!Doc().IsDialInUse(i)) continue;
            ++n;
            if (GetDialFullPath(Doc(), i) == chart) break;
        }
        return CheckingFileCaption(n, Doc().CountDialsInUse());
    }
    // Runs the event loop until the loop has ended (at most 60 s).
    void RunUntilStopped() {
        const double giveUp = platform::MonotonicSeconds() + 60;
        while (display_->IsContinuouslyUpdating() && platform::MonotonicSeconds() < giveUp) {
            platform::WaitSeconds(0.01f);
        }
        ASSERT_FALSE(display_->IsContinuouslyUpdating());
    }
    void AnswerChangedAt(std::size_t question) {
        script_.answer = [question](std::size_t n, Flag&) { return n == question; };
    }

    struct PagesMade {
        bool redrawAndButton;
        std::string caption;
        double at;
    };

    fs::path folder_;
    ReaderScript script_;
    std::vector<std::string> charts_;
    std::unique_ptr<frmDisplay> display_;
    std::shared_ptr<FakePacing> pacing_;
    std::vector<PagesMade> pagesMade_;
    int reShown_ = 0;
};

TEST_F(ContinuousUpdateTest, APassWithoutChangesCountsEveryDialAndPausesASecondAfterEach) {
    ASSERT_GE(charts_.size(), 2u);
    const Long total = Doc().CountDialsInUse();
    ASSERT_GT(total, static_cast<Long>(charts_.size()));  // documents and dashboards count too
    const double start = pacing_->now;
    EXPECT_FALSE(display_->DoesDashboardNeedUpdating());
    std::vector<std::string> expected;
    for (Long n = 1; n <= total; ++n) expected.push_back(CheckingFileCaption(n, total));
    EXPECT_EQ(pacing_->captions, expected);
    EXPECT_EQ(script_.asked, charts_);  // only chart files, in slot order
    // Each pause ends at the first step past one second.
    EXPECT_DOUBLE_EQ(pacing_->now - start, total * 1.25);
    EXPECT_EQ(display_->AutoUpdateTag(), "");
}

TEST_F(ContinuousUpdateTest, TheFirstChangedChartEndsThePass) {
    AnswerChangedAt(2);
    EXPECT_TRUE(display_->DoesDashboardNeedUpdating());
    ASSERT_EQ(script_.asked.size(), 2u);
    EXPECT_EQ(Caption(), CaptionFor(charts_[1]));
}

TEST_F(ContinuousUpdateTest, ACycleMakesThePagesOnlyWhenAChartChangedThenWaitsFiveSeconds) {
    display_->UpdateAndMakeWebPageIfRequired(true);
    EXPECT_TRUE(pagesMade_.empty());

    script_.asked.clear();
    AnswerChangedAt(1);
    display_->UpdateAndMakeWebPageIfRequired(true);
    ASSERT_EQ(pagesMade_.size(), 1u);
    EXPECT_TRUE(pagesMade_[0].redrawAndButton);
    EXPECT_EQ(pagesMade_[0].caption, caption::kUpdatingPages);
    EXPECT_EQ(Caption(), caption::kPagesUpdated);
    EXPECT_DOUBLE_EQ(pacing_->now - pagesMade_[0].at, 5.25);
}

TEST_F(ContinuousUpdateTest, TheButtonStartsTheLoopAndASecondPressEndsIt) {
    AnswerChangedAt(1);  // the first pass makes the pages, later ones find nothing
    const QColor face = display_->AutoUpdateButton()->palette().color(QPalette::Button);
    std::string cancelling;
    pacing_->onStep = [&] {
        if (script_.asked.size() == 1 + charts_.size() && cancelling.empty()) {
            display_->AutoUpdateButton()->click();
            cancelling = Caption();
        }
    };
    display_->AutoUpdateButton()->click();
    EXPECT_TRUE(display_->IsContinuouslyUpdating());
    EXPECT_EQ(Caption(), caption::kStarting);
    EXPECT_EQ(display_->AutoUpdateButton()->palette().color(QPalette::Button), QColor(0xFF, 0x50, 0x50));
    RunUntilStopped();
    EXPECT_EQ(cancelling, caption::kCancelling);
    EXPECT_EQ(Caption(), caption::kCancelled);
    EXPECT_EQ(display_->AutoUpdateTag(), "");
    EXPECT_EQ(display_->AutoUpdateButton()->palette().color(QPalette::Button), face);
    EXPECT_EQ(pagesMade_.size(), 1u);
    // The second pass (after the pages) went round every chart again.
    EXPECT_EQ(script_.asked.size(), 1 + charts_.size());
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(ContinuousUpdateTest, CloseStopsTheLoopFirstAndClosesTheWindowOnTheSecondPress) {
    pacing_->onStep = [&] {
        if (script_.asked.size() == 1 && display_->AutoUpdateTag().empty()) display_->cmdClose_Click();
    };
    display_->cmdAutoUpdate_Click();
    RunUntilStopped();
    EXPECT_EQ(reShown_, 0);  // still open
    EXPECT_EQ(Caption(), caption::kCancelled);
    display_->cmdClose_Click();
    EXPECT_EQ(reShown_, 1);
}

TEST_F(ContinuousUpdateTest, ParetoViewAndARunningUpdateRefuseToStart) {
    Doc().DashboardDisplay = display_kind::kPareto;
    display_->cmdAutoUpdate_Click();
    EXPECT_FALSE(display_->IsContinuouslyUpdating());
    Doc().DashboardDisplay = display_kind::kDials;
    // Pressed while the dials are being read: the update gives the event
    // loop a turn after each chart.
    QTimer::singleShot(0, display_.get(), [this] { display_->cmdAutoUpdate_Click(); });
    display_->UpdateDialsFromKelvaneFiles(true, true);
    EXPECT_FALSE(display_->IsContinuouslyUpdating());
    const auto messages = Messages().Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].prompt, "The ability to update automatically is not available with a Pareto chart.");
    EXPECT_EQ(messages[0].buttons, platform::message_box::kExclamation);
    EXPECT_EQ(messages[1].prompt,
              "Please wait until the display has been refreshed, and then press the Continuously "
              "Update Button again.");
    EXPECT_EQ(messages[1].buttons, platform::message_box::kInformation);
}

// A cycle that falls due while a dial reading gives the event loop a turn
// waits for the reading to end instead of starting inside it (where it would
// wait for that reading for ever).
TEST_F(ContinuousUpdateTest, NoCycleStartsInsideADialReading) {
    bool examinedDuringAReading = false;
    script_.whileAsked = [&] { examinedDuringAReading |= display_->IsUpdatingDials(); };
    script_.duringRead = [] { platform::WaitSeconds(0.03f); };  // the cycle falls due
    // Stops the loop after its first chart, or after a long wait.
    pacing_->onStep = [&] {
        if ((!script_.asked.empty() || pacing_->now > 1100) && display_->AutoUpdateTag().empty()) {
            display_->AutoUpdateButton()->click();
        }
    };
    display_->cmdAutoUpdate_Click();
    display_->UpdateDialsFromKelvaneFiles(true, true);
    script_.duringRead = nullptr;
    RunUntilStopped();
    EXPECT_FALSE(script_.asked.empty());
    EXPECT_FALSE(examinedDuringAReading);
    for (const std::string& text : pacing_->captions) EXPECT_NE(text, caption::kWaitingForRefresh);
}

TEST_F(ContinuousUpdateTest, ADialNameDragHoldsThePagesBackForAtMostTwentySeconds) {
    struct Case {
        double dragSeconds;
        bool pagesMade;
    };
    // The longer drag last: it leaves the loop told to stop.
    for (const Case c : {Case{3, true}, Case{25, false}}) {
        script_.asked.clear();
        pagesMade_.clear();
        double changedAt = 0;
        script_.answer = [&](std::size_t n, Flag&) {
            changedAt = pacing_->now;
            return n == 1;
        };
        auto* picture = static_cast<PictureBox*>(display_->PictureWidget());
        picture->StartMove(QRect(0, 0, 10, 10));
        pacing_->onStep = [&] {
            if (pacing_->now >= changedAt + c.dragSeconds) picture->EndMove();
        };
        display_->UpdateAndMakeWebPageIfRequired(true);
        picture->EndMove();
        EXPECT_EQ(pagesMade_.size(), c.pagesMade ? 1u : 0u) << c.dragSeconds;
        if (c.pagesMade) {
            EXPECT_GE(pagesMade_[0].at - changedAt, c.dragSeconds) << c.dragSeconds;
            EXPECT_EQ(display_->AutoUpdateTag(), "");
        } else {
            EXPECT_DOUBLE_EQ(pacing_->now - changedAt, 20.25);
            EXPECT_EQ(display_->AutoUpdateTag(), "cancel");
        }
        pacing_->onStep = nullptr;
        script_.answer = nullptr;
    }
}

TEST_F(ContinuousUpdateTest, AReaderErrorStopsTheLoopWithoutAMessage) {
    script_.answer = [](std::size_t n, Flag& error) {
        if (n == 2) error = platform::kTrue;
        return false;
    };
    display_->cmdAutoUpdate_Click();
    RunUntilStopped();
    EXPECT_EQ(script_.asked.size(), 2u);
    EXPECT_TRUE(pagesMade_.empty());
    EXPECT_EQ(Caption(), caption::kCancelled);
    EXPECT_TRUE(Messages().Messages().empty());
}

// The waits measure time that runs on across midnight: a clock reading
// seconds since midnight would have ended them at once (the pause) or
// cancelled the loop (the drag) as the day turned.
class ContinuousUpdateAtMidnightTest : public ContinuousUpdateTest {
  protected:
    double StartSeconds() const override { return 86400 - 0.5; }
};

TEST_F(ContinuousUpdateAtMidnightTest, PausesAndTheDragWaitLastTheirFullLength) {
    const double start = pacing_->now;
    EXPECT_FALSE(display_->DoesDashboardNeedUpdating());
    EXPECT_DOUBLE_EQ(pacing_->now - start, Doc().CountDialsInUse() * 1.25);

    AnswerChangedAt(script_.asked.size() + 1);
    pacing_->now = 86400 - 5;
    auto* picture = static_cast<PictureBox*>(display_->PictureWidget());
    picture->StartMove(QRect(0, 0, 10, 10));
    pacing_->onStep = [&] {
        if (pacing_->now >= 86400 + 10) picture->EndMove();  // 15 s after it began
    };
    display_->UpdateAndMakeWebPageIfRequired(true);
    EXPECT_EQ(pagesMade_.size(), 1u);
    EXPECT_GE(pagesMade_[0].at, 86400 + 10);
    EXPECT_EQ(display_->AutoUpdateTag(), "");
}

// The real page maker over the visible display: a chart reported as changed
// once makes the pages once, with the wait message shown and the picture
// hidden while the pictures are drawn, and the charting program called
// through the window.
class ContinuouslyUpdateOnScreenTest : public ContinuousUpdateTest {
  protected:
    void SetUp() override {
        ContinuousUpdateTest::SetUp();
        log_.emplace(RootFolder());
        test_support::RegisterFakeChartingProgram();
        Doc().strKelvaneCommand = "\"" + test_support::FakeProgramPath("fake_kelvane").string() + "\"";
        platform::SaveSetting("Kelvane", "Installations", "AppExeName0004.0000.0000", "x");
        display_->SetAutoUpdatePageMaker({});
    }
    void TearDown() override {
        ContinuousUpdateTest::TearDown();
        log_.reset();
    }
    std::optional<test_support::FakeProgramLog> log_;
};

TEST_F(ContinuouslyUpdateOnScreenTest, AChartReportedChangedOnceRemakesThePagesOnce) {
    display_->resize(1000, 700);
    display_->show();
    QApplication::processEvents();  // the first activation reads and draws
    const QSize pictureSize = display_->PictureWidget()->size();
    const fs::path page = folder_ / "Example_dsh.htm";
    const fs::path picture = folder_ / "Example_dsh.jpg";
    ASSERT_FALSE(fs::exists(page));

    AnswerChangedAt(1);
    testing::WebPageRunWatch watch(*display_);
    bool removedOnce = false;
    pacing_->onStep = [&] {
        // After the pages: remove them, let a whole pass find nothing, stop.
        if (fs::exists(page) && !removedOnce) {
            fs::remove(page);
            removedOnce = true;
        }
        if (script_.asked.size() == 1 + charts_.size() && display_->AutoUpdateTag().empty()) {
            display_->AutoUpdateButton()->click();
        }
    };
    display_->AutoUpdateButton()->click();
    RunUntilStopped();

    EXPECT_TRUE(removedOnce);
    EXPECT_FALSE(fs::exists(page));  // not made again
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_TRUE(watch.waitShownWithPictureHidden);
    EXPECT_TRUE(watch.paintUpdatesHeldOff);
    EXPECT_FALSE(display_->IsWebPagesWaitMessageShown());
    EXPECT_TRUE(display_->PictureWidget()->isVisible());
    EXPECT_EQ(display_->PictureWidget()->size(), pictureSize);
    const auto runs = log_->Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_FALSE(runs[0].arguments.empty());
    EXPECT_EQ(runs[0].arguments.front(), "/htm");
}

}  // namespace
}  // namespace dashboard::display
