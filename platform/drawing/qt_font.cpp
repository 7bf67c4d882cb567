/*
 * Turns font attributes into Qt fonts and caches them per thread. RealiseFont builds a key from
 * the attributes and the pixel size, and returns the cached RealisedFont when the key is present.
 * Otherwise MakeQFont builds one: it swaps old standard face names for installed ones and turns
 * off smoothing and kerning. FontPixelSize converts a point size into the pixel size the key uses.
 * RealisedFontCount counts only cache misses.
 */
#include "platform/drawing/qt_font.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace platform {

namespace {

struct FaceSubstitution {
    std::string_view name;
    const char* face;
};

// The old standard faces and the installed faces with the same metrics.
constexpr std::array<FaceSubstitution, 9> kFaceSubstitutions = {{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
}};

struct FontKey {
    std::string name;
    int pixelSize;
    Integer weight;
    bool italic;
    bool underline;
    bool strikethrough;

    // All six fields are compared in order, so fonts that differ in any attribute get separate
    // entries. The name is compared case-sensitively, so "arial" and "Arial" are cached twice even
    // though both map to the same face.
    auto Tied() const {
        return std::tie(name, pixelSize, weight, italic, underline, strikethrough);
    }
    bool operator<(const FontKey& other) const { return Tied() < other.Tied(); }
};

// Realised fonts of this thread. The cache is emptied when the application
// object goes away, before Qt's own font caches do.
struct FontCacheState {
    std::map<FontKey, std::shared_ptr<const RealisedFont>> fonts;
    // This count only grows; clearing the map does not reset it.
    std::size_t realisedCount = 0;
    // Keeps the post routine from being registered more than once by this thread.
    bool cleanupRegistered = false;
};

// When this many entries are reached, the whole map is cleared rather than a single entry. Fonts
// already handed out stay alive through their shared pointers.
constexpr std::size_t kMaxCachedFonts = 256;

FontCacheState& FontCache() {
    thread_local FontCacheState state;
    return state;
}

void ClearFontCache() { FontCache().fonts.clear(); }

QFont MakeQFont(const FontKey& key) {
    QFont font(InstalledFaceName(key.name));
    font.setPixelSize(key.pixelSize);
    // A weight of zero or less means normal, and weights above 1000 are capped at 1000.
    const int weight = key.weight <= 0 ? font_weight::kNormal : std::min<int>(key.weight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(key.italic);
    font.setUnderline(key.underline);
    font.setStrikeOut(key.strikethrough);
    // Text was drawn without smoothing or kerning, each character advancing by
    // whole pixels (full hinting gives whole-pixel advances).
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

QString InstalledFaceName(std::string_view name) {
    for (const auto& substitution : kFaceSubstitutions) {
        if (EqualsIgnoreCase(substitution.name, name)) return QString(substitution.face);
    }
    return ToQString(name);
}

int FontPixelSize(Single points, int dotsPerInch) {
    // For example, 12 points at 96 dpi gives 12 * 96 / 72 = 16 pixels, and 10 points gives 13.33,
    // which rounds to 13.
    const double pixels = std::nearbyint(static_cast<double>(points) * dotsPerInch / 72.0);
    // The clamp comes before the int cast, so huge sizes stay in range. Zero or negative point
    // sizes still give a 1-pixel font.
    return static_cast<int>(std::clamp(pixels, 1.0, 100000.0));
}

std::shared_ptr<const RealisedFont> RealiseFont(const FontAttributes& attributes, int pixelSize) {
    FontCacheState& cache = FontCache();
    FontKey key{attributes.name,      pixelSize,
                attributes.weight,    attributes.italic,
                attributes.underline, attributes.strikethrough};
    if (auto found = cache.fonts.find(key); found != cache.fonts.end()) return found->second;
    // Registration waits until an application object exists, since the routine runs when that
    // object is destroyed. A miss before then registers nothing, and the next miss afterwards
    // does.
    if (!cache.cleanupRegistered && QCoreApplication::instance() != nullptr) {
        qAddPostRoutine(ClearFontCache);
        cache.cleanupRegistered = true;
    }
    // A full cache is emptied before the new font goes in, so the map never holds more than
    // kMaxCachedFonts entries.
    if (cache.fonts.size() >= kMaxCachedFonts) cache.fonts.clear();
    auto realised = std::make_shared<const RealisedFont>(MakeQFont(key));
    ++cache.realisedCount;
    cache.fonts.emplace(std::move(key), realised);
    return realised;
}

std::size_t RealisedFontCount() { return FontCache().realisedCount; }

}  // namespace platform
