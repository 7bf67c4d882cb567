// The icons of document dials: the desktop theme's icon for the file's type
// where there is a theme, else one of six icons the program draws itself
// (database, spreadsheet, presentation, text document, any file, web page).
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>

#include "dashboard/display/special_dials.h"
#include "platform/drawing/qt_picture.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::display {
namespace {

// Makes picture handles for document-dial icons by two routes. BuiltInIcon paints each icon once
// with QPainter onto a transparent square image of kSide pixels and keeps the results for later
// calls. DesktopThemeIcon asks the current icon theme for the icon of the MIME type guessed from a
// file's name. The Draw helpers share one fixed coordinate square, with DrawPage as the
// folded-sheet base of three of them, and each must set its own pen and brush because earlier
// helpers leave theirs on the painter.
constexpr int kSide = kBuiltInIconPixels;

// A sheet of paper with its top right corner folded, the base of the
// document icons.
void DrawPage(QPainter& painter, QColor paper) {
    // The outline leaves the sheet's top right corner cut at (20, 2) to (27, 9), and the darker
    // fold triangle drawn after it fills that corner.
    QPainterPath outline;
    outline.moveTo(6, 2);
    outline.lineTo(20, 2);
    outline.lineTo(27, 9);
    outline.lineTo(27, 30);
    outline.lineTo(6, 30);
    outline.closeSubpath();
    // The pen and the fold's grey brush stay on the painter after return, so callers set their own
    // before drawing more.
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(paper);
    painter.drawPath(outline);
    QPainterPath fold;
    fold.moveTo(20, 2);
    fold.lineTo(20, 9);
    fold.lineTo(27, 9);
    painter.setBrush(QColor(210, 210, 210));
    painter.drawPath(fold);
}

// Strokes are 4 units apart from x = 10 and end at 23 and 19 in turn, so top 17 with count 4 gives
// lines at y 17, 21, 25 and 29 ending at 23, 19, 23 and 19.
void DrawTextLines(QPainter& painter, QColor ink, int top, int count) {
    painter.setPen(QPen(ink, 2));
    for (int i = 0; i < count; ++i) painter.drawLine(10, top + 4 * i, i % 2 ? 19 : 23, top + 4 * i);
}

void DrawDatabase(QPainter& painter) {
    const QColor body(150, 40, 40);
    painter.setPen(QPen(QColor(90, 20, 20), 1));
    painter.setBrush(body);
    painter.drawRect(QRectF(5, 7, 22, 19));
    painter.drawEllipse(QRectF(5, 21, 22, 8));
    // With no pen, this strip covers the top half of the lower ellipse's outline, so only its
    // bottom curve shows as the cylinder's base.
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(5.5, 20, 21, 5));
    painter.setPen(QPen(QColor(90, 20, 20), 1));
    painter.setBrush(QColor(200, 90, 90));
    painter.drawEllipse(QRectF(5, 3, 22, 8));
    painter.setPen(QPen(QColor(235, 200, 200), 1.5));
    // Qt measures arc angles in sixteenths of a degree, so a start of 180° with a span of 180°
    // draws only the lower half of each ellipse as a band.
    painter.drawArc(QRectF(5, 10, 22, 8), 180 * 16, 180 * 16);
    painter.drawArc(QRectF(5, 16, 22, 8), 180 * 16, 180 * 16);
}

void DrawSpreadsheet(QPainter& painter) {
    DrawPage(painter, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 130, 60));
    painter.drawRect(QRectF(7, 10, 20, 5));
    painter.setPen(QPen(QColor(30, 130, 60), 1));
    // Rows fall at y 15, 19, 23 and 27, and columns at x 13 and 20, under the green header bar.
    for (int y = 15; y <= 29; y += 4) painter.drawLine(7, y, 26, y);
    for (int x = 13; x <= 21; x += 7) painter.drawLine(x, 10, x, 29);
}

