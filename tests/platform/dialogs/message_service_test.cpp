/*
 * Tests how a message box gets its answer without a person and how calls are routed to a service.
 * UnattendedAnswer draws on the remembered answer, the timeout answer, the captions and the button
 * and default bits. The unattended service logs each box to standard error, and the recording
 * service scripts answers and keeps a log. The free ShowMessage and AskInput choose the installed
 * service or the unattended rule, depending on whether the run counts as unattended.
 * ScopedEnvironment and the fixture's TearDown put back the environment variables, the unattended
 * mark and the installed service, which are process-wide and would otherwise leak into later
 * tests.
 */
#include "platform/dialogs/message_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace message_box;
using namespace message_answer;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
  public:
    // Puts back every variable recorded by Set: its old value, or unset if it was absent before.
    // Each name is saved once, so the order of restoring does not matter.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void Set(const std::string& name, std::optional<std::string> value) {
        // Only the first Set of a name records the old value. WhatMakesARunUnattended sets DISPLAY
        // ten times, and the destructor still restores the value from before the test, not one the
        // test wrote.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // An absent value unsets the variable rather than setting it empty, because the tests tell
        // an unset variable from an empty one.
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

  private:
    // Each name maps to its value before the test's first Set; nullopt means it was not set.
    std::map<std::string, std::optional<std::string>> saved_;
};

// A service standing for the on-screen one: it waits for a person.
class OnScreenStandIn : public MessageService {
  public:
    // Counts the call and answers kRetry, so a test can tell this service's answer from one made
    // by a rule.
    Long ShowMessage(const MessageRequest&) override {
        ++shown;
        return kRetry;
    }
    std::string AskInput(const InputRequest&) override {
        ++shown;
        return "typed";
    }
    // Counts message boxes and input boxes together.
    int shown = 0;
};

class MessageServiceTest : public ::testing::Test {
  protected:
    // The unattended mark and the installed service are global, so they are reset after every
    // test. The environment is restored later, when environment_ is destroyed with the fixture.
    void TearDown() override {
        SetUnattendedRun(false);
        InstallMessageService(nullptr);
    }

    // A run with a display, not marked unattended.
    void MakeAttendedRun() {
        // DISPLAY alone is set, so a Wayland display or an offscreen or minimal Qt platform from
        // the outer environment cannot change the outcome.
        environment_.Set("DISPLAY", ":0");
        environment_.Set("WAYLAND_DISPLAY", std::nullopt);
        environment_.Set("QT_QPA_PLATFORM", std::nullopt);
        SetUnattendedRun(false);
    }

    ScopedEnvironment environment_;
};

// The prompt "Question" is what the log check in
// UnattendedRunNeverReachesAServiceThatWaitsForAPerson searches for.
MessageRequest Request(Long buttons, std::optional<Long> remembered = std::nullopt,
                       std::optional<Long> timeout = std::nullopt) {
    MessageRequest request;
    request.prompt = "Question";
    request.buttons = buttons;
    request.rememberedAnswer = remembered;
    request.timeoutAnswer = timeout;
    return request;
}

TEST_F(MessageServiceTest, UnattendedAnswerOfEveryButtonSetAndDefaultBit) {
    struct Case {
        Long buttonSet;
        Long expectedByDefaultBit[4];  // for the bits 0, 256, 512, 768
    };
    // A default bit past the set's buttons presses the first one.
    const Case cases[] = {
        {kOkOnly, {kOk, kOk, kOk, kOk}},
        {kOkCancel, {kOk, kCancel, kOk, kOk}},
        {kAbortRetryIgnore, {kAbort, kRetry, kIgnore, kAbort}},
        {kYesNoCancel, {kYes, kNo, kCancel, kYes}},
        {kYesNo, {kYes, kNo, kYes, kYes}},
        {kRetryCancel, {kRetry, kCancel, kRetry, kRetry}},
        {9, {kOk, kOk, kOk, kOk}},  // no such set: OK alone
    };
    // Each set is tried with every default bit, and icon bits are added to show they do not change
    // the answer.
    const Long bits[] = {kDefaultButton1, kDefaultButton2, kDefaultButton3, kDefaultButton4};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            for (const Long icon : {0, kCritical, kQuestion, kExclamation, kInformation}) {
                // For example, kYesNoCancel + kDefaultButton3 + kQuestion presses the third
                // button, kCancel. kYesNo + kDefaultButton3 has no third button and presses kYes.
                const Long buttons = c.buttonSet + bits[i] + icon;
                EXPECT_EQ(UnattendedAnswer(Request(buttons)), c.expectedByDefaultBit[i])
                    << "buttons " << buttons;
            }
        }
    }
}

