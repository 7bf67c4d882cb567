/*
 * Drives the dashboard-wide sections from one table. Each entry pairs a keyword with its reader,
 * its writer and, for an optional section, the test of whether it is written. BuildKeywordLine and
 * WriteSections share those tests, so the keyword line names exactly the sections the writer
 * emits. ReadSections reads, in table order, only the sections a file's keyword line names,
 * skipping each one's marker line first; a section the line does not name is not read, and its
 * fields keep the values of the reset. The keyword line also carries the keywords of the dial
 * record parts, and every piece holding them is written unconditionally.
 */
#include "dashboard/core/dashboard_sections.h"

#include <array>

#include "dashboard/core/dashboard_file.h"
#include "platform/runtime/errors.h"

namespace dashboard {
namespace {

using platform::ItemReader;
using platform::ItemWriter;

// --- One function pair per section ------------------------------------------

void WriteDialTextColour(ItemWriter& out, const DashboardDocument& d, std::string_view) {
    out.WriteNumber(d.lngDialTextColour);
    out.EndLine();
}
void ReadDialTextColour(ItemReader& in, DashboardDocument& d) {
    d.lngDialTextColour = in.ReadLong();
}

void WriteDialNamesFont(ItemWriter& out, const DashboardDocument& d, std::string_view) {
    WriteFontRecord(out, d.dialNamesFont);
}
void ReadDialNamesFont(ItemReader& in, DashboardDocument& d) {
    ReadFontRecord(in, d.dialNamesFont);
}

// A date the first versions wrote; nothing uses it any more.
void ReadDateAsked(ItemReader& in, DashboardDocument&) { in.ReadDate(); }

void WriteShowInCentre(ItemWriter& out, const DashboardDocument& d, std::string_view) {
    out.WriteNumber(d.ShowInCentre);
    out.EndLine();
}
void ReadShowInCentre(ItemReader& in, DashboardDocument& d) { d.ShowInCentre = in.ReadLong(); }

void WriteWebPageFileName(ItemWriter& out, const DashboardDocument& d, std::string_view) {
    out.WriteLine(TextForFile(d.strWebPageFileName));
}
void ReadWebPageFileName(ItemReader& in, DashboardDocument& d) {
    d.strWebPageFileName = in.ReadLine();
}

// The target comes from `hyperlinkTarget`, not from the document, so a save under a new name can
// write the rebased link. An absolute target keeps its form; a relative one is stored with
// backslashes.
void WriteHyperlink(ItemWriter& out, const DashboardDocument& d, std::string_view target) {
    out.WriteLine(d.centralHyperlink.blnAbsolute ? TextForFile(target) : PathForFile(target));
    out.WriteLine(TextForFile(d.centralHyperlink.strName));
    out.WriteFlag(d.centralHyperlink.blnAbsolute);
    out.EndLine();
}
void ReadHyperlink(ItemReader& in, DashboardDocument& d) {
    d.centralHyperlink.strTarget = in.ReadLine();
    d.centralHyperlink.strName = in.ReadLine();
    d.centralHyperlink.blnAbsolute = in.ReadFlag();
}

void WriteComparatorInWeb(ItemWriter& out, const DashboardDocument& d, std::string_view) {
    out.WriteFlag(d.blnComparatorInWeb);
    out.EndLine();
}
void ReadComparatorInWeb(ItemReader& in, DashboardDocument& d) {
    d.blnComparatorInWeb = in.ReadFlag();
}

// Groups the values into lines as the file holds them: the count, then a name line and a reference
// line per category, then the two limits and the category to show on one line. The reader takes
// the same values in the same order.
void WritePareto(ItemWriter& out, const DashboardDocument& d, std::string_view) {
    const ParetoSettings& p = d.Pareto;
    out.WriteNumber(p.intCategoryCount);
    out.EndLine();
    for (Integer i = 0; i < p.intCategoryCount; ++i) {
        out.WriteLine(TextForFile(p.strCategoryNames[static_cast<std::size_t>(i)]));
        out.WriteLine(TextForFile(p.strCategoryReferences[static_cast<std::size_t>(i)]));
    }
    out.WriteNumber(p.lngMakeType);
    out.EndLine();
    out.WriteFlag(p.blnManualLimits);
    out.EndLine();
    out.WriteNumber(p.sngManualLowerLimit);
    out.WriteNumber(p.sngManualUpperLimit);
    out.WriteNumber(p.intCategoryToShow);
    out.EndLine();
    out.WriteNumber(p.lngCategoryType);
    out.EndLine();
    out.WriteLine(TextForFile(p.strTypeCode));
    out.WriteFlag(p.blnBarsAreCharts);
    out.EndLine();
    out.WriteFlag(p.blnSumValues);
    out.EndLine();
}

// A category count beyond the 300 categories cannot be held (error 9); a
// negative one means none.
Integer ReadCategoryCount(ItemReader& in) {
    // Example: a count equal to kParetoCategorySlots is kept, one more raises error 9, and -4 is
    // stored as 0, so intCategoryCount is never negative after a read.
    const Integer count = in.ReadInteger();
    if (count > static_cast<Integer>(kParetoCategorySlots)) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange, {},
                             "The Pareto chart has more than 300 categories");
    }
    return count < 0 ? Integer{0} : count;
}

