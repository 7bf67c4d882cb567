#pragma once
// The chart file as the reader sees it: the save versions and their headers,
// the state a read carries from item to item, and the pieces of the reader
// (fixed part, optional sections, label derivation) that chart_file_reader.cpp
// drives. Nothing here is published outside the chart data store.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/item_file.h"
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

enum class SaveVersion { k103, k105, k106t, k107, k108 };

struct SaveHeader {
    SaveVersion version;
    std::string_view text;  // the file's first item, compared exactly
};

inline constexpr std::array<SaveHeader, 5> kSaveHeaders{{
    {SaveVersion::k103, "Kelvane program, save version 1.03"},
    {SaveVersion::k105, "Kelvane program, save version 1.05"},
    {SaveVersion::k106t, "Kelvane program, save version 1.06t"},
    {SaveVersion::k107, "Kelvane program, save version 1.07"},
    {SaveVersion::k108, "Kelvane program, save version 1.08"},
}};

// The version whose header is exactly this text (case and blanks included).
std::optional<SaveVersion> FindSaveVersion(std::string_view firstItem);

inline bool IsAtLeast(SaveVersion version, SaveVersion oldest) { return version >= oldest; }

// Colours of the standard 16-colour palette that defaults use, red in the
// low byte: 5 is red 128, green 0, blue 128; 7 is red, green and blue 192.
inline constexpr Long kPaletteColour5 = 0x800080;
inline constexpr Long kPaletteColour7 = 0xC0C0C0;

// A reference line as files before the newer reference lines kept it.
struct OldReferenceLine {
    Single value = 0;
    Integer on = 0;
    Integer graph = 0;
    Long colour = 0;
    std::string text;
};

// Data of older sections that the working chart does not keep as such; the
// reader holds it only while it reads, for the defaults of newer sections.
struct OldStyleData {
    std::array<OldReferenceLine, 4> referenceLines;  // lines 1 To 4 at 0 To 3
    bool capabilityPresent = false;
    Single capabilityUpper = 0;
    Single capabilityLower = 0;
    Flag realSd = kFalse;
    Integer autoScale = 0;  // the fixed part's automatic-scale flag

    OldReferenceLine& Line(int r) { return referenceLines.at(static_cast<std::size_t>(r - 1)); }
};

// Bits of the load state a read hands back to its caller.
namespace load_state {
inline constexpr Integer kStatsCalcChanged = 1;
inline constexpr Integer kDataPointChanged = 2;
inline constexpr Integer kNotAtEnd = 4;
}  // namespace load_state

// One read in progress.
struct ChartFileContext {
    ChartFileContext(platform::ItemReader& reader, WorkingChart& working, SaveVersion saveVersion)
        : in(reader), chart(working), version(saveVersion) {}

    platform::ItemReader& in;
    WorkingChart& chart;
    SaveVersion version;
    OldStyleData old;
    // The last observation the fixed part holds; the section " 11-20ss " holds
    // the ones after it. 0 for chart types other than the subgroup chart.
    Long lastFixedValue = 0;
    Integer loadState = 0;
};

// The fixed part: chart kind and sizes (with the checks of the counts before
// any array is sized for them), point data, labels and titles, splits.
void ReadFixedPart(ChartFileContext& context);

// Refuses counts the arrays cannot hold (error 9): TNVal below -1; more than
// 32000 observations; for a subgroup chart NSam below 0, fewer than one value
// per subgroup or more subgroups than 32000 / values per subgroup.
void CheckPointCounts(const WorkingChart& chart);
// Refuses Pareto categories the arrays cannot hold (error 9): more than 18,
// fewer than 0, or more points than min(500, 4500 / categories).
void CheckParetoCounts(const WorkingChart& chart);

// One optional section: its keyword (with one blank on each side, as the
// keyword line names it), how it is read when present and what an absent one
// gets. `absent` is null for sections without a default.
struct ChartSection {
    std::string_view keyword;
    void (*read)(ChartFileContext&);
    void (*absent)(ChartFileContext&);
};

// The sections in reading order, in groups as the files that read them.
std::span<const ChartSection> BasicSections();     // " xv " to " cusum "
std::span<const ChartSection> LimitSections();     // " service " to " omissions "
std::span<const ChartSection> PointSections();     // " dates " to " newxv "
std::span<const ChartSection> ExternalSections();  // " database " to " strDLLInfoString "
std::span<const ChartSection> OptionSections();    // " strpucoldescription " to " newreflines "
std::span<const ChartSection> LinkSections();      // " defaultpicturefromaddon " to " drilldown1 "

// Every section, in reading order.
std::span<const ChartSection> ChartSections();
inline constexpr std::size_t kChartSectionCount = 67;
// The keyword of the label definition, whose default comes after the label
// kind has been derived.
inline constexpr std::string_view kLabelDefinitionKeyword = " haxl ";

// Whether the keyword line names the section (a case-sensitive search for the
// keyword with its blanks).
bool NamesSection(std::string_view keywordLine, std::string_view keyword);

// Reads the sections the keyword line names, in reading order, then gives
// every absent one (all of them for files before version 1.08) its default in
// the same order, all but the label definition's. True when the label
// definition was present.
bool ReadOptionalSections(ChartFileContext& context, std::string_view keywordLine);
// Reads the present sections in reading order up to and including the one
// with `lastKeyword`, which gets its default when absent; the sections after
// it and the other defaults are left out.
void ReadOptionalSectionsThrough(ChartFileContext& context, std::string_view keywordLine,
                                 std::string_view lastKeyword);
// The section holding the external-data settings.
inline constexpr std::string_view kExternalDataKeyword = " database ";

// Versions 1.03 to 1.06t: the label kind from the first labels, unless the
// file gives numbered labels.
void DeriveLabelKind(WorkingChart& chart);
// The default label definition of a file without one, from the first labels
// and the label kind. A day-month-year label without two blanks raises error 5.
void DeriveLabelDefinition(WorkingChart& chart);

// The fields of one font, as a section reads them: the name as a text item,
// then a row of the size and the bold, italic, underline and strikethrough
// flags.
struct FontFields {
    std::string& name;
    Single& size;
    Integer& bold;
    Integer& italic;
    Integer& under;
    Integer& strike;
};
void ReadFont(ChartFileContext& context, const FontFields& font);

// Reads the marker line that begins most later sections.
inline void SkipMarkerLine(ChartFileContext& context) { context.in.ReadLine(); }

}  // namespace tallyscope
