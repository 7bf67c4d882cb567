#pragma once
// Sequential reading and writing of the program's text files in items and
// lines, as the old runtime's list input and output did. Used for the chart
// files (read only) and the dashboard files (read and written).
//
// An item: blanks and tabs before it are skipped; a double quote starts a
// quoted item that runs to the next double quote (commas, blanks and line ends
// inside belong to it), after which everything up to and including the next
// comma or line end is passed; otherwise the item runs to the next comma or
// line end, trailing blanks and tabs dropped. A comma and a line end separate
// items alike. Line ends are CR LF, LF or a lone CR.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/dates.h"
#include "platform/runtime/types.h"

namespace platform {

class ItemReader {
  public:
    // Over the bytes of a whole file.
    explicit ItemReader(std::string bytes);
    // Reads the file first (see ReadFileBytes: error 53 or 75).
    static ItemReader FromFile(std::string_view cp1252Path);

    // Every read raises error 62 when nothing remains. Numeric reads take the
    // period as the decimal sign whatever the locale, #TRUE# as -1 and #FALSE#
    // as 0, an empty item as 0, and raise error 13 for any other item that is
    // not a number; whole numbers are rounded half to even (error 6 when out
    // of range).
    std::string ReadText();
    Integer ReadInteger();
    Long ReadLong();
    Single ReadSingle();  // error 6 when too large for a Single
    Double ReadDouble();
    // An Integer item stored as a flag: -1 when not 0.
    Flag ReadFlag();
    // #TRUE# or #FALSE# (a number counts as true when not 0; empty is false).
    bool ReadBoolean();
    // A date literal (#2004-03-15 14:30:00#), or a number taken as the serial.
    Date ReadDate();
    // The rest of the current line unchanged, quotes kept; the line end is
    // consumed.
    std::string ReadLine();

    // True when nothing at all remains. A final line end that no read has
    // consumed still counts as an empty last line.
    bool AtEnd() const;
    // How many lines ReadLine could still read, counted no further than
    // `atMost`: a count read from a damaged file is judged before anything
    // is kept for it.
    Long LinesLeft(Long atMost) const;
    // The line (from 1) on which the last read began; 1 before any read.
    Long LineNumber() const { return lineOfLastRead_; }

  private:
    // The next item, as a view into the file's bytes (valid while the reader
    // lives).
    std::string_view NextItem();
    void BeginRead();
    Double ReadNumber();
    void SkipBlanks();
    bool AtLineEnd() const;
    void PassLineEnd();
    void PassSeparator();
    std::string_view TakeQuoted();
    std::string_view TakeUnquoted();

    std::string bytes_;
    std::size_t pos_ = 0;
    Long line_ = 1;
    Long lineOfLastRead_ = 1;
};

class ItemWriter {
  public:
    // Values on one list line, separated by commas.
    // A text in double quotes. The format cannot hold a double quote inside
    // one, so each is written as a single quote (').
    void WriteText(std::string_view text);
    void WriteNumber(Integer value);
    void WriteNumber(Long value);
    void WriteNumber(Single value);
    void WriteNumber(Double value);
    void WriteFlag(Flag value);     // -1 when not 0, else 0
    void WriteBoolean(bool value);  // #TRUE# or #FALSE#
    void WriteDate(Date value);     // a date literal, see WriteDateLiteral
    // Ends the current list line with CR LF.
    void EndLine();
    // A text line unchanged plus CR LF; ends an unfinished list line first.
    void WriteLine(std::string_view text);

    const std::string& Bytes() const { return bytes_; }
    // Replaces the file atomically (see ReplaceFileAtomically).
    void SaveTo(std::string_view cp1252Path) const;

  private:
    void BeginValue();

    std::string bytes_;
    bool lineOpen_ = false;
};

// A whole file's bytes. Error 53 when it does not exist, error 75 when it
// cannot be read (a folder, no permission) or is not a plain file of at most
// 1 GB (a FIFO, a device such as /dev/zero): nothing blocks or fills memory.
std::string ReadFileBytes(std::string_view cp1252Path);
// Either the file afterwards holds exactly these bytes or the old file (if
// any) is untouched, through a marked temporary (see atomic_file.h). Failures
// raise error 75 naming the file.
void ReplaceFileAtomically(std::string_view cp1252Path, std::string_view bytes);

}  // namespace platform
