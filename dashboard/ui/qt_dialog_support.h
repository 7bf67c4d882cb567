#pragma once
// What the shared dialogs' windows share: twips to pixels, placing a widget
// from its twips rectangle, Windows-1252 text with CR LF line breaks to Qt and
// back, measuring text in a widget's font in twips, and what a control needs
// to show its text whole.
#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "dashboard/core/shared_dialogs.h"
#include "dashboard/core/text_measurer.h"

namespace dashboard::ui {

int ToPixels(platform::Single twips);
platform::Single ToTwips(int pixels);

void Place(QWidget& widget, const BoxRect& rect);

// The size, in pixels, that a label, check box, option button or push button
// needs to show its text whole in its own font and style. A push button's is
// its text with the style's margins and frame, without the smallest width the
// style gives every button: a button designed narrower keeps its design
// wherever its text fits.
QSize ShownTextNeed(const QWidget& control);

// Qt holds a window to its layout's smallest size without the lines that its
// wrapped texts take at that width, so a window made that small (or a screen
// that makes it so) lays its controls over one another. This makes the
// window's smallest height count those lines, at its narrowest width; call it
// again whenever what the window shows changes.
void HoldWrappedTextsInMinimumHeight(QWidget& window);

// CR LF, a lone CR or LF become one line break.
QString ToDisplayText(std::string_view cp1252);
// Qt's line breaks become CR LF; characters Windows-1252 cannot hold, "?".
std::string FromDisplayText(const QString& text);

// Measures in a Qt font, in twips (15 to a pixel), the way a plain-text
// label lays the text out: each line on whole pixels, so that a label given
// the measured room shows every line whole, however many there are.
class QtTextMeasurer final : public TextMeasurer {
  public:
    explicit QtTextMeasurer(const QFont& font) : metrics_(font) {}
    platform::Single TextWidth(std::string_view text) override;
    platform::Single TextHeight(std::string_view text) override;

  private:
    QSize LaidOutSize(std::string_view text) const;

    QFontMetrics metrics_;
};

}  // namespace dashboard::ui