void DrawPresentation(QPainter& painter) {
    painter.setPen(QPen(QColor(150, 60, 10), 1));
    painter.setBrush(QColor(230, 110, 30));
    painter.drawRoundedRect(QRectF(2, 5, 28, 20), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5, 8, 22, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 110, 30));
    painter.drawRect(QRectF(8, 15, 4, 6));
    painter.drawRect(QRectF(14, 11, 4, 10));
    painter.drawRect(QRectF(20, 13, 4, 8));
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.drawLine(16, 25, 11, 30);
    painter.drawLine(16, 25, 21, 30);
}

void DrawTextDocument(QPainter& painter) {
    DrawPage(painter, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 80, 170));
    painter.drawRect(QRectF(7, 10, 13, 4));
    DrawTextLines(painter, QColor(40, 80, 170), 17, 4);
}

void DrawAnyFile(QPainter& painter) {
    DrawPage(painter, QColor(245, 245, 245));
    DrawTextLines(painter, QColor(140, 140, 140), 13, 5);
}

void DrawWebPage(QPainter& painter) {
    const QRectF globe(3, 3, 26, 26);
    painter.setPen(QPen(QColor(20, 70, 140), 1.5));
    painter.setBrush(QColor(70, 140, 220));
    painter.drawEllipse(globe);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(225, 240, 255), 1.5));
    painter.drawEllipse(QRectF(10, 3, 12, 26));
    painter.drawLine(QPointF(16, 3), QPointF(16, 29));
    painter.drawLine(QPointF(3, 16), QPointF(29, 16));
    painter.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
    painter.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
}

// The position in this array is the icon index that BuiltInIcon takes and that kIconEndings in
// special_dials.cpp refers to, so reordering it changes which icon every index draws.
const std::array<std::function<void(QPainter&)>, kBuiltInIconCount> kIconDrawings = {
    DrawDatabase, DrawSpreadsheet, DrawPresentation, DrawTextDocument, DrawAnyFile, DrawWebPage,
};

// There is no range check here, so the index must lie in [0, kBuiltInIconCount), which BuiltInIcon
// guarantees. The transparent fill lets the dial background show around the shapes.
platform::PictureHandle DrawIcon(Integer index) {
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    kIconDrawings[static_cast<std::size_t>(index)](painter);
    // Painting is ended before the image is handed on, so the picture is made from a finished
    // image.
    painter.end();
    return platform::MakePicture(image);
}

}  // namespace

platform::PictureHandle BuiltInIcon(Integer index) {
    // An out-of-range index gives an empty handle, for example the -1 that BuiltInIconIndexFor
    // returns for dials that are not documents.
    if (index < 0 || index >= kBuiltInIconCount) return {};
    // A function-local static builds the array on the first call with a valid index, so each icon
    // is drawn once and later calls return the stored handles.
    static const std::array<platform::PictureHandle, kBuiltInIconCount> icons = [] {
        std::array<platform::PictureHandle, kBuiltInIconCount> drawn;
        for (Integer i = 0; i < kBuiltInIconCount; ++i)
            drawn[static_cast<std::size_t>(i)] = DrawIcon(i);
        return drawn;
    }();
    return icons[static_cast<std::size_t>(index)];
}

std::optional<platform::PictureHandle> DesktopThemeIcon(std::string_view fileName) {
    // On the offscreen platform no theme lookup is made, and callers fall back to the built-in
    // icons.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return std::nullopt;
    if (QIcon::themeName().isEmpty()) return std::nullopt;
    // MatchExtension decides the type from the name alone, so the file is not opened and need not
    // exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(platform::ToQString(fileName),
                                                           QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    // When the theme has no icon for the exact type, the type's generic icon name is tried before
    // giving up.
    if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull()) return std::nullopt;
    // QIcon::pixmap returns an image no larger than the size asked for, so a theme without that
    // size can give a smaller icon.
    const QImage image = icon.pixmap(kSide, kSide).toImage();
    if (image.isNull()) return std::nullopt;
    return platform::MakePicture(image);
}

}  // namespace dashboard::display
