#pragma once
// The read-only report window: a caption, a text in a fixed-width font, and
// buttons to copy the whole text to the clipboard and to close. Laid out
// with 120-twip (8-pixel) margins as it is resized.
#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace dashboard::editor {

class TextReportWindow final : public QDialog {
    Q_OBJECT
  public:
    // An empty caption shows "Report".
    TextReportWindow(std::string strReportCaption, std::string strReportText,
                     QWidget* parent = nullptr);

    QPlainTextEdit* ReportBox() const { return report_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* CloseButton() const { return close_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::string text_;
    QPlainTextEdit* report_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace dashboard::editor
