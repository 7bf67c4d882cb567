/*
 * Maps the runtime's error numbers to their standard English descriptions and throws RuntimeError
 * with a number, a source and a description. RaiseError fills an empty description from that table
 * before it throws.
 */
#include "platform/runtime/errors.h"

#include <utility>

namespace platform {

std::string StandardErrorDescription(Long number) {
    using namespace error_number;
    // Any number not listed, including the component errors above kObjectErrorBase, gets the
    // generic application-defined text, so the result is never empty.
    switch (number) {
        case kInvalidProcedureCall: return "Invalid procedure call or argument";
        case kOverflow: return "Overflow";
        case kOutOfMemory: return "Out of memory";
        case kSubscriptOutOfRange: return "Subscript out of range";
        case kDivisionByZero: return "Division by zero";
        case kTypeMismatch: return "Type mismatch";
        case kBadFileNameOrNumber: return "Bad file name or number";
        case kFileNotFound: return "File not found";
        case kInputPastEndOfFile: return "Input past end of file";
        case kPermissionDenied: return "Permission denied";
        case kInvalidUseOfNull: return "Invalid use of Null";
        case kPathFileAccessError: return "Path/File access error";
        case kPathNotFound: return "Path not found";
        case kInvalidPropertyValue: return "Invalid property value";
        case kInvalidPicture: return "Invalid picture";
        case kPrinterError: return "Printer error";
        case kCannotCreateObject: return "ActiveX component can't create object";
        case kMemberNotSupported: return "Object doesn't support this property or method";
        default: return "Application-defined or object-defined error";
    }
}

RuntimeError::RuntimeError(Long number, std::string source, std::string description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {}

void RaiseError(Long number, std::string source, std::string description) {
    // The table never returns an empty text, so every error raised here carries a description, and
    // what() returns that description.
    if (description.empty()) description = StandardErrorDescription(number);
    throw RuntimeError(number, std::move(source), std::move(description));
}

}  // namespace platform
