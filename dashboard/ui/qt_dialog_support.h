#pragma once
// What the shared dialogs' windows share: twips to pixels, placing a widget
// from its twips rectangle, Windows-1252 text with CR LF line breaks to Qt and
// back, and measuring text in a widget's font in twips.
#include <QFont>
#include <QFontMetricsF>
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

// CR LF, a lone CR or LF become one line break.
QString ToDisplayText(std::string_view cp1252);
// Qt's line breaks become CR LF; characters Windows-1252 cannot hold, "?".
std::string FromDisplayText(const QString& text);

// Measures in a Qt font, in twips (15 to a pixel).
class QtTextMeasurer final : public TextMeasurer {
  public:
    explicit QtTextMeasurer(const QFont& font) : metrics_(font) {}
    platform::Single TextWidth(std::string_view text) override;
    platform::Single TextHeight(std::string_view text) override;

  private:
    QFontMetricsF metrics_;
};

}  // namespace dashboard::ui
