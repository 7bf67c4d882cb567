#include "platform/runtime/item_file.h"

#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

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

void ItemReader::BeginRead() {
    if (AtEnd()) RaiseError(error_number::kInputPastEndOfFile);
    lineOfLastRead_ = line_;
}

void ItemReader::SkipBlanks() {
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
}

bool ItemReader::AtLineEnd() const { return pos_ < bytes_.size() && IsLineEndByte(bytes_[pos_]); }

void ItemReader::PassLineEnd() {
    const bool carriageReturn = bytes_[pos_] == '\r';
    ++pos_;
    if (carriageReturn && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    ++line_;
}

// Passes everything up to and including the next comma or line end.
void ItemReader::PassSeparator() {
    pos_ = FindSeparator(bytes_, pos_);
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == ',') {
        ++pos_;
    } else {
        PassLineEnd();
    }
}

std::string_view ItemReader::TakeQuoted() {
    ++pos_;  // the opening quote
    std::size_t end = bytes_.find(kQuote, pos_);
    if (end == std::string::npos) end = bytes_.size();  // unclosed: the rest of the file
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
bool ItemReader::ReadBoolean() { return ReadNumber() != 0; }

Date ItemReader::ReadDate() {
    const std::string_view text = NextItem();
    if (text.empty()) return 0;
    if (const std::optional<Date> date = ParseDateLiteral(text)) return *date;
    if (const std::optional<Double> serial = ParseNumber(text)) return *serial;
    RaiseError(error_number::kTypeMismatch);
}

std::string ItemReader::ReadLine() {
    BeginRead();
    const std::size_t start = pos_;
    pos_ = FindLineEnd(bytes_, pos_);
    std::string line = bytes_.substr(start, pos_ - start);
    if (AtLineEnd()) PassLineEnd();
    return line;
}

// --- ItemWriter ---------------------------------------------------------

void ItemWriter::BeginValue() {
    if (lineOpen_) bytes_ += ',';
    lineOpen_ = true;
}

void ItemWriter::WriteText(std::string_view text) {
    BeginValue();
    bytes_ += kQuote;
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
    if (lineOpen_) EndLine();
    bytes_.append(text);
    bytes_ += "\r\n";
}

void ItemWriter::SaveTo(std::string_view cp1252Path) const {
    ReplaceFileAtomically(cp1252Path, bytes_);
}

// --- Whole files --------------------------------------------------------

std::string ReadFileBytes(std::string_view cp1252Path) {
    const std::filesystem::path path = ToFsPath(cp1252Path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || cp1252Path.empty()) {
        RaiseError(error_number::kFileNotFound);
    }
    if (error) RaiseAccessError(cp1252Path, "read", error.message());
    if (std::filesystem::is_directory(status))
        RaiseAccessError(cp1252Path, "read", "it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseAccessError(cp1252Path, "read", std::strerror(errno));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) RaiseAccessError(cp1252Path, "read", std::strerror(errno));
    return bytes;
}

void ReplaceFileAtomically(std::string_view cp1252Path, std::string_view bytes) {
    if (cp1252Path.empty()) RaiseAccessError(cp1252Path, "write", "no file name");
    QSaveFile file(QString::fromStdString(ToFsPath(cp1252Path).native()));
    if (!file.open(QIODevice::WriteOnly)) {
        RaiseAccessError(cp1252Path, "write", FromQString(file.errorString()));
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const std::string reason = FromQString(file.errorString());
        file.cancelWriting();
        RaiseAccessError(cp1252Path, "write", reason);
    }
    if (!file.commit()) RaiseAccessError(cp1252Path, "write", FromQString(file.errorString()));
}

}  // namespace platform