void ReadPareto(ItemReader& in, DashboardDocument& d) {
    ParetoSettings& p = d.Pareto;
    p.intCategoryCount = ReadCategoryCount(in);
    for (Integer i = 0; i < p.intCategoryCount; ++i) {
        p.strCategoryNames[static_cast<std::size_t>(i)] = in.ReadLine();
        p.strCategoryReferences[static_cast<std::size_t>(i)] = in.ReadLine();
    }
    p.lngMakeType = in.ReadLong();
    p.blnManualLimits = in.ReadFlag();
    p.sngManualLowerLimit = in.ReadSingle();
    p.sngManualUpperLimit = in.ReadSingle();
    p.intCategoryToShow = in.ReadInteger();
    p.lngCategoryType = in.ReadLong();
    p.strTypeCode = in.ReadLine();
    p.blnBarsAreCharts = in.ReadFlag();
    p.blnSumValues = in.ReadFlag();
}

void WriteAutoFit(ItemWriter& out, const DashboardDocument& d, std::string_view) {
    out.WriteFlag(d.blnDialNamesAutoFit);
    out.WriteFlag(d.blnIgnoreLineBreaks);
    out.EndLine();
}
void ReadAutoFit(ItemReader& in, DashboardDocument& d) {
    d.blnDialNamesAutoFit = in.ReadFlag();
    d.blnIgnoreLineBreaks = in.ReadFlag();
}

bool HasWebPageFileName(const DashboardDocument& d) { return !d.strWebPageFileName.empty(); }
bool HasHyperlink(const DashboardDocument& d) { return !d.centralHyperlink.strTarget.empty(); }

// --- The table ---------------------------------------------------------------

struct SectionFormat {
    std::string_view keyword;
    void (*read)(ItemReader&, DashboardDocument&);
    // Null for a section that is only read.
    void (*write)(ItemWriter&, const DashboardDocument&, std::string_view hyperlinkTarget);
    // Null for a section written always.
    bool (*isWritten)(const DashboardDocument&);
};

// Table order is both the write order and the read order, so an entry's place here fixes where its
// section stands in every file. The date entry has no writer, so that section is only ever read
// from files whose keyword line names it.
constexpr std::array<SectionFormat, 9> kSections = {{
    {"dialtextcolour", ReadDialTextColour, WriteDialTextColour, nullptr},
    {"dialnamesfont", ReadDialNamesFont, WriteDialNamesFont, nullptr},
    {"uaskvfilesdateasked", ReadDateAsked, nullptr, nullptr},
    {"showincentre", ReadShowInCentre, WriteShowInCentre, nullptr},
    {"webpagefilename", ReadWebPageFileName, WriteWebPageFileName, HasWebPageFileName},
    {"hyperlinkcentral", ReadHyperlink, WriteHyperlink, HasHyperlink},
    {"comparatorinweb", ReadComparatorInWeb, WriteComparatorInWeb, nullptr},
    {"pareto", ReadPareto, WritePareto, nullptr},
    {"centralautofitfordialnames", ReadAutoFit, WriteAutoFit, nullptr},
}};

// The keyword line, piece by piece as the first writer built it, so that
// some keywords stand two blanks apart.
struct KeywordPiece {
    std::string_view text;
    bool (*isWritten)(const DashboardDocument&);  // null: always
};

// Pieces are joined without separators, so where one piece ends with a blank and the next begins
// with one, two blanks result. Has still finds each keyword because it looks for " keyword "
// anywhere in the line. Each optional piece uses the same test as its section in kSections.
constexpr std::array<KeywordPiece, 11> kKeywordPieces = {{
    {" leftrightgoodbad dialtextcolour numberofsymbols ", nullptr},
    {"ucllcltobechecked nameposition dialnamesfont gtypeinfo ", nullptr},
    {"targets ucllclvtextandmanual ", nullptr},
    {"labelforvalue showincentre ", nullptr},
    {" webpagefilename ", HasWebPageFileName},
    {" forcenonsigsignificance ", nullptr},
    {" hyperlinkcentral ", HasHyperlink},
    {" comparatorinweb ", nullptr},
    {" pareto ", nullptr},
    {" forcereverse ", nullptr},
    {" centralautofitfordialnames ", nullptr},
}};

}  // namespace

std::string BuildKeywordLine(const DashboardDocument& document) {
    std::string line;
    for (const KeywordPiece& piece : kKeywordPieces) {
        if (piece.isWritten == nullptr || piece.isWritten(document)) line.append(piece.text);
    }
    return line;
}

void WriteSections(ItemWriter& writer, const DashboardDocument& document,
                   std::string_view hyperlinkTarget) {
    for (const SectionFormat& section : kSections) {
        // A read-only section is skipped before its marker, so no marker line is ever written for
        // it.
        if (section.write == nullptr) continue;
        if (section.isWritten != nullptr && !section.isWritten(document)) continue;
        writer.WriteLine(Marker(section.keyword));
        section.write(writer, document, hyperlinkTarget);
    }
}

void ReadSections(ItemReader& reader, DashboardDocument& document, const KeywordLine& keywords) {
    for (const SectionFormat& section : kSections) {
        // The marker line is read and dropped without being checked, so the sections must stand in
        // the file in table order.
        if (!keywords.Has(section.keyword)) continue;
        reader.ReadLine();  // the marker
        section.read(reader, document);
    }
}

}  // namespace dashboard
