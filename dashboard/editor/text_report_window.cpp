/*
 * Shows a report in a modal dialog with a read-only, non-wrapping box in a fixed-width font. text_
 * keeps the text as given for the clipboard, while the box shows it with LF line ends. resizeEvent
 * puts Close at the bottom right, Copy to its left, and lets the report fill the space above with
 * kMargin on every side.
 */
#include "dashboard/editor/text_report_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/services/clipboard.h"

namespace dashboard::editor {
namespace {

// At 15 twips per pixel, 120 twips is 8 pixels.
constexpr int kMargin = 120 / 15;  // 120 twips

}  // namespace

TextReportWindow::TextReportWindow(std::string strReportCaption, std::string strReportText,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      text_(std::move(strReportText)) {
    setModal(true);
    setWindowTitle(platform::ToQString(strReportCaption.empty() ? "Report" : strReportCaption));
    report_ = new QPlainTextEdit(this);
    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    report_->setFont(QFont("Courier New"));
    // The text keeps its CR LF line ends for the clipboard; the box shows lines.
    report_->setPlainText(platform::ToQString(platform::Replace(text_, "\r\n", "\n")));
    report_->moveCursor(QTextCursor::Start);
    copy_ = new QPushButton("&Copy to Clipboard", this);
    close_ = new QPushButton("Close", this);
    close_->setDefault(true);
    connect(copy_, &QPushButton::clicked, this, [this] {
        // The clipboard is cleared first and then given text_, which still has its CR LF line
        // ends.
        platform::ClearClipboard();
        platform::SetClipboardText(text_);
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 480);
}

void TextReportWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The buttons are at least 90 by 25 pixels. For example, in a 640 by 480 window with 90 by 25
    // buttons, top is 480 - 8 - 25 = 447, Close starts at x = 542, and the report is 431 pixels
    // high.
    const QSize button = close_->sizeHint().expandedTo(QSize(90, 25));
    const int top = height() - kMargin - button.height();
    close_->setGeometry(width() - kMargin - button.width(), top, button.width(), button.height());
    const int copyWidth = copy_->sizeHint().width();
    copy_->setGeometry(close_->x() - kMargin - copyWidth, top, copyWidth, button.height());
    // std::max keeps the report's size at least 1 pixel when the window is very small.
    report_->setGeometry(kMargin, kMargin, std::max(1, width() - 2 * kMargin),
                         std::max(1, top - 2 * kMargin));
}

}  // namespace dashboard::editor
