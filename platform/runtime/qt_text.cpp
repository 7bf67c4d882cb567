#include "platform/runtime/qt_text.h"

#include <utility>

#include "platform/runtime/text.h"

namespace platform {
namespace {

struct DecodedUnit {
    std::optional<char32_t> codePoint;  // nullopt: a lone surrogate
    qsizetype length;                   // UTF-16 units consumed, 1 or 2
};

// Decoded here rather than through QString::toUtf8, which turns a lone
// surrogate into a plain '?' that the exact conversion could not tell apart.
DecodedUnit DecodeUtf16(const QString& text, qsizetype pos) {
    const QChar unit = text.at(pos);
    if (!unit.isSurrogate()) return {unit.unicode(), 1};
    if (unit.isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate()) {
        return {QChar::surrogateToUcs4(unit, text.at(pos + 1)), 2};
    }
    return {std::nullopt, 1};
}

// With `exact`, gives nullopt at the first character lost; else writes '?'.
std::optional<std::string> Convert(const QString& text, bool exact) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype pos = 0; pos < text.size();) {
        const DecodedUnit decoded = DecodeUtf16(text, pos);
        pos += decoded.length;
        const auto byte = decoded.codePoint ? CodePointToCp1252(*decoded.codePoint) : std::nullopt;
        if (!byte && exact) return std::nullopt;
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return out;
}

}  // namespace

QString ToQString(std::string_view cp1252) {
    QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : cp1252) {
        *out++ = QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
    }
    return text;
}

std::string FromQString(const QString& text) { return *Convert(text, false); }

std::optional<std::string> FromQStringExact(const QString& text) { return Convert(text, true); }

}  // namespace platform