TEST_F(MessageServiceTest, RememberedAnswerComesFirstThenTheTimeOut) {
    struct Case {
        Long buttons;
        std::optional<Long> remembered;
        std::optional<Long> timeout;
        Long expected;
    };
    // The remembered answer beats the timeout: the second row gives kNo although the timeout is
    // kYes. The timeout beats the default bit: in the third row the default bit would give kYes,
    // but the result is kCancel.
    const Case cases[] = {
        {kYesNo + kDefaultButton2, kYes, std::nullopt, kYes},
        {kYesNo, kNo, kYes, kNo},
        {kYesNoCancel + kDefaultButton1, std::nullopt, kCancel, kCancel},
        {kOkCancel + kDefaultButton2, std::nullopt, kOk, kOk},
        // A stored answer is honoured even when the box has no such button.
        {kOkOnly, 3, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnattendedAnswer(Request(c.buttons, c.remembered, c.timeout)), c.expected)
            << "buttons " << c.buttons;
    }
}

TEST_F(MessageServiceTest, BoxesWithCaptionsAnswerWithTheButtonNumber) {
    struct Case {
        Long buttons;
        Long defaultButtonNumber;
        std::optional<Long> timeout;
        Long expected;
    };
    // With captions the answer is a button number counted from 1. If defaultButtonNumber is
    // between 1 and the caption count, that number is used. If not, the default bit's button is
    // used when a caption exists for it, and otherwise 1. A timeout answer overrides all of these:
    // the last row gives 2 although the default is 1.
    const Case cases[] = {
        {kOkOnly, 0, std::nullopt, 1},
        {kOkOnly, 2, std::nullopt, 2},
        {kDefaultButton2, 0, std::nullopt, 2},
        {kDefaultButton2, 1, std::nullopt, 1},
        {kOkOnly, 3, std::nullopt, 1},
        {kDefaultButton3, 0, std::nullopt, 1},
        {kOkOnly, 1, 2, 2},
    };
    for (const Case& c : cases) {
        MessageRequest request = Request(c.buttons, std::nullopt, c.timeout);
        request.captions = {"&Modify ...", "OK"};
        request.defaultButtonNumber = c.defaultButtonNumber;
        // Two captions give the answers 1 and 2, whatever the bits say.
        EXPECT_EQ(ButtonAnswers(request), (std::vector<Long>{1, 2}));
        EXPECT_EQ(UnattendedAnswer(request), c.expected)
            << "bits " << c.buttons << ", default " << c.defaultButtonNumber;
    }
}

