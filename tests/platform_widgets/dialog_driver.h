#pragma once
// Answers a modal dialog the code under test shows: waits in the dialog's own
// event loop until a dialog of the given type is the active modal widget, then
// lets the test act on it (check it, fill it in, press a button). A dialog
// still open after a while is hidden, so a broken test fails instead of
// hanging.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace widgets_test {

template <typename Dialog>
class DialogDriver {
  public:
    explicit DialogDriver(std::function<void(Dialog&)> action) : action_(std::move(action)) {
        clock_.start();
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }

    // Whether a dialog of the type was found and handed to the action.
    bool Answered() const { return answered_; }

  private:
    static constexpr qint64 kPatienceMs = 10000;

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!answered_) {
            // dynamic_cast: a dialog without Q_OBJECT is found too.
            auto* dialog = dynamic_cast<Dialog*>(modal);
            if (dialog != nullptr && dialog->isVisible()) {
                answered_ = true;
                clock_.restart();
                action_(*dialog);
                return;
            }
        }
        if (modal != nullptr && clock_.elapsed() > kPatienceMs) {
            ADD_FAILURE() << "a dialog was left open: " << modal->metaObject()->className();
            modal->hide();
        }
    }

    std::function<void(Dialog&)> action_;
    QTimer poll_;
    QElapsedTimer clock_;
    bool answered_ = false;
};

}  // namespace widgets_test
