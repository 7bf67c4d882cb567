#pragma once
// The window of the multi-line input box: the prompt, a text box filling the
// window, an optional check box, and OK, Cancel and (when asked for) a font
// button along the bottom. Its rules are frmMultiLine's.
#include <QDialog>
#include <string>

#include "dashboard/core/multi_line_box.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dashboard::ui {

class MultiLineDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit MultiLineDialog(frmMultiLine& box, QWidget* parent = nullptr);

    // For tests.
    QPlainTextEdit* TextBox() const { return text_; }
    QLabel* PromptLabel() const { return label_; }
    QCheckBox* CheckBox() const { return checkBox_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* FontButton() const { return fontButton_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Build();
    void ApplyLayout();
    void PlaceOnScreen();
    void SetTextBoxFont(const platform::FontAttributes& font, platform::Long colour);
    void ChooseFont();
    void Ok();

    frmMultiLine& box_;
    QLabel* label_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QCheckBox* checkBox_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    // The text box's font as the font variables name it (the name as given,
    // not the installed face drawn for it) and its colour.
    platform::FontAttributes textFont_;
    platform::Long textColour_ = 0;
};

}  // namespace dashboard::ui
