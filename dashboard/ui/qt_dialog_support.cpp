/*
 * Conversions shared by the dialog windows: twips to pixels and back, placing widgets from twips
 * rectangles, line-break and code-page conversion of texts, and the sizes that controls and texts
 * need. QtTextMeasurer lets the core layout code measure text with Qt's font metrics. The core
 * then works out positions in twips, and Place turns them back into pixels.
 */
#include "dashboard/ui/qt_dialog_support.h"

#include <QLayout>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "platform/runtime/qt_text.h"

namespace dashboard::ui {

using platform::Single;

// Rounds to the nearest pixel; at 15 twips a pixel, 1507 twips give 100 pixels and 1508 give 101.
int ToPixels(Single twips) { return static_cast<int>(std::lround(twips / kDialogTwipsPerPixel)); }

Single ToTwips(int pixels) { return static_cast<Single>(pixels) * kDialogTwipsPerPixel; }

void Place(QWidget& widget, const BoxRect& rect) {
    widget.setGeometry(ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width),
                       ToPixels(rect.height));
}

namespace {

QSize PushButtonTextNeed(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    // TextShowMnemonic leaves the & that marks a shortcut out of the width.
    QSize content = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull()) content.rwidth() += button.iconSize().width() + 4;
    // The style's margins and frame, read off a content wide enough that no
    // smallest button width comes into it.
    constexpr int kWide = 10000;
    const QSize wide = button.style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                                        QSize(kWide, content.height()), &button);
    // For example, if the style answers 10012 for content 10000 wide, 12 pixels of margin and
    // frame are added to the text's width; the height is the button's own size hint.
    return {content.width() + wide.width() - kWide, button.sizeHint().height()};
}

}  // namespace

QSize ShownTextNeed(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return PushButtonTextNeed(*button);
    }
    return control.sizeHint();
}

QString ToDisplayText(std::string_view cp1252) {
    QString text = platform::ToQString(cp1252);
    // CR LF is replaced first so it becomes one break rather than two; a lone CR then becomes LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string FromDisplayText(const QString& text) {
    QString withBreaks = text;
    // Paragraph and line separators become LF first, so every break then turns into exactly one CR
    // LF.
    withBreaks.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    withBreaks.replace(QChar::LineSeparator, QLatin1Char('\n'));
    withBreaks.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return platform::FromQString(withBreaks);
}

// Laid out with the flags a label draws its plain text with: lines broken
// only where the text breaks them, tabs expanded. Without word wrapping the
// rectangle only anchors the text at its top left.
QSize QtTextMeasurer::LaidOutSize(std::string_view text) const {
    // Large enough that no text reaches the box's edges.
    constexpr int kAnchorBox = 1 << 20;
    return metrics_
        .boundingRect(QRect(0, 0, kAnchorBox, kAnchorBox),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, ToDisplayText(text))
        .size();
}

Single QtTextMeasurer::TextWidth(std::string_view text) {
    return ToTwips(LaidOutSize(text).width());
}

Single QtTextMeasurer::TextHeight(std::string_view text) {
    return ToTwips(LaidOutSize(text).height());
}

void HoldWrappedTextsInMinimumHeight(QWidget& window) {
    QLayout* layout = window.layout();
    // A window without a layout is left unchanged.
    if (layout == nullptr) return;
    // activate brings the layout's totals up to date with the current controls before they are
    // read.
    layout->activate();
    window.setMinimumHeight(std::max(layout->totalMinimumSize().height(),
                                     layout->totalMinimumHeightForWidth(window.minimumWidth())));
}

}  // namespace dashboard::ui
