/*
 * Reads and writes comma-separated item files held whole in memory. ItemReader keeps the file's
 * bytes, a cursor and a line counter; each Read call takes one item, quoted or blank-trimmed, then
 * converts it and raises a numbered error on bad input or at the end of the data. ItemWriter
 * appends items to a buffer, with commas between the items of a line and CR LF after each line,
 * and SaveTo passes the buffer to ReplaceFileAtomically. ReadFileBytes loads a plain file up to a
 * size cap and turns system failures into errors 53 or 75.
 */
#include "platform/runtime/item_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace platform {
namespace {

constexpr char kQuote = '"';
// The format has no escape for a double quote inside a quoted text; a single
// quote keeps the look, and the file always reads back.
constexpr char kQuoteStandIn = '\'';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEndByte(char c) { return c == '\r' || c == '\n'; }
// A comma ends an unquoted item just as a line end does; blanks do not end it.
bool IsSeparatorByte(char c) { return c == ',' || c == '\r' || c == '\n'; }

// The first comma or line-end byte at or after `from`, or the end.
std::size_t FindSeparator(std::string_view bytes, std::size_t from) {
    while (from < bytes.size() && !IsSeparatorByte(bytes[from])) ++from;
    return from;
}

// The first line-end byte at or after `from`, or the end.
std::size_t FindLineEnd(std::string_view bytes, std::size_t from) {
    while (from < bytes.size() && !IsLineEndByte(bytes[from])) ++from;
    return from;
}

// Counts the line ends in a stretch of text: CR LF, LF and a lone CR.
Long CountLineEnds(std::string_view text) {
    Long count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Example: "a", CR, LF, "b", CR, "c", LF counts 3, with the CR LF pair counted once.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++count;
        }
    }
    return count;
}

// The value of a numeric item: #TRUE# -1, #FALSE# 0, empty 0, else a number
// written with '.' (error 13 otherwise).
Double NumberOfItem(std::string_view text) {
    if (text.empty()) return 0;
    // Case is ignored, so #true# also gives -1; other text starting with # goes on to ParseNumber.
    if (text.front() == '#') {
        if (EqualsIgnoreCase(text, "#FALSE#")) return 0;
        if (EqualsIgnoreCase(text, "#TRUE#")) return -1;
    }
    const std::optional<Double> value = ParseNumber(text);
    if (!value) RaiseError(error_number::kTypeMismatch);
    return *value;
}

[[noreturn]] void RaiseAccessError(std::string_view cp1252Path, std::string_view action,
                                   std::string_view reason) {
    // The result reads: Cannot read the file "path": reason. It is raised as error 75.
    std::string description = "Cannot ";
    description.append(action).append(" the file \"").append(cp1252Path).append("\"");
    if (!reason.empty()) description.append(": ").append(reason);
    RaiseError(error_number::kPathFileAccessError, {}, std::move(description));
}

}  // namespace

// --- ItemReader ---------------------------------------------------------

ItemReader::ItemReader(std::string bytes) : bytes_(std::move(bytes)) {}

ItemReader ItemReader::FromFile(std::string_view cp1252Path) {
    return ItemReader(ReadFileBytes(cp1252Path));
}

bool ItemReader::AtEnd() const { return pos_ >= bytes_.size(); }

// Counts lines from the cursor up to atMost, including a last line that has no line end; at the
// end of the data it gives 0. Example: "a", CR, LF, "b" gives 2.
Long ItemReader::LinesLeft(Long atMost) const {
    Long lines = 0;
    std::size_t at = pos_;
    while (lines < atMost && at < bytes_.size()) {
        at = FindLineEnd(bytes_, at);
        ++lines;
        if (at < bytes_.size()) {
            at += bytes_[at] == '\r' && at + 1 < bytes_.size() && bytes_[at + 1] == '\n' ? 2 : 1;
        }
    }
    return lines;
}

void ItemReader::BeginRead() {
    if (AtEnd()) RaiseError(error_number::kInputPastEndOfFile);
    // Records the line where the item starts, before quoted text that spans lines moves line_ on.
    lineOfLastRead_ = line_;
}

