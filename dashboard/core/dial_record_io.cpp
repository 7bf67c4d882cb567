/*
 * Reads and writes one dial's record by walking the parts of kDialLines in order. Within each part
 * it visits every field of the table and handles only the fields that belong to that part.
 * DialFieldWriter and DialFieldReader turn each field's codec tag into the matching ItemWriter or
 * ItemReader call, with the overload chosen by the tag and the field type. The writer puts
 * consecutive list values of a part on one line and gives each whole-line text a line of its own.
 * The reader skips parts whose keyword the keyword line lacks, and derives the shown texts when
 * their part is absent.
 */
#include "dashboard/core/dial_record_io.h"

#include <string>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"

namespace dashboard {
namespace {

using platform::ItemReader;
using platform::ItemWriter;
namespace codec = dial_codec;

// The value that stands after the chart-values flag; the reader drops it.
constexpr Integer kReservedValue = 0;

// open_ is true while list values stand on an unfinished line. EndList ends that line exactly
// once, and Line calls it before any whole-line text, so a text never shares a line with list
// values.
class DialFieldWriter {
  public:
    explicit DialFieldWriter(ItemWriter& out) : out_(out) {}

    void operator()(codec::NotStored, const auto&) {}
    void operator()(codec::TextLine, const std::string& text) { Line(TextForFile(text)); }
    void operator()(codec::Quoted, const std::string& text) {
        out_.WriteText(TextForFile(text));
        open_ = true;
    }
    void operator()(codec::QuotedName, const std::string& text) {
        out_.WriteText(NameForFile(text));
        open_ = true;
    }
    template <typename T>
    void operator()(codec::Number, T value) {
        out_.WriteNumber(value);
        open_ = true;
    }
    void operator()(codec::FlagItem, Flag value) {
        out_.WriteFlag(value);
        open_ = true;
    }
    void operator()(codec::BooleanItem, Flag value) {
        out_.WriteBoolean(platform::IsTrue(value));
        open_ = true;
    }
    void operator()(codec::FirstSymbols, const SymbolCodes& symbols) {
        for (std::size_t k = 0; k < kSymbolsOnFirstLine; ++k) out_.WriteNumber(symbols[k]);
        open_ = true;
    }
    void operator()(codec::Targets, const TargetList& targets);

    // The further symbol codes, one per line.
    void FurtherSymbols(const DialRecord& dial) {
        // Ends the count's line first. Codes from index 8 up to the count then follow one per
        // line: a count of 10 writes entries 8 and 9, and a count of 8 or less writes none.
        EndList();
        for (Integer k = kSymbolsOnFirstLine; k < dial.intNumberOfSymbols; ++k) {
            (*this)(codec::Number{}, dial.intIndicatorSymbols[static_cast<std::size_t>(k)]);
            EndList();
        }
    }
    void Line(std::string_view text) {
        EndList();
        out_.WriteLine(text);
    }
    void EndList() {
        if (open_) out_.EndLine();
        open_ = false;
    }

  private:
    ItemWriter& out_;
    bool open_ = false;
};

// Only non-empty entries are written, each on its own line after the count, and an undimensioned
// list writes a count of 0. Example: the entries "" and "5\tred\tgoal" write the count 1 and then
// one line.
void DialFieldWriter::operator()(codec::Targets, const TargetList& targets) {
    std::vector<std::string> entries;
    if (targets.IsDimensioned()) {
        for (Long i = targets.LBound(); i <= targets.UBound(); ++i) {
            if (!targets(i).empty()) entries.push_back(TextForFile(targets(i)));
        }
    }
    out_.WriteNumber(static_cast<Long>(entries.size()));
    open_ = true;
    for (const std::string& entry : entries) Line(entry);
}

class DialFieldReader {
  public:
    explicit DialFieldReader(ItemReader& in) : in_(in) {}

    void operator()(codec::NotStored, auto&) {}
    void operator()(codec::TextLine, std::string& text) { text = in_.ReadLine(); }
    void operator()(codec::Quoted, std::string& text) { text = in_.ReadText(); }
    void operator()(codec::QuotedName, std::string& text) { text = in_.ReadText(); }
    void operator()(codec::Number, Integer& value) { value = in_.ReadInteger(); }
    void operator()(codec::Number, Long& value) { value = in_.ReadLong(); }
    void operator()(codec::Number, Single& value) { value = in_.ReadSingle(); }
    void operator()(codec::FlagItem, Flag& value) { value = in_.ReadFlag(); }
    void operator()(codec::BooleanItem, Flag& value) {
        value = platform::ToFlag(in_.ReadBoolean());
    }
    void operator()(codec::FirstSymbols, SymbolCodes& symbols) {
        for (std::size_t k = 0; k < kSymbolsOnFirstLine; ++k) symbols[k] = in_.ReadInteger();
    }
    void operator()(codec::Targets, TargetList& targets);

