#pragma once
// The font dialog with a colour, as the Windows one offered with its effects:
// Qt's font chooser plus a colour button.
#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace platform {

class FontColourDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FontColourDialog(QWidget* parent = nullptr);

    void SetCurrentFont(const QFont& font);
    QFont CurrentFont() const;
    void SetColour(const QColor& colour);
    QColor Colour() const { return colour_; }

    // The embedded chooser and the colour button, for whoever drives the
    // dialog (named "fontChooser" and "colourButton").
    QFontDialog* FontChooser() const { return fontChooser_; }

  private:
    void PickColour();

    QFontDialog* fontChooser_;
    QPushButton* colourButton_;
    QColor colour_;
};

}  // namespace platform
