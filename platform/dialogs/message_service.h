#pragma once
// Message and input boxes. Every box of the programs and libraries goes
// through the free functions ShowMessage and AskInput; the program installs
// the service that shows them on screen at start. In an unattended run (web
// pages, the batch program given a folder, no display, tests) nothing may wait
// for a person: every box answers by itself and its text goes to standard
// error.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/types.h"

namespace platform {

// The Windows message-box codes: a button set, plus an icon, plus the
// default-button bits, all in one `buttons` value.
namespace message_box {
inline constexpr Long kOkOnly = 0;
inline constexpr Long kOkCancel = 1;
inline constexpr Long kAbortRetryIgnore = 2;
inline constexpr Long kYesNoCancel = 3;
inline constexpr Long kYesNo = 4;
inline constexpr Long kRetryCancel = 5;

inline constexpr Long kCritical = 16;
inline constexpr Long kQuestion = 32;
inline constexpr Long kExclamation = 48;
inline constexpr Long kInformation = 64;

inline constexpr Long kDefaultButton1 = 0;
inline constexpr Long kDefaultButton2 = 256;
inline constexpr Long kDefaultButton3 = 512;
inline constexpr Long kDefaultButton4 = 768;

inline constexpr Long kButtonSetMask = 0x0F;
inline constexpr Long kIconMask = 0xF0;
inline constexpr Long kDefaultButtonMask = 0xF00;
}  // namespace message_box

// The button pressed, as the Windows message box returns it.
namespace message_answer {
inline constexpr Long kOk = 1;
inline constexpr Long kCancel = 2;
inline constexpr Long kAbort = 3;
inline constexpr Long kRetry = 4;
inline constexpr Long kIgnore = 5;
inline constexpr Long kYes = 6;
inline constexpr Long kNo = 7;
}  // namespace message_answer

struct MessageRequest {
    std::string prompt;                   // line breaks give several lines
    Long buttons = message_box::kOkOnly;  // set + icon + default-button bits
    std::string title;                    // empty for the program's own
    // A stored "don't show again" answer: the box is not shown, this is the
    // answer, whatever the run.
    std::optional<Long> rememberedAnswer;
    // The answer a time-out of the box would give.
    std::optional<Long> timeoutAnswer;
    // Buttons with captions of the caller's choosing ("&Modify ...", "OK"):
    // when not empty they replace the set's buttons and the answer is the
    // number of the button pressed, from 1.
    std::vector<std::string> captions;
    // With captions: the number of the default button, from 1 (0: the
    // default-button bits of `buttons` decide).
    Long defaultButtonNumber = 0;

    bool operator==(const MessageRequest&) const = default;
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;  // also the answer of an unattended run

    bool operator==(const InputRequest&) const = default;
};

// The answers the buttons of a box give, in their order on the box.
std::vector<Long> ButtonAnswers(const MessageRequest& request);
// The answer of a box that nobody can see: the remembered answer, else the
// time-out answer, else the default button (its bits; a bit pointing past the
// box's buttons means the first), else the first button.
Long UnattendedAnswer(const MessageRequest& request);
// The caption of the button with that answer ("Yes", a caller's caption
// without its "&"), for logs.
std::string AnswerCaption(const MessageRequest& request, Long answer);

// A way of showing boxes. Every service honours a remembered answer without
// showing anything. Texts are Windows-1252.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual Long ShowMessage(const MessageRequest& request) = 0;
    // The text entered; what a cancelled box gives is "" (callers treat an
    // empty text as no answer).
    virtual std::string AskInput(const InputRequest& request) = 0;
    // False for services that answer by themselves; only those are used in an
    // unattended run.
    virtual bool WaitsForAPerson() const { return true; }
};

// Answers every box by the unattended rule (the input box: its default text)
// and writes its title, text and answer to standard error, in UTF-8.
class UnattendedMessageService : public MessageService {
  public:
    Long ShowMessage(const MessageRequest& request) override;
    std::string AskInput(const InputRequest& request) override;
    bool WaitsForAPerson() const override { return false; }
};

// For tests: records every box asked for, in order, and answers from scripted
// queues; an empty queue answers by the unattended rule (silently). A
// remembered answer is honoured without taking a scripted one.
class RecordingMessageService : public MessageService {
  public:
    struct Box {
        bool isInput = false;
        MessageRequest message;  // when !isInput
        InputRequest input;      // when isInput
        Long answer = 0;         // the answer given to a message box
        std::string text;        // the text given to an input box
    };

    RecordingMessageService();
    ~RecordingMessageService() override;

    void QueueAnswer(Long answer);
    void QueueText(std::string text);

    std::vector<Box> Boxes() const;
    std::vector<MessageRequest> Messages() const;
    std::vector<InputRequest> Inputs() const;
    void Clear();

    Long ShowMessage(const MessageRequest& request) override;
    std::string AskInput(const InputRequest& request) override;
    bool WaitsForAPerson() const override { return false; }

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// --- Process-wide state -------------------------------------------------
// Installs the service that shows boxes (the program's on-screen one, or a
// test's); nullptr goes back to the unattended one.
void InstallMessageService(std::shared_ptr<MessageService> service);
// The installed service, or the unattended one when none is.
std::shared_ptr<MessageService> CurrentMessageService();

// A run is unattended when marked so (web-page runs, the batch program given a
// folder, test programs), when neither DISPLAY nor WAYLAND_DISPLAY is set, or
// when Qt is told to use a platform without a screen (QT_QPA_PLATFORM
// "offscreen" or "minimal", as tests and headless runs have it).
bool IsUnattendedRun();
void SetUnattendedRun(bool unattended);

// What callers use: the current service, or, in an unattended run, the
// unattended one unless the installed service answers by itself.
Long ShowMessage(const MessageRequest& request);
std::string AskInput(const InputRequest& request);

}  // namespace platform
