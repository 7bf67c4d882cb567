/*
 * Implements the shared font handle: each handle points at one FontAttributes block, so setters
 * change the font for every handle copied from it, and Clone goes through the attribute
 * constructor to get a block of its own. Setters taking a size or a weight raise an
 * invalid-property error before writing, which leaves the font unchanged on bad input.
 */
#include "platform/drawing/font.h"

#include <cmath>

#include "platform/runtime/errors.h"

namespace platform {

namespace {

[[noreturn]] void RaiseInvalidFontProperty() {
    RaiseError(error_number::kInvalidPropertyValue, "Font");
}

}  // namespace

FontHandle::FontHandle() : data_(std::make_shared<FontAttributes>()) {}

FontHandle::FontHandle(FontAttributes attributes)
    : data_(std::make_shared<FontAttributes>(std::move(attributes))) {
    // !(size > 0) also rejects NaN, which compares false; infinity is caught by isfinite.
    if (!(data_->size > 0) || !std::isfinite(data_->size)) RaiseInvalidFontProperty();
}

void FontHandle::SetName(std::string_view name) { data_->name = std::string(name); }

void FontHandle::SetSize(Single points) {
    if (!(points > 0) || !std::isfinite(points)) RaiseInvalidFontProperty();
    data_->size = points;
}

bool FontHandle::Bold() const { return data_->weight > 550; }

void FontHandle::SetBold(bool bold) {
    data_->weight = bold ? font_weight::kBold : font_weight::kNormal;
}

void FontHandle::SetItalic(bool italic) { data_->italic = italic; }

void FontHandle::SetUnderline(bool underline) { data_->underline = underline; }

void FontHandle::SetStrikethrough(bool strikethrough) { data_->strikethrough = strikethrough; }

void FontHandle::SetWeight(Integer weight) {
    if (weight < 0 || weight > 1000) RaiseInvalidFontProperty();
    data_->weight = weight;
}

void FontHandle::SetCharset(Integer charset) { data_->charset = charset; }

void FontHandle::SetAttributes(const FontAttributes& attributes) {
    // Only the size is checked; the weight is copied as given, and every handle sharing this font
    // sees the new attributes.
    if (!(attributes.size > 0) || !std::isfinite(attributes.size)) RaiseInvalidFontProperty();
    *data_ = attributes;
}

FontHandle FontHandle::Clone() const { return FontHandle(*data_); }

}  // namespace platform