TEST_F(MessageServiceTest, UnattendedBoxWritesTitleTextAndAnswerToStandardErrorInUtf8) {
    UnattendedMessageService service;
    MessageRequest request = Request(kYesNoCancel + kQuestion + kDefaultButton2);
    // The expected log holds the same text in UTF-8, with the \r\n in the prompt written as \n.
    request.title = "Vedivurev \xE9t\xE9";
    request.prompt =
        "Save the changes?\r\nThe file \x93"
        "a.dsh\x94 is open.";
    ::testing::internal::CaptureStderr();
    // The second button of Yes/No/Cancel is No, and the log names it by that word.
    EXPECT_EQ(service.ShowMessage(request), kNo);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Message box \"Vedivurev \xC3\xA9t\xC3\xA9\" answered No: Save the changes?\n"
              "The file \xE2\x80\x9C"
              "a.dsh\xE2\x80\x9D is open.\n");

    // Without a title the log drops the quoted title. The answer is button number 1, and the log
    // names it by its caption with the & removed.
    MessageRequest untitled = Request(kOkOnly);
    untitled.prompt = "Done";
    untitled.captions = {"&Modify ...", "OK"};
    untitled.defaultButtonNumber = 1;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(service.ShowMessage(untitled), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Message box answered Modify ...: Done\n");
}

TEST_F(MessageServiceTest, UnattendedInputBoxAnswersWithItsDefaultText) {
    UnattendedMessageService service;
    ::testing::internal::CaptureStderr();
    // Judged by the log, the fields are the prompt, the title and the default text. The default
    // text is both the answer and what gets logged.
    EXPECT_EQ(service.AskInput({"Enter the title", "Title", "Caf\xE9"}), "Caf\xE9");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Input box \"Title\" answered \"Caf\xC3\xA9\": Enter the title\n");
}

TEST_F(MessageServiceTest, RecordingServiceKeepsTheOrderAndAnswersFromItsScript) {
    RecordingMessageService service;
    // The queued answer and queued text are used in order by boxes that have no remembered answer.
    service.QueueAnswer(kNo);
    service.QueueText("typed");

    const MessageRequest first = Request(kYesNo);
    const MessageRequest remembered = Request(kYesNo, kYes);
    const MessageRequest unscripted = Request(kOkCancel + kDefaultButton2);
    // The remembered answer wins and leaves the queue alone, so the next box still gets the queued
    // kNo.
    EXPECT_EQ(service.ShowMessage(remembered), kYes);  // does not use the scripted answer
    EXPECT_EQ(service.ShowMessage(first), kNo);
    EXPECT_EQ(service.AskInput({"Name?", "Title", "default"}), "typed");
    // With the queue empty, the unattended rule applies: the default bit picks the second button,
    // Cancel.
    EXPECT_EQ(service.ShowMessage(unscripted), kCancel);  // script used up: unattended rule
    EXPECT_EQ(service.AskInput({"Again?", "", "fallback"}), "fallback");

    // Boxes holds every box in call order, messages and inputs together. Messages and Inputs
    // return each kind alone, in the same order.
    const std::vector<RecordingMessageService::Box> boxes = service.Boxes();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].message, remembered);
    EXPECT_EQ(boxes[1].message, first);
    EXPECT_TRUE(boxes[2].isInput);
    EXPECT_EQ(boxes[2].input.prompt, "Name?");
    EXPECT_EQ(boxes[2].text, "typed");
    EXPECT_EQ(boxes[3].answer, kCancel);
    EXPECT_EQ(service.Messages(), (std::vector<MessageRequest>{remembered, first, unscripted}));
    ASSERT_EQ(service.Inputs().size(), 2u);
    EXPECT_EQ(service.Inputs()[1].defaultText, "fallback");

    service.Clear();
    EXPECT_TRUE(service.Boxes().empty());
}

// The unattended mark routes both calls past a service that waits for a person, even with DISPLAY
// set. The answers come from the default bit and the default text, and both boxes are logged.
TEST_F(MessageServiceTest, UnattendedRunNeverReachesAServiceThatWaitsForAPerson) {
    auto onScreen = std::make_shared<OnScreenStandIn>();
    InstallMessageService(onScreen);
    SetUnattendedRun(true);
    environment_.Set("DISPLAY", ":0");

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessage(Request(kYesNo + kDefaultButton2)), kNo);
    EXPECT_EQ(AskInput({"Name?", "", "default"}), "default");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(onScreen->shown, 0);
    EXPECT_NE(log.find("answered No: Question"), std::string::npos) << log;
    EXPECT_NE(log.find("answered \"default\": Name?"), std::string::npos) << log;
}

