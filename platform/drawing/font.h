#pragma once
// A font as the old object model had it: a shared, mutable object. Copying a
// FontHandle shares the font, so a host that changes a model's font in place
// changes what the next drawing uses; Clone() makes an independent copy.
// The name is kept exactly as given ("Arial"); the drawing surface maps it to
// an installed face when it draws.
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace platform {

namespace font_weight {
inline constexpr Integer kNormal = 400;
inline constexpr Integer kBold = 700;
}  // namespace font_weight

struct FontAttributes {
    std::string name = "MS Sans Serif";
    Single size = 8.25f;  // points, fractional
    Integer weight = font_weight::kNormal;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    Integer charset = 0;  // 0: the ANSI (Windows-1252) character set
};

class FontHandle {
  public:
    // A new font with the old default: "MS Sans Serif", 8.25 points.
    FontHandle();
    explicit FontHandle(FontAttributes attributes);

    const std::string& Name() const { return data_->name; }
    void SetName(std::string_view name);
    Single Size() const { return data_->size; }
    // A size that is not above 0 (or not finite) raises error 380.
    void SetSize(Single points);
    // Bold is a view of the weight: bold above 550; setting it gives 700 or 400.
    bool Bold() const;
    void SetBold(bool bold);
    bool Italic() const { return data_->italic; }
    void SetItalic(bool italic);
    bool Underline() const { return data_->underline; }
    void SetUnderline(bool underline);
    bool Strikethrough() const { return data_->strikethrough; }
    void SetStrikethrough(bool strikethrough);
    Integer Weight() const { return data_->weight; }
    // Weights outside 0-1000 raise error 380.
    void SetWeight(Integer weight);
    Integer Charset() const { return data_->charset; }
    void SetCharset(Integer charset);

    const FontAttributes& Attributes() const { return *data_; }
    void SetAttributes(const FontAttributes& attributes);

    // An independent font with the same attributes.
    FontHandle Clone() const;
    // Whether both handles refer to the same font object.
    bool SharesWith(const FontHandle& other) const { return data_ == other.data_; }

  private:
    std::shared_ptr<FontAttributes> data_;
};

}  // namespace platform
