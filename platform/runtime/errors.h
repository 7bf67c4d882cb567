#pragma once
// One exception type for the numbered errors the old runtime raised, and the
// numbers the project uses.
#include <exception>
#include <string>

#include "platform/runtime/types.h"

namespace platform {

namespace error_number {
inline constexpr Long kInvalidProcedureCall = 5;  // also: square root of a negative number
inline constexpr Long kOverflow = 6;
inline constexpr Long kOutOfMemory = 7;
inline constexpr Long kSubscriptOutOfRange = 9;
inline constexpr Long kDivisionByZero = 11;
inline constexpr Long kTypeMismatch = 13;
inline constexpr Long kBadFileNameOrNumber = 52;
inline constexpr Long kFileNotFound = 53;
inline constexpr Long kInputPastEndOfFile = 62;
inline constexpr Long kPermissionDenied = 70;
inline constexpr Long kInvalidUseOfNull = 94;
inline constexpr Long kPathFileAccessError = 75;
inline constexpr Long kPathNotFound = 76;
inline constexpr Long kInvalidPropertyValue = 380;
inline constexpr Long kInvalidPicture = 481;
inline constexpr Long kPrinterError = 482;
inline constexpr Long kCannotCreateObject = 429;
inline constexpr Long kMemberNotSupported = 438;
// Component errors are numbered above this base, as signed 32-bit values.
inline constexpr Long kObjectErrorBase = static_cast<Long>(0x80040000u);
}  // namespace error_number

// The description the old runtime gave a number, or "Application-defined or
// object-defined error" for numbers it did not know.
std::string StandardErrorDescription(Long number);

class RuntimeError : public std::exception {
public:
    RuntimeError(Long number, std::string source, std::string description);

    Long Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    Long number_;
    std::string source_;
    std::string description_;
};

// Raises a numbered error; an empty description takes the standard one.
[[noreturn]] void RaiseError(Long number, std::string source = {}, std::string description = {});

}  // namespace platform