    // The symbol count read, then the further symbol codes it announces. A
    // count beyond the dial's twelve entries cannot be held, and a negative
    // one is damage (error 9 both).
    void FurtherSymbols(DialRecord& dial) {
        // The count has already been read as a field of the symbol-count part, so these checks run
        // on that value; a count of 12 then reads entries 8 to 11.
        if (dial.intNumberOfSymbols > static_cast<Integer>(kDialSymbolSlots)) {
            platform::RaiseError(platform::error_number::kSubscriptOutOfRange, {},
                                 "A dial has more than 12 symbols");
        }
        if (dial.intNumberOfSymbols < 0) {
            platform::RaiseError(platform::error_number::kSubscriptOutOfRange, {},
                                 "A dial has a negative number of symbols");
        }
        for (Integer k = kSymbolsOnFirstLine; k < dial.intNumberOfSymbols; ++k) {
            dial.intIndicatorSymbols[static_cast<std::size_t>(k)] = in_.ReadInteger();
        }
    }

  private:
    ItemReader& in_;
};

// A count of 0 (or less) leaves the one empty entry of a fresh dial. A count
// beyond the lines the file still holds is damage, refused before anything
// is kept for it; the lines are gathered before the array is made.
void DialFieldReader::operator()(codec::Targets, TargetList& targets) {
    const Long count = in_.ReadLong();
    if (count > 0 && in_.LinesLeft(count) < count) {
        platform::RaiseError(platform::error_number::kInputPastEndOfFile);
    }
    std::vector<std::string> entries;
    for (Long i = 0; i < count; ++i) entries.push_back(in_.ReadLine());
    if (entries.empty()) {
        targets = OneEmptyTarget();
        return;
    }
    // Every entry read is kept, empty or not, at indices 1 to n.
    targets = TargetList(1, static_cast<Long>(entries.size()));
    for (Long i = 1; i <= targets.UBound(); ++i) targets(i) = std::move(entries[i - 1]);
}

// The pattern of the shown texts: "0", or "0." and one zero per decimal.
std::string DecimalsPattern(Integer decimals) {
    // Example: 2 gives "0.00", while 0 or a negative count gives "0".
    if (decimals <= 0) return "0";
    return "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

// What a file without the shown texts gets: the numbers in the dial's
// decimals, with the user's decimal sign.
void MakeShownTexts(DialRecord& dial) {
    const std::string pattern = DecimalsPattern(dial.intDecimalPlaces);
    dial.strUCLText = platform::Format(dial.sngUCL, pattern);
    dial.strLCLText = platform::Format(dial.sngLCL, pattern);
    dial.strVText = platform::Format(dial.sngValueIndicator, pattern);
    dial.blnManualLimits = platform::kFalse;
}

}  // namespace

// `fileName` is written in place of the record's strFileName, so the caller supplies the name as
// it is to be stored. Every part is written whatever its keyword, since the writer's keyword line
// names all of them.
void WriteDialRecord(ItemWriter& writer, const DialRecord& dial, std::string_view fileName) {
    DialFieldWriter out(writer);
    for (const DialRecordPart& part : kDialLines) {
        if (part.marker) out.Line(Marker(part.keyword));
        if (part.line == DialLine::kFileName) {
            out.Line(fileName);
            continue;
        }
        // Each part visits the whole table but writes only its own fields, in table order. The
        // values part, for example, puts UCL, LCL, the value indicator and the reversed flag on
        // one line.
        ForEachDialField(dial,
                         [&](std::string_view, DialLine line, auto fieldCodec, const auto& field) {
                             if (line != part.line) return;
                             out(fieldCodec, field);
                             // The name-position part ends the line after each field, giving one
                             // value per line.
                             if (part.linePerField) out.EndList();
                         });
        if (part.line == DialLine::kValuesSet) out(codec::Number{}, kReservedValue);
        if (part.line == DialLine::kSymbolCount) out.FurtherSymbols(dial);
        out.EndList();
    }
    out.Line(kEndOfDial);
}

// Reading starts after the file-name line. MakeShownTexts, used when the shown-values part is
// missing, needs the numbers and the decimals; the earlier values and texts parts have already
// read them, so the part order matters here.
void ReadDialRecord(ItemReader& reader, DialRecord& dial, const KeywordLine& keywords,
                    bool endMarked) {
    DialFieldReader in(reader);
    for (const DialRecordPart& part : kDialLines) {
        if (part.line == DialLine::kFileName) continue;  // read before the dial was made
        if (!part.keyword.empty() && !keywords.Has(part.keyword)) {
            if (part.line == DialLine::kShownValues) MakeShownTexts(dial);
            continue;
        }
        if (part.marker) reader.ReadLine();
        ForEachDialField(dial, [&](std::string_view, DialLine line, auto fieldCodec, auto& field) {
            if (line == part.line) in(fieldCodec, field);
        });
        if (part.line == DialLine::kValuesSet) reader.ReadText();
        if (part.line == DialLine::kSymbolCount) in.FurtherSymbols(dial);
    }
    // Only a file with the current header marks the end of each dial. In that case, every line up
    // to the first one that equals the end marker in upper case is skipped, including any lines
    // the parts above did not read.
    if (!endMarked) return;
    while (platform::UCase(reader.ReadLine()) != kEndOfDial) {
    }
}

}  // namespace dashboard
