#pragma once
// What the stand-in add-ons (test_addon.cpp, recording_addon.cpp) share:
// values in add-on memory, their log texts, member keys, errors and the log.
// Built as a small position-independent static library of its own, without
// the platform library, so that the add-ons stay what an outside add-on is:
// a library speaking only the C interface (platform/components/addon_abi.h).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/addon_abi.h"

#define SPC_EXPORT extern "C" __attribute__((visibility("default")))

// The interface's entry points, which every stand-in add-on defines;
// declared once so that the compiler holds each definition to these types
// (addon_exports.cpp checks them against the interface's).
SPC_EXPORT int32_t spc_addon_abi_version(void);
SPC_EXPORT spc_object* spc_addon_create(const char* class_id, int32_t class_id_length);
SPC_EXPORT void spc_addon_release(spc_object* object);
SPC_EXPORT int32_t spc_addon_get(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count, spc_value* result,
                                 spc_error* error);
SPC_EXPORT int32_t spc_addon_put(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count,
                                 const spc_value* value, spc_error* error);
SPC_EXPORT int32_t spc_addon_call(spc_object* object, const char* name, int32_t name_length,
                                  spc_value* args, int32_t arg_count, spc_value* result,
                                  spc_error* error);
SPC_EXPORT void spc_addon_free_value(spc_value* value);
SPC_EXPORT void spc_addon_free_error(spc_error* error);

namespace addon_fakes {

// --- Shapes ---------------------------------------------------------------------

// Bytes of one element of a scalar type; 0 for Empty and arrays.
std::size_t ElementSize(int32_t type);
// Elements in one dimension, 0 for an empty one.
int64_t Extent(const spc_bounds& bounds);
std::size_t ElementCount(const spc_array& array);
// The storage position (first index fastest) of the element addressed by
// `indices`; nothing when their number is not the rank or one is out of bounds.
std::optional<std::size_t> ElementOffset(const spc_array& array, const spc_value* indices,
                                         int32_t count);

// --- Add-on memory ----------------------------------------------------------------

spc_string NewString(std::string_view text);
std::string_view View(const spc_string& text);
void FreeString(spc_string& text);
// A copy in add-on memory, marked SPC_VALUE_FROM_ADDON where it holds any.
spc_value Clone(const spc_value& value);
// Frees a value of add-on memory and empties it; leaves host values alone.
void Free(spc_value& value);
// A copy, in add-on memory, of the element at storage position `offset`.
spc_value ElementAt(const spc_array& array, std::size_t offset);

// A value the add-on keeps.
class Owned {
  public:
    Owned() = default;
    explicit Owned(const spc_value& value) : value_(Clone(value)) {}
    Owned(const Owned& other) : value_(Clone(other.value_)) {}
    Owned& operator=(const Owned& other);
    ~Owned() { Free(value_); }
    const spc_value& Get() const { return value_; }

  private:
    spc_value value_{};
};

using Members = std::map<std::string, Owned>;  // by MemberKey

enum class Lookup { kFound, kMissing, kOutOfBounds };
// Reads member `name` at `indices` into `result` (add-on memory): the value
// kept under exactly that key, or else an element of a whole array kept
// under the bare name.
Lookup ReadMember(const Members& members, std::string_view name, const spc_value* indices,
                  int32_t count, spc_value* result);

// --- Numbers ------------------------------------------------------------------------

double ReadNumber(int32_t type, const void* element);
void WriteNumber(int32_t type, double number, void* element);
// The number a scalar holds; 0 for text, Empty and arrays.
double NumberOf(const spc_value& value);

// --- Log texts ----------------------------------------------------------------------

// "Integer", "String", ...; "Unknown" for a tag the interface lacks.
const char* TypeName(int32_t type);
// The scalar type spelt `name` (not Empty, not Array); Empty when none is.
int32_t TypeOfName(std::string_view name);

template <typename T>
std::string NumberText(T number) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

// The text in double quotes, bytes below 0x20, from 0x7F, '"' and '\' as \xhh.
std::string QuotedText(std::string_view text);
// One element of type `type`: a number in its own type, or quoted text.
std::string ElementText(int32_t type, const void* element);
// "Empty", or the type and the element text: "Single 1.5", "String \"A\"".
std::string ScalarText(const spc_value& value);
// The element type and the bounds: "Single(1 To 3, 0 To 1)".
std::string ShapeText(const spc_array& array);

// --- Members ------------------------------------------------------------------------

std::string Upper(std::string_view text);
// How a member is kept: upper-case name, blanks dropped, and the indices
// rounded to whole numbers, "POINTSTATSUCL(4,1)".
std::string MemberKey(std::string_view name, const spc_value* indices = nullptr, int32_t count = 0);

// --- Errors ---------------------------------------------------------------------------

// Fills `error` (in add-on memory) and returns SPC_FAILED.
int32_t Failed(spc_error* error, int32_t number, std::string_view source,
               std::string_view description = {});
void FreeError(spc_error& error);

// --- The log --------------------------------------------------------------------------

// Lines an add-on writes as it is used, read back by the tests through an
// export of the add-on; safe to use from any thread.
class CallLog {
  public:
    void Add(std::string line);
    void Clear();
    // Copies the lines joined by '\n' into `buffer` as far as they fit and
    // returns their whole length.
    int32_t CopyTo(char* buffer, int32_t capacity) const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace addon_fakes