void ItemReader::SkipBlanks() {
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
}

bool ItemReader::AtLineEnd() const { return pos_ < bytes_.size() && IsLineEndByte(bytes_[pos_]); }

void ItemReader::PassLineEnd() {
    // The cursor must be on a CR or LF; CR LF passes as one line end.
    const bool carriageReturn = bytes_[pos_] == '\r';
    ++pos_;
    if (carriageReturn && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    ++line_;
}

// Passes everything up to and including the next comma or line end.
void ItemReader::PassSeparator() {
    pos_ = FindSeparator(bytes_, pos_);
    // At the end of the data nothing is passed, so the next read raises error 62.
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == ',') {
        ++pos_;
    } else {
        PassLineEnd();
    }
}

std::string_view ItemReader::TakeQuoted() {
    ++pos_;  // the opening quote
    // Quoted text runs to the next double quote, line ends included. Bytes between the closing
    // quote and the next separator are skipped, so "ab"xy, gives ab.
    std::size_t end = bytes_.find(kQuote, pos_);
    if (end == std::string::npos) end = bytes_.size();  // unclosed: the rest of the file
    // The view points into bytes_ and stays valid only while the reader holds those bytes.
    const std::string_view text = std::string_view(bytes_).substr(pos_, end - pos_);
    line_ += CountLineEnds(text);
    pos_ = end < bytes_.size() ? end + 1 : end;
    PassSeparator();
    return text;
}

std::string_view ItemReader::TakeUnquoted() {
    const std::size_t start = pos_;
    pos_ = FindSeparator(bytes_, pos_);
    std::size_t end = pos_;
    while (end > start && IsBlank(bytes_[end - 1])) --end;
    PassSeparator();
    return std::string_view(bytes_).substr(start, end - start);
}

std::string_view ItemReader::NextItem() {
    BeginRead();
    SkipBlanks();
    if (pos_ < bytes_.size() && bytes_[pos_] == kQuote) return TakeQuoted();
    return TakeUnquoted();
}

std::string ItemReader::ReadText() { return std::string(NextItem()); }

Double ItemReader::ReadNumber() { return NumberOfItem(NextItem()); }

Integer ItemReader::ReadInteger() { return CInt(ReadNumber()); }
Long ItemReader::ReadLong() { return CLng(ReadNumber()); }
Single ItemReader::ReadSingle() { return StoreSingle(ReadNumber()); }
Double ItemReader::ReadDouble() { return CheckFinite(ReadNumber()); }
Flag ItemReader::ReadFlag() { return NormaliseFlag(ReadInteger()); }
// Any nonzero value is true, so #TRUE#, -1 and 2 all read as true.
bool ItemReader::ReadBoolean() { return ReadNumber() != 0; }

Date ItemReader::ReadDate() {
    const std::string_view text = NextItem();
    // An empty item is serial 0. A date literal is tried first, then a plain serial number, and
    // anything else raises error 13.
    if (text.empty()) return 0;
    if (const std::optional<Date> date = ParseDateLiteral(text)) return *date;
    if (const std::optional<Double> serial = ParseNumber(text)) return *serial;
    RaiseError(error_number::kTypeMismatch);
}

std::string ItemReader::ReadLine() {
    BeginRead();
    const std::size_t start = pos_;
    // Takes the raw bytes up to the line end, without skipping blanks or stopping at commas; after
    // items on the same line it returns the rest of that line.
    pos_ = FindLineEnd(bytes_, pos_);
    std::string line = bytes_.substr(start, pos_ - start);
    if (AtLineEnd()) PassLineEnd();
    return line;
}

// --- ItemWriter ---------------------------------------------------------

void ItemWriter::BeginValue() {
    // Every item except the first on a line gets a comma before it.
    if (lineOpen_) bytes_ += ',';
    lineOpen_ = true;
}

void ItemWriter::WriteText(std::string_view text) {
    BeginValue();
    bytes_ += kQuote;
    // Example: say "hi" is written as "say 'hi'", so the reader never meets a quote inside an
    // item.
    for (const char c : text) bytes_ += c == kQuote ? kQuoteStandIn : c;
    bytes_ += kQuote;
}

