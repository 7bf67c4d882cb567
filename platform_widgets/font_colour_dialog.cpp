/*
 * A font chooser embedded as a child widget, with a colour button and the dialog's own OK and
 * Cancel below it. The chosen colour lives in colour_, shown as a swatch on the button, and is
 * changed only through SetColour.
 */
#include "platform_widgets/font_colour_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {
namespace {

// NoButtons because the dialog supplies OK and Cancel; DontUseNativeDialog because a native dialog
// cannot be embedded; Qt::Widget turns the chooser from a top-level window into a child that the
// layout can hold.
QFontDialog* MakeEmbeddedChooser(QWidget* parent) {
    auto* chooser = new QFontDialog(parent);
    chooser->setObjectName(QStringLiteral("fontChooser"));
    chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    chooser->setWindowFlags(Qt::Widget);
    return chooser;
}

}  // namespace

FontColourDialog::FontColourDialog(QWidget* parent)
    : QDialog(parent),
      fontChooser_(MakeEmbeddedChooser(this)),
      colourButton_(new QPushButton(tr("&Colour..."), this)),
      colour_(Qt::black) {
    colourButton_->setObjectName(QStringLiteral("colourButton"));
    // The embedded chooser closes itself on Enter or Escape: let that close
    // the whole dialog instead.
    connect(fontChooser_, &QDialog::accepted, this, &QDialog::accept);
    connect(fontChooser_, &QDialog::rejected, this, &QDialog::reject);
    connect(colourButton_, &QPushButton::clicked, this, &FontColourDialog::PickColour);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colourButton_);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontChooser_);
    layout->addLayout(bottom);
    // Draws the first swatch, so the button shows black before any colour is set.
    SetColour(colour_);
}

void FontColourDialog::SetCurrentFont(const QFont& font) { fontChooser_->setCurrentFont(font); }

QFont FontColourDialog::CurrentFont() const { return fontChooser_->currentFont(); }

void FontColourDialog::SetColour(const QColor& colour) {
    colour_ = colour;
    // A 16 by 16 pixmap filled with the colour serves as the button's icon.
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    colourButton_->setIcon(QIcon(swatch));
}

void FontColourDialog::PickColour() {
    const QColor chosen = QColorDialog::getColor(colour_, this);
    // getColor returns an invalid colour when cancelled, so a cancel keeps the colour as it was.
    if (chosen.isValid()) SetColour(chosen);
}

}  // namespace platform
