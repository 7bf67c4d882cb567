/*
 * Checks that clipboard text travels as Windows-1252 bytes. Byte strings and empty text round-trip
 * unchanged, an empty or picture-only clipboard holds no text, and characters the code page lacks
 * are read back as '?'.
 */
#include "platform/services/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace platform {
namespace {

TEST(ClipboardTextTest, RoundTripsWindows1252BytesAndEmptyText) {
    // The \r\n must come back byte for byte, not turned into a single newline.
    for (const std::string& text : {std::string("Caf\xE9 \x80 5\xB0" "C\r\nline 2"), std::string()}) {
        SetClipboardText(text);
        const auto back = GetClipboardText();
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
        EXPECT_TRUE(ClipboardHasText());
    }
}

TEST(ClipboardTextTest, NothingOrOnlyAPictureIsNoText) {
    ClearClipboard();
    EXPECT_FALSE(GetClipboardText().has_value());
    EXPECT_FALSE(ClipboardHasText());

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_FALSE(GetClipboardText().has_value());
}

TEST(ClipboardTextTest, CharactersOutsideWindows1252BecomeQuestionMarks) {
    // Set through Qt directly, so only the conversion made on reading is tested.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\xE5\x93\x81" "b"));
    EXPECT_EQ(GetClipboardText().value_or("none"), "a?b");
}

}  // namespace
}  // namespace platform
