// The optional sections of a version 1.08 chart file: which the keyword line
// names, reading them in their fixed order, and the defaults of the others.
#include <array>
#include <vector>

#include "tallyscope/chartdata/chart_file_format.h"

namespace tallyscope {

namespace {

// Every section in reading order.
const std::vector<ChartSection>& AllSections() {
    // Built once, on the first call, by joining the six groups in the order listed. Sections
    // follow one another in the stream, so this order is the reading order, and moving a group
    // changes which bytes each reader takes.
    static const std::vector<ChartSection> sections = [] {
        std::vector<ChartSection> all;
        for (const auto group : {BasicSections(), LimitSections(), PointSections(),
                                 ExternalSections(), OptionSections(), LinkSections()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return sections;
}

}  // namespace

// This is a plain substring test. The table keywords carry a space on each side, so " symb " does
// not match inside " symbtran ".
bool NamesSection(std::string_view keywordLine, std::string_view keyword) {
    return keywordLine.find(keyword) != std::string_view::npos;
}

std::span<const ChartSection> ChartSections() { return AllSections(); }

// Present sections are read first and the absent handlers run only afterwards, so a default can
// build on values read by any present section, as NoColoursAndFonts needs. A file of any version
// other than 1.08 gets every default. The label definition has no absent handler, so the result
// tells the caller whether it was read.
bool ReadOptionalSections(ChartFileContext& x, std::string_view keywordLine) {
    const std::vector<ChartSection>& sections = AllSections();
    const bool mayHaveSections = x.version == SaveVersion::k108;
    std::vector<bool> present(sections.size(), false);
    bool labelDefinitionPresent = false;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        present[i] = mayHaveSections && NamesSection(keywordLine, sections[i].keyword);
        if (!present[i]) continue;
        sections[i].read(x);
        if (sections[i].keyword == kLabelDefinitionKeyword) labelDefinitionPresent = true;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!present[i] && sections[i].absent != nullptr) sections[i].absent(x);
    }
    return labelDefinitionPresent;
}

// This walk stops right after the section named lastKeyword. Of the absent sections, only that
// last one gets its default; earlier absent ones keep their prior values. A lastKeyword matching
// no section reads every present section.
void ReadOptionalSectionsThrough(ChartFileContext& x, std::string_view keywordLine,
                                 std::string_view lastKeyword) {
    const bool mayHaveSections = x.version == SaveVersion::k108;
    for (const ChartSection& section : AllSections()) {
        const bool last = section.keyword == lastKeyword;
        if (mayHaveSections && NamesSection(keywordLine, section.keyword)) {
            section.read(x);
        } else if (last && section.absent != nullptr) {
            section.absent(x);
        }
        if (last) return;
    }
}

}  // namespace tallyscope
