#include "platform/services/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/drawing/qt_picture.h"
#include "platform/runtime/qt_text.h"

namespace platform {
namespace {

// No application object (a library used from a plain program) means no
// clipboard: reads find no text and writes do nothing.
QClipboard* SystemClipboard() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
    return QGuiApplication::clipboard();
}

}  // namespace

void SetClipboardText(std::string_view cp1252Text) {
    if (QClipboard* clipboard = SystemClipboard()) clipboard->setText(ToQString(cp1252Text));
}

std::optional<std::string> GetClipboardText() {
    QClipboard* clipboard = SystemClipboard();
    if (clipboard == nullptr) return std::nullopt;
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return FromQString(data->text());
}

bool ClipboardHasText() { return GetClipboardText().has_value(); }

void SetClipboardPicture(const PictureHandle& picture) {
    if (QClipboard* clipboard = SystemClipboard()) clipboard->setImage(PictureImage(picture));
}

void ClearClipboard() {
    if (QClipboard* clipboard = SystemClipboard()) clipboard->clear();
}

}  // namespace platform
