/*
 * Fits a byte string into a polygonal region and prints it. AutoFitText drops LF characters (and
 * CR when line breaks are ignored). SearchPlacements then tries half-point font sizes downward
 * from StartingHalfPoints, each first at full line spacing and then at the reduced factor. For
 * each size, Placements runs LayOut from the region's top in half-line steps, making each line as
 * wide as the polygon span at both its top and bottom. The first size and spacing that yields any
 * placement wins. Choose slides each candidate's lines towards the axis and keeps the nearest, and
 * PrintPlacement prints it and fills the TextRegion. The destination's font size is shared state
 * and stays at the size last set.
 */
#include "gaugery/render/text_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/drawing/shown_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace gaugery {

namespace {

// Lines past this count are still laid out and consumed, but they are not recorded.
constexpr std::size_t kMaxLines = 100;

bool IsClosingBracket(char c) { return c == ')' || c == '}' || c == ']'; }
bool IsOpeningBracket(char c) { return c == '(' || c == '{' || c == '['; }

// The line cut where it stops fitting.
std::string CutLine(Destination& dest, const std::string& line, Single width, bool breakAtWords) {
    std::size_t lastFit = 0;
    while (lastFit < line.size() && dest.TextWidth(line.substr(0, lastFit + 1)) <= width) ++lastFit;
    if (!breakAtWords) return line.substr(0, lastFit);
    // The cut stays where it is when it falls between words: for "ab, cd" with "ab," fitting, the
    // next character is a space and the last kept one a comma, so "ab," is returned.
    const char after = line[lastFit];
    const char at = line[lastFit - 1];
    if (!IsWordCharacter(after) && !IsClosingBracket(after) && !IsClosingBracket(at)) {
        return line.substr(0, lastFit);
    }
    // Otherwise the walk goes back to the last non-word character and cuts after it, so the space
    // or sign stays on this line; a run of word characters with no such character yields "", which
    // LayOut treats as nothing fitting.
    for (std::size_t i = lastFit; i-- > 0;) {
        if (!IsWordCharacter(line[i])) return line.substr(0, i + 1);
    }
    return {};
}

// x1 and x2 bound the usable span; y1 and y2 are the top and bottom of the line's box.
struct LineRecord {
    Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
};

struct Placement {
    std::vector<LineRecord> lines;
    // Set when a line would pass maxY before the text ran out.
    bool failed = false;
};

// lineHeight is the reduce factor times the height of "Xg"; offset is half the height removed, and
// each line is printed that far above its slot.
struct Spacing {
    Single lineHeight = 0;
    Single offset = 0;
};

// The size to start from: the largest half-point size at which every word
// fits the bounding box's width, each smaller size resuming at the word that
// failed.
int StartingHalfPoints(Destination& dest, const std::string& text, Double boxWidth) {
    std::vector<std::string> words;
    std::string word;
    // The appended space flushes the last word; text with no word characters leaves the list
    // empty, and the starting size is then accepted at once.
    for (const char c : text + ' ') {
        if (IsWordCharacter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    // Twice the current size, truncated: a 10.5 point font starts at 21. The loop never goes below
    // 2, which is returned even when some word never fits.
    int h = static_cast<int>(platform::Int(2.0 * dest.Font().Size()));
    std::size_t next = 0;
    while (h >= 2) {
        dest.Font().SetSize(static_cast<Single>(h / 2.0));
        while (next < words.size() && dest.TextWidth(words[next]) <= boxWidth) ++next;
        if (next == words.size()) return h;
        --h;
    }
    return 2;
}

// Lays the text out from height s down; fails when a line would pass maxY.
Placement LayOut(Destination& dest, const std::string& text, const Region& region, Double s,
                 Double maxY, const Spacing& spacing) {
    Placement placement;
    std::string_view rest = text;
    Double y = s;
    const Double lh = spacing.lineHeight;
    while (!rest.empty()) {
        // The lh <= 0 test stops the loop when the height cannot advance y; a line crossing maxY
        // fails the whole placement.
        if (lh + y > maxY || lh <= 0) {
            placement.failed = true;
            break;
        }
        Double l1, r1, l2, r2;
        GetPolygonSpanAtY(region, y, l1, r1);
        GetPolygonSpanAtY(region, y + lh, l2, r2);
        // The span is the intersection of the spans at the line's top and bottom, so a slanted
        // edge limits the line by its narrower end.
        const Double left = std::max(l1, l2);
        const Double right = std::min(r1, r2);
        const std::string line =
            BreakTextIntoLines(dest, rest, "", static_cast<Single>(right - left), true);
        // An empty result with no CR ahead means nothing fits at this height, so the layout moves
        // half a line down and tries again; an empty line before a CR is a blank line and is kept.
        if (line.empty() && rest.front() != '\r') {
            y += lh / 2;
            continue;
        }
        if (placement.lines.size() < kMaxLines) {
            const Double top = y - spacing.offset;
            placement.lines.push_back({left, top, right, top + lh, line});
        }
        // The line and at most one CR are consumed; any spaces kept at the end of a word-broken
        // line stay in its text.
        rest.remove_prefix(line.size());
        if (!rest.empty() && rest.front() == '\r') rest.remove_prefix(1);
        y += lh;
    }
    return placement;
}

// Every placement at one size and spacing, from the region's top down.
std::vector<Placement> Placements(Destination& dest, const std::string& text, const Region& region,
                                  Double minY, Double maxY, const Spacing& spacing, bool smallest) {
    std::vector<Placement> kept;
    // Start heights step down from minY by half a line height.
    for (Double s = minY;; s += spacing.lineHeight / 2.0) {
        Placement placement = LayOut(dest, text, region, s, maxY, spacing);
        // At the smallest size (2 half points) the single top placement is kept even when it
        // failed, so there is something to print; otherwise the first failure ends the search at
        // this size.
        if (placement.failed && !smallest) break;
        kept.push_back(std::move(placement));
        // Stops once the next start would leave less than one line height above maxY.
        if (smallest || s + spacing.lineHeight / 2.0 > maxY - spacing.lineHeight) break;
    }
    return kept;
}

std::vector<Placement> SearchPlacements(Destination& dest, const std::string& text,
                                        const Region& region, Double minY, Double maxY) {
    // Full spacing is tried first at each size and the reduced factor second, so a larger size
    // always wins over tighter spacing. With a factor of 0.8 and an "Xg" height of 100, lineHeight
    // is 80 and offset 10.
    const Single factor = dest.Settings().TextHeightReduceFactor;
    std::vector<Single> factors{1.0f};
    if (factor != 1.0f) factors.push_back(factor);
    // The bounding box's width bounds every word at the starting size.
    for (int h = StartingHalfPoints(dest, text, GetMaxCorner(region).X - GetMinCorner(region).X);
         h >= 2; --h) {
        for (const Single f : factors) {
            dest.Font().SetSize(static_cast<Single>(h / 2.0));
            const Single xg = dest.TextHeight("Xg");
            const Spacing spacing{f * xg, (1 - f) * xg / 2};
            auto kept = Placements(dest, text, region, minY, maxY, spacing, h == 2);
            if (!kept.empty()) return kept;
        }
    }
    return {};
}

// The axis through a and b as y = m x + c, or the vertical x = ax.
struct Axis {
    bool vertical = false;
    Double m = 0;
    Double c = 0;
    Double ax = 0;
};

// Moves each line towards the axis as far as its usable width allows;
// returns the placement's centre.
CoOrdinate CentreOnAxis(Destination& dest, Placement& placement, const Axis& axis) {
    CoOrdinate centre;
    for (LineRecord& line : placement.lines) {
        const Double w = dest.TextWidth(line.text);
        // mid is the text's centre if it stayed at the span's left edge.
        const Double mid = line.x1 + w / 2;
        Double target = axis.ax;
        // For a vertical or nearly horizontal axis (|m| below 0.001) the target x is ax; otherwise
        // it is solved from the line's middle height.
        if (!axis.vertical && std::abs(axis.m) >= 0.001) {
            target = ((line.y1 + line.y2) / 2 - axis.c) / axis.m;
        }
        target = std::clamp(target, std::min(line.x1, line.x2), std::max(line.x1, line.x2));
        // Lines only move right, and never so far that the text passes x2. With x1 = 0, x2 = 100
        // and w = 40, a target of 50 shifts by 30 (text 30 to 70); a target of 90 asks for 70 but
        // is capped at 60 (text 60 to 100).
        Double shift = std::max(0.0, target - mid);
        if (w + shift > line.x2 - line.x1) shift = (line.x2 - line.x1) - w;
        line.x1 += shift;
        line.x2 += shift;
        centre.X += line.x1 + w / 2;
        centre.Y += (line.y1 + line.y2) / 2;
    }
    // The mean of the line centres; Choose never calls this with an empty placement.
    const auto n = static_cast<Double>(placement.lines.size());
    return {centre.X / n, centre.Y / n};
}

// The placement whose centre lies nearest the axis and the anchor.
const Placement* Choose(Destination& dest, std::vector<Placement>& placements, const Axis& axis,
                        const CoOrdinate& anchor) {
    const Placement* best = nullptr;
    Double bestScore = std::numeric_limits<Double>::infinity();
    for (Placement& placement : placements) {
        if (placement.lines.empty()) continue;
        // The shift is made in place, so the placement chosen is already centred when it is
        // printed.
        const CoOrdinate centre = CentreOnAxis(dest, placement, axis);
        const Double d = DistanceFromPointToLine(centre, axis.m, axis.c, axis.vertical, axis.ax);
        const Double e = (centre.X - anchor.X) * (centre.X - anchor.X) +
                         (centre.Y - anchor.Y) * (centre.Y - anchor.Y);
        // The score is the squared distance to the axis plus the squared distance to the anchor; a
        // strict comparison keeps the first of equal scores.
        if (d * d + e < bestScore) {
            bestScore = d * d + e;
            best = &placement;
        }
    }
    return best;
}

// Row 0 receives the box around all lines and rows 1 to n receive one box each; the caller
// guarantees at least one line.
void PrintPlacement(Destination& dest, const Placement& placement, const std::string& text,
                    TextRegion& result) {
    const auto n = static_cast<Long>(placement.lines.size());
    result.ReDim(0, n);
    TextRegionLine box{placement.lines[0].x1, placement.lines[0].y1, 0, 0, text};
    box.right = box.left;
    box.bottom = placement.lines[0].y2;
    for (Long i = 1; i <= n; ++i) {
        const LineRecord& line = placement.lines[static_cast<std::size_t>(i - 1)];
        std::string_view trimmed = line.text;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
        const Double x2 = line.x1 + dest.TextWidth(trimmed);
        dest.PrintAt(line.x1, line.y1, line.text);
        result(i) = {line.x1, line.y1, x2, line.y2, line.text};
        box.left = std::min({box.left, line.x1, x2});
        box.right = std::max({box.right, line.x1, x2});
        box.top = std::min({box.top, line.y1, line.y2});
        box.bottom = std::max({box.bottom, line.y1, line.y2});
    }
    result(0) = box;
}

}  // namespace

// Compared in lower case: a-z and the digits, the non-breaking space, and the
// rest of Windows-1252's letters (the accented letters, ß, š, œ, ž, ÿ, ƒ) with
// the superscripts and the signs that live inside words (ª ° µ º: "µm",
// "°C", "1ª"), so that names in European languages break only between words.
bool IsWordCharacter(char c) {
    // ƒ š œ ž, the non-breaking space, ª ° ² ³ µ ¹ º.
    constexpr std::string_view kOtherWordCharacters =
        "\x83\x9A\x9C\x9E\xA0\xAA\xB0\xB2\xB3\xB5\xB9\xBA";
    // Lowering first lets upper-case letters match the lower-case ranges below.
    const char lower = platform::LCaseChar(c);
    const auto u = static_cast<unsigned char>(lower);
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
    if (u >= 223) return u != 247;  // ß, à-ÿ except ÷
    return kOtherWordCharacters.find(lower) != std::string_view::npos;
}

std::string BreakTextIntoLines(Destination& dest, std::string_view text, std::string_view separator,
                               Single width, bool breakAtWords) {
    // An empty separator means CR.
    if (separator.empty()) separator = "\r";
    if (width == 0 || text.empty() || dest.TextWidth(text.substr(0, 1)) > width) return {};
    // With no separator in the text, the whole text is the candidate line.
    std::string line(text.substr(0, text.find(separator)));
    if (dest.TextWidth(line) > width) line = CutLine(dest, line, width, breakAtWords);
    // Dropping a trailing opening bracket leaves it in the rest of the text, so it starts the next
    // line.
    if (breakAtWords && !line.empty() && IsOpeningBracket(line.back())) line.pop_back();
    return line;
}

CoOrdinate GetMinCorner(const Region& region) {
    // An empty region gives the corner (0, 0).
    CoOrdinate corner = region.empty() ? CoOrdinate{} : region.front();
    for (const CoOrdinate& p : region) corner = {std::min(corner.X, p.X), std::min(corner.Y, p.Y)};
    return corner;
}

CoOrdinate GetMaxCorner(const Region& region) {
    CoOrdinate corner = region.empty() ? CoOrdinate{} : region.front();
    for (const CoOrdinate& p : region) corner = {std::max(corner.X, p.X), std::max(corner.Y, p.Y)};
    return corner;
}

void GetPolygonSpanAtY(const Region& region, Double y, Double& left, Double& right) {
    left = 0;
    right = 0;
    bool found = false;
    const auto take = [&](Double x) {
        left = found ? std::min(left, x) : x;
        right = found ? std::max(right, x) : x;
        found = true;
    };
    for (std::size_t i = 0; i < region.size(); ++i) {
        const CoOrdinate& p = region[i];
        // Edges wrap from the last corner to the first. Horizontal edges count only at their exact
        // y and vertical edges inclusively; sloped edges are solved from y = m x + c strictly
        // inside, with exact endpoints taken directly. The span is the minimum and maximum of all
        // hits.
        const CoOrdinate& q = region[(i + 1) % region.size()];
        if (p.Y == q.Y) {
            if (y == p.Y) take(p.X);
        } else if (p.X == q.X) {
            if (y >= std::min(p.Y, q.Y) && y <= std::max(p.Y, q.Y)) take(p.X);
        } else if (y > std::min(p.Y, q.Y) && y < std::max(p.Y, q.Y)) {
            const Double m = (q.Y - p.Y) / (q.X - p.X);
            const Double c = p.Y - m * p.X;
            take((y - c) / m);
        } else if (y == p.Y) {
            take(p.X);
        } else if (y == q.Y) {
            take(q.X);
        }
    }
}

Double DistanceFromPointToLine(const CoOrdinate& point, Double m, Double c, bool vertical,
                               Double verticalX) {
    if (vertical) return std::abs(verticalX - point.X);
    if (m == 0) return std::abs(c - point.Y);
    // The perpendicular through the point meets the line at the foot: for m = 1, c = 0 and the
    // point (0, 2), the foot is (1, 1) and the distance is sqrt 2.
    const Double mp = -1 / m;
    const Double cp = point.Y - mp * point.X;
    const Double footX = -(c - cp) / (m - mp);
    const Double footY = footX * m + c;
    return platform::Sqr((footX - point.X) * (footX - point.X) +
                         (footY - point.Y) * (footY - point.Y));
}

void AutoFitText(Destination& dest, std::string_view text, const Region& region,
                 const CoOrdinate& a, const CoOrdinate& b, TextRegion& result,
                 bool ignoreLineBreaks) {
    std::string prepared;
    // Only the shown part of the text is used. LF is always dropped, and CR remains as the line
    // break unless breaks are ignored.
    for (const char c : platform::ShownText(text)) {
        if (c == '\n' || (ignoreLineBreaks && c == '\r')) continue;
        prepared += c;
    }
    const CoOrdinate lo = GetMinCorner(region);
    const CoOrdinate hi = GetMaxCorner(region);
    // The anchor is a, with its Y clamped into the region's vertical range.
    const CoOrdinate anchor{a.X, std::clamp(a.Y, lo.Y, std::max(lo.Y, hi.Y))};
    result.ReDim(0, 0);
    // The empty box at a is set before any early return, so it is what remains when nothing is
    // printed.
    result(0) = {a.X, a.Y, a.X, a.Y, {}};
    if (prepared.empty()) return;  // no lines: nothing to print, an empty box
    auto placements = SearchPlacements(dest, prepared, region, lo.Y, hi.Y);
    // Equal X values make the axis vertical and avoid dividing by zero.
    Axis axis{a.X == b.X, 0, 0, a.X};
    if (!axis.vertical) {
        axis.m = (b.Y - a.Y) / (b.X - a.X);
        axis.c = a.Y - axis.m * a.X;
    }
    const Placement* chosen = Choose(dest, placements, axis, anchor);
    // chosen is null when no placement has a line; the result then stays the empty box.
    if (chosen) PrintPlacement(dest, *chosen, prepared, result);
}

}  // namespace gaugery