// A service that answers by itself stays in use during an unattended run, so the queued kCancel
// comes from the recording service.
TEST_F(MessageServiceTest, UnattendedRunStillUsesAServiceThatAnswersByItself) {
    auto recording = std::make_shared<RecordingMessageService>();
    recording->QueueAnswer(kCancel);
    InstallMessageService(recording);
    SetUnattendedRun(true);
    EXPECT_EQ(ShowMessage(Request(kOkCancel)), kCancel);
    EXPECT_EQ(recording->Messages().size(), 1u);
}

// Clearing the display variables that could mark the run unattended lets the installed service
// answer. Its kRetry and shown count prove the calls reached it.
TEST_F(MessageServiceTest, AttendedRunUsesTheInstalledService) {
    MakeAttendedRun();
    ASSERT_FALSE(IsUnattendedRun());
    auto onScreen = std::make_shared<OnScreenStandIn>();
    InstallMessageService(onScreen);
    EXPECT_EQ(ShowMessage(Request(kRetryCancel)), kRetry);
    EXPECT_EQ(AskInput({"Name?", "", ""}), "typed");
    EXPECT_EQ(onScreen->shown, 2);
    EXPECT_EQ(CurrentMessageService(), onScreen);
}

// With no service installed, the current service never waits for a person. Installing nullptr
// after a service returns to this state, and the box then answers by its default bit and writes a
// log line.
TEST_F(MessageServiceTest, WithoutAnInstalledServiceTheBoxesAnswerThemselves) {
    MakeAttendedRun();
    EXPECT_FALSE(CurrentMessageService()->WaitsForAPerson());
    InstallMessageService(std::make_shared<OnScreenStandIn>());
    InstallMessageService(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessage(Request(kYesNoCancel + kDefaultButton3)), kCancel);
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
}

TEST_F(MessageServiceTest, WhatMakesARunUnattended) {
    struct Case {
        const char* display;
        const char* waylandDisplay;
        const char* qtPlatform;
        bool marked;
        bool unattended;
    };
    // A run is unattended when it is marked, when neither DISPLAY nor WAYLAND_DISPLAY is set and
    // non-empty, or when QT_QPA_PLATFORM is offscreen or minimal, options after a colon included.
    // xcb and wayland leave the run attended.
    const Case cases[] = {
        {":0", nullptr, nullptr, false, false},
        {nullptr, "wayland-0", nullptr, false, false},
        {nullptr, nullptr, nullptr, false, true},  // no display
        {"", "", nullptr, false, true},            // empty is no display
        {":0", nullptr, nullptr, true, true},      // marked (web pages, batch with a folder)
        {":0", nullptr, "offscreen", false, true},
        {":0", nullptr, "minimal", false, true},
        {":0", nullptr, "offscreen:fontengine=freetype", false, true},
        {":0", nullptr, "xcb", false, false},
        {nullptr, "wayland-0", "wayland", false, false},
    };
    for (const Case& c : cases) {
        const auto value = [](const char* text) {
            return text ? std::optional<std::string>(text) : std::nullopt;
        };
        environment_.Set("DISPLAY", value(c.display));
        environment_.Set("WAYLAND_DISPLAY", value(c.waylandDisplay));
        environment_.Set("QT_QPA_PLATFORM", value(c.qtPlatform));
        // The mark is set in every case, so the previous case's mark does not carry over.
        SetUnattendedRun(c.marked);
        EXPECT_EQ(IsUnattendedRun(), c.unattended)
            << "DISPLAY " << (c.display ? c.display : "(unset)") << ", WAYLAND_DISPLAY "
            << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << ", QT_QPA_PLATFORM "
            << (c.qtPlatform ? c.qtPlatform : "(unset)") << ", marked " << c.marked;
    }
}

}  // namespace
}  // namespace platform