void ItemWriter::WriteNumber(Integer value) { WriteNumber(static_cast<Long>(value)); }

void ItemWriter::WriteNumber(Long value) {
    BeginValue();
    bytes_ += WriteListNumber(value);
}

void ItemWriter::WriteNumber(Single value) {
    BeginValue();
    bytes_ += WriteListNumber(value);
}

void ItemWriter::WriteNumber(Double value) {
    BeginValue();
    bytes_ += WriteListNumber(value);
}

void ItemWriter::WriteFlag(Flag value) { WriteNumber(NormaliseFlag(value)); }

void ItemWriter::WriteBoolean(bool value) {
    BeginValue();
    bytes_ += value ? "#TRUE#" : "#FALSE#";
}

void ItemWriter::WriteDate(Date value) {
    const std::string literal = WriteDateLiteral(value);  // may raise: nothing written then
    BeginValue();
    bytes_ += literal;
}

void ItemWriter::EndLine() {
    bytes_ += "\r\n";
    lineOpen_ = false;
}

void ItemWriter::WriteLine(std::string_view text) {
    // An open item line is ended first so the raw text starts on a line of its own. lineOpen_
    // stays false, so the next item starts a new line without a comma.
    if (lineOpen_) EndLine();
    bytes_.append(text);
    bytes_ += "\r\n";
}

void ItemWriter::SaveTo(std::string_view cp1252Path) const {
    ReplaceFileAtomically(cp1252Path, bytes_);
}

// --- Whole files --------------------------------------------------------

namespace {

// Larger than any real chart file (32,000 points are about 50 MB) or
// dashboard: a bigger "file" is damage or a device, and would only exhaust
// the memory.
constexpr off_t kLargestFileRead = off_t{1} << 30;

// Closes the descriptor when it leaves scope, also when a RaiseError call throws; copying is
// deleted so the descriptor is closed only once.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor_; }

  private:
    int descriptor_;
};

// Reads exactly the file's size (a file that shrinks meanwhile gives what
// is there).
bool ReadWhole(int descriptor, std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        // Interrupted reads are retried, and a read of 0 bytes stops early, with the string cut to
        // the bytes that arrived.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    return true;
}

}  // namespace

std::string ReadFileBytes(std::string_view cp1252Path) {
    // An empty path counts as file not found, before any system call.
    if (cp1252Path.empty()) RaiseError(error_number::kFileNotFound);
    const std::filesystem::path path = ToFsPath(cp1252Path);
    // Non-blocking, so that a FIFO cannot hold the program in open().
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // A missing file, or a missing folder in the path, gives error 53; any other open failure
    // gives 75 with the system's reason.
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) RaiseError(error_number::kFileNotFound);
        RaiseAccessError(cp1252Path, "read", std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        RaiseAccessError(cp1252Path, "read", std::strerror(errno));
    }
    // Folders and other non-regular files such as FIFOs or devices are refused after the open.
    // Files over 1 << 30 bytes are refused before any memory is allocated.
    if (S_ISDIR(status.st_mode)) RaiseAccessError(cp1252Path, "read", "it is a folder");
    if (!S_ISREG(status.st_mode)) RaiseAccessError(cp1252Path, "read", "it is not a plain file");
    if (status.st_size > kLargestFileRead) {
        RaiseAccessError(cp1252Path, "read", "it is larger than 1 GB");
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    if (!ReadWhole(file.Get(), bytes)) RaiseAccessError(cp1252Path, "read", std::strerror(errno));
    return bytes;
}

void ReplaceFileAtomically(std::string_view cp1252Path, std::string_view bytes) {
    if (cp1252Path.empty()) RaiseAccessError(cp1252Path, "write", "no file name");
    const std::filesystem::path path = ToFsPath(cp1252Path);
    // A non-empty reason raises error 75, so RemoveLeftoverTemporaries runs only after a write
    // that returned no reason.
    const std::string reason = WriteFileReplacing(path, bytes);
    if (!reason.empty()) RaiseAccessError(cp1252Path, "write", reason);
    RemoveLeftoverTemporaries(path);
}

}  // namespace platform
