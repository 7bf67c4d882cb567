/*
 * Shows a MessageRequest as a QMessageBox and an InputRequest as a QInputDialog, both parented to
 * BoxOwner(). IconOf and StandardButtonOf turn the Windows flag values into Qt's. AddButtons
 * records each button beside its answer, and those pairs are used three ways: ButtonFor finds the
 * button for the default and time-out answers, and AnswerOf turns the clicked button back into an
 * answer. ShowMessage returns a remembered answer before building anything. Otherwise it runs the
 * box modally, and a single-shot timer may end it early with the time-out answer.
 */
#include "platform_widgets/qt_message_service.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform_widgets/box_owner.h"

namespace platform {
namespace {

using ButtonAnswer = std::pair<QAbstractButton*, Long>;

// Only the icon bits of `buttons` are looked at; any other icon value shows no icon.
QMessageBox::Icon IconOf(Long buttons) {
    switch (buttons & message_box::kIconMask) {
        case message_box::kCritical:
            return QMessageBox::Critical;
        case message_box::kQuestion:
            return QMessageBox::Question;
        case message_box::kExclamation:
            return QMessageBox::Warning;
        case message_box::kInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Any answer not listed here, kOk among them, becomes the Ok button.
QMessageBox::StandardButton StandardButtonOf(Long answer) {
    switch (answer) {
        case message_answer::kCancel:
            return QMessageBox::Cancel;
        case message_answer::kAbort:
            return QMessageBox::Abort;
        case message_answer::kRetry:
            return QMessageBox::Retry;
        case message_answer::kIgnore:
            return QMessageBox::Ignore;
        case message_answer::kYes:
            return QMessageBox::Yes;
        case message_answer::kNo:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

// Box text: the old programs broke lines with CR LF.
QString BoxText(std::string_view cp1252) {
    // CR LF is replaced first, so "a\r\nb" gives one line break and not two. A lone CR is then
    // treated as a break too.
    return ToQString(Replace(Replace(cp1252, "\r\n", "\n"), "\r", "\n"));
}

QString BoxTitle(const std::string& title) {
    // An empty title falls back to the application's display name.
    return title.empty() ? QGuiApplication::applicationDisplayName() : ToQString(title);
}

// The answer the box's default button gives (the time-out and remembered
// answers aside).
Long DefaultAnswer(const MessageRequest& request) {
    // This works on a copy with both optional answers cleared, so UnattendedAnswer can only choose
    // from the button set.
    MessageRequest plain = request;
    plain.rememberedAnswer.reset();
    plain.timeoutAnswer.reset();
    return UnattendedAnswer(plain);
}

std::vector<ButtonAnswer> AddButtons(QMessageBox& box, const MessageRequest& request) {
    std::vector<ButtonAnswer> buttons;
    // One button is added per answer from ButtonAnswers, in that order.
    for (Long answer : ButtonAnswers(request)) {
        // A caption is taken by `answer - 1`, so answer n uses captions[n - 1]. `captions` must
        // therefore hold an entry for every answer in the set. Captioned buttons all get
        // ActionRole.
        QAbstractButton* button =
            request.captions.empty()
                ? box.addButton(StandardButtonOf(answer))
                : box.addButton(ToQString(request.captions[static_cast<std::size_t>(answer - 1)]),
                                QMessageBox::ActionRole);
        buttons.emplace_back(button, answer);
    }
    return buttons;
}

// Returns the first button with that answer, or nullptr when the box has none.
QAbstractButton* ButtonFor(const std::vector<ButtonAnswer>& buttons, Long answer) {
    for (const auto& [button, buttonAnswer] : buttons) {
        if (buttonAnswer == answer) return button;
    }
    return nullptr;
}

// A null or unknown clicked button gives `fallback`.
Long AnswerOf(const std::vector<ButtonAnswer>& buttons, const QAbstractButton* clicked,
              Long fallback) {
    for (const auto& [button, answer] : buttons) {
        if (button == clicked) return answer;
    }
    return fallback;
}

// Presses the time-out answer's button when the time is up (or, when the box
// has no such button, closes it with that answer).
void StartTimeOut(QMessageBox& box, QAbstractButton* button, std::chrono::milliseconds timeOut,
                  bool& timedOut) {
    // The timer is parented to the box, so it dies with the box and cannot fire after ShowMessage
    // returns.
    auto* timer = new QTimer(&box);
    timer->setSingleShot(true);
    // Capturing `box` and `timedOut` by reference is valid only because both live in ShowMessage's
    // frame for the whole of exec().
    QObject::connect(timer, &QTimer::timeout, &box, [&box, button, &timedOut] {
        // This flag is set before the click or hide. ShowMessage then returns the time-out answer
        // even when no button was pressed.
        timedOut = true;
        if (button != nullptr) {
            button->click();
        } else {
            // Hiding the modal box ends its exec(), and clickedButton() then stays null.
            box.hide();
        }
    });
    timer->start(timeOut);
}

}  // namespace

QtMessageService::QtMessageService(std::chrono::milliseconds timeOut) : timeOut_(timeOut) {}

Long QtMessageService::ShowMessage(const MessageRequest& request) {
    // A remembered answer wins before any widget is created, so nothing is shown.
    if (request.rememberedAnswer) return *request.rememberedAnswer;
    QMessageBox box(BoxOwner());
    box.setWindowTitle(BoxTitle(request.title));
    // Plain text keeps any markup in the prompt as literal characters.
    box.setTextFormat(Qt::PlainText);
    box.setText(BoxText(request.prompt));
    box.setIcon(IconOf(request.buttons));
    const std::vector<ButtonAnswer> buttons = AddButtons(box, request);
    const Long defaultAnswer = DefaultAnswer(request);
    // When the default answer has no button, or the cast fails, a null pointer is passed and no
    // default button is set.
    box.setDefaultButton(qobject_cast<QPushButton*>(ButtonFor(buttons, defaultAnswer)));
    bool timedOut = false;
    // The timer starts only when the request has a time-out answer and the service's time-out is
    // positive.
    if (request.timeoutAnswer && timeOut_.count() > 0) {
        StartTimeOut(box, ButtonFor(buttons, *request.timeoutAnswer), timeOut_, timedOut);
    }
    box.exec();
    // This is checked before the clicked button. When the box was only hidden there is no clicked
    // button, and without this check the default answer would be returned.
    if (timedOut) return *request.timeoutAnswer;
    // A box closed without any recorded button gives the default answer.
    return AnswerOf(buttons, box.clickedButton(), defaultAnswer);
}

std::string QtMessageService::AskInput(const InputRequest& request) {
    QInputDialog dialog(BoxOwner());
    dialog.setWindowTitle(BoxTitle(request.title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(BoxText(request.prompt));
    dialog.setTextValue(ToQString(request.defaultText));
    // Any result other than Accepted gives "", so a cancel cannot be told apart from an empty
    // entry.
    if (dialog.exec() != QDialog::Accepted) return {};
    return FromQString(dialog.textValue());
}

}  // namespace platform
