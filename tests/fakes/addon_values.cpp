// The shared part of the stand-in add-ons described in addon_values.h.
#include "tests/fakes/addon_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace addon_fakes {

// --- Shapes ---------------------------------------------------------------------

std::size_t ElementSize(int32_t type) {
    // Returns the byte size of one array element of the type. Integer and Boolean share 16 bits,
    // and Double and Date share a double. Any other type gives 0, which TypeOfName uses to tell
    // scalar type names apart.
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return sizeof(int16_t);
        case SPC_TYPE_LONG:
            return sizeof(int32_t);
        case SPC_TYPE_SINGLE:
            return sizeof(float);
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            return sizeof(double);
        case SPC_TYPE_STRING:
            return sizeof(spc_string);
        case SPC_TYPE_VARIANT:
            return sizeof(spc_value);
        default:
            return 0;
    }
}

int64_t Extent(const spc_bounds& bounds) {
    // Counts the indices from lower to upper inclusive, in 64 bits so upper - lower + 1 cannot
    // overflow int32. A reversed range gives 0; 1 To 3 gives 3.
    return std::max<int64_t>(int64_t{bounds.upper} - bounds.lower + 1, 0);
}

std::size_t ElementCount(const spc_array& array) {
    // Only the first two bounds are used, and any rank other than 2 counts as one dimension.
    // Bounds (0 To 2, 1 To 4) give 3 * 4 = 12.
    const int64_t count = Extent(array.bounds[0]) * (array.rank == 2 ? Extent(array.bounds[1]) : 1);
    return static_cast<std::size_t>(count);
}

std::optional<std::size_t> ElementOffset(const spc_array& array, const spc_value* indices,
                                         int32_t count) {
    // The number of indices must equal the rank. Indices are rounded to the nearest integer, and
    // the first index varies fastest. In (0 To 2, 1 To 4), indices (2, 3) give 2 + (3 - 1) * 3 =
    // 8, and any index outside its bounds gives nullopt.
    if (count != array.rank) return std::nullopt;
    int64_t offset = 0;
    int64_t stride = 1;
    for (int d = 0; d < array.rank; ++d) {
        const int64_t position = std::llround(NumberOf(indices[d])) - array.bounds[d].lower;
        if (position < 0 || position >= Extent(array.bounds[d])) return std::nullopt;
        offset += position * stride;
        stride *= Extent(array.bounds[d]);
    }
    return static_cast<std::size_t>(offset);
}

// --- Add-on memory ----------------------------------------------------------------

spc_string NewString(std::string_view text) {
    // Allocates exactly the text length with no terminator, so the data can only be read with the
    // stored length. An empty text still gets a zero-length array, which FreeString then deletes.
    char* copy = new char[text.size()];
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    return {copy, static_cast<int32_t>(text.size())};
}

std::string_view View(const spc_string& text) {
    // A zero or negative length gives an empty view without touching data.
    return text.length > 0 ? std::string_view(text.data, static_cast<std::size_t>(text.length))
                           : std::string_view();
}

void FreeString(spc_string& text) {
    // Resetting after the delete leaves a null pointer and zero length, so freeing again deletes
    // nothing.
    delete[] text.data;
    text = {};
}

namespace {

// Makes a deep copy of the element block. Variant elements are cloned one by one and String
// elements get new text, while every other type is copied as count * ElementSize raw bytes.
void* CloneElements(const spc_array& array) {
    const std::size_t count = ElementCount(array);
    if (array.element_type == SPC_TYPE_VARIANT) {
        auto* items = new spc_value[count];
        const auto* source = static_cast<const spc_value*>(array.data);
        for (std::size_t k = 0; k < count; ++k) items[k] = Clone(source[k]);
        return items;
    }
    if (array.element_type == SPC_TYPE_STRING) {
        auto* items = new spc_string[count];
        const auto* source = static_cast<const spc_string*>(array.data);
        for (std::size_t k = 0; k < count; ++k) items[k] = NewString(View(source[k]));
        return items;
    }
    const std::size_t size = count * ElementSize(array.element_type);
    auto* bytes = new unsigned char[size];
    if (size > 0) std::memcpy(bytes, array.data, size);
    return bytes;
}

// Mirrors CloneElements: the element type decides which array form was allocated, and so which
// delete[] matches it.
void FreeElements(spc_array& array) {
    if (array.element_type == SPC_TYPE_VARIANT) {
        auto* items = static_cast<spc_value*>(array.data);
        for (std::size_t k = 0; k < ElementCount(array); ++k) Free(items[k]);
        delete[] items;
    } else if (array.element_type == SPC_TYPE_STRING) {
        auto* items = static_cast<spc_string*>(array.data);
        for (std::size_t k = 0; k < ElementCount(array); ++k) FreeString(items[k]);
        delete[] items;
    } else {
        delete[] static_cast<unsigned char*>(array.data);
    }
}

}  // namespace

spc_value Clone(const spc_value& value) {
    // Copies the value as it is, then gives a String its own text and an array its own elements,
    // and flags only those two as SPC_VALUE_FROM_ADDON. Any other type comes back with no flags.
    spc_value out = value;
    out.flags = 0;
    if (value.type == SPC_TYPE_STRING) {
        out.u.string_value = NewString(View(value.u.string_value));
        out.flags = SPC_VALUE_FROM_ADDON;
    } else if (value.type == SPC_TYPE_ARRAY) {
        out.u.array_value.data = CloneElements(value.u.array_value);
        out.flags = SPC_VALUE_FROM_ADDON;
    }
    return out;
}

void Free(spc_value& value) {
    // A value without the flag is left untouched. A freed value is reset to Empty.
    if ((value.flags & SPC_VALUE_FROM_ADDON) == 0) return;
    if (value.type == SPC_TYPE_STRING) FreeString(value.u.string_value);
    if (value.type == SPC_TYPE_ARRAY) FreeElements(value.u.array_value);
    value = spc_value{};
}

spc_value ElementAt(const spc_array& array, std::size_t offset) {
    if (array.element_type == SPC_TYPE_VARIANT) {
        // Variant elements are already spc_value, so they are cloned directly.
        return Clone(static_cast<const spc_value*>(array.data)[offset]);
    }
    spc_value element{};
    element.type = array.element_type;
    // Other elements are copied byte for byte from offset * element size into the union. Cloning
    // the result gives a String element its own text.
    const auto* p =
        static_cast<const unsigned char*>(array.data) + offset * ElementSize(array.element_type);
    std::memcpy(&element.u, p, ElementSize(array.element_type));
    return Clone(element);  // copies the text of a String element
}

Owned& Owned::operator=(const Owned& other) {
    // Without the self check, freeing first would destroy the value about to be cloned.
    if (this != &other) {
        Free(value_);
        value_ = Clone(other.value_);
    }
    return *this;
}

Lookup ReadMember(const Members& members, std::string_view name, const spc_value* indices,
                  int32_t count, spc_value* result) {
    // The exact key with indices is tried first, so a member stored as NAME(2) wins over element 2
    // of an array stored as NAME.
    if (const auto found = members.find(MemberKey(name, indices, count)); found != members.end()) {
        *result = Clone(found->second.Get());
        return Lookup::kFound;
    }
    const auto whole = members.find(MemberKey(name));
    // With no indices, or with no plain member, or with a plain member that is not an array, the
    // lookup is kMissing. A wrong index count or an index out of bounds gives kOutOfBounds
    // instead.
    if (count == 0 || whole == members.end() || whole->second.Get().type != SPC_TYPE_ARRAY) {
        return Lookup::kMissing;
    }
    const spc_array& array = whole->second.Get().u.array_value;
    const std::optional<std::size_t> offset = ElementOffset(array, indices, count);
    if (!offset) return Lookup::kOutOfBounds;
    *result = ElementAt(array, *offset);
    return Lookup::kFound;
}

// --- Numbers ------------------------------------------------------------------------

double ReadNumber(int32_t type, const void* element) {
    // Reads the element at its type's width. Strings, arrays and the other non-numeric types read
    // as 0.
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return *static_cast<const int16_t*>(element);
        case SPC_TYPE_LONG:
            return *static_cast<const int32_t*>(element);
        case SPC_TYPE_SINGLE:
            return *static_cast<const float*>(element);
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            return *static_cast<const double*>(element);
        default:
            return 0;
    }
}

void WriteNumber(int32_t type, double number, void* element) {
    // Converts to the type's width, truncating toward zero for Integer, Boolean and Long.
    // Non-numeric types are left unwritten.
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            *static_cast<int16_t*>(element) = static_cast<int16_t>(number);
            break;
        case SPC_TYPE_LONG:
            *static_cast<int32_t*>(element) = static_cast<int32_t>(number);
            break;
        case SPC_TYPE_SINGLE:
            *static_cast<float*>(element) = static_cast<float>(number);
            break;
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            *static_cast<double*>(element) = number;
            break;
        default:
            break;
    }
}

double NumberOf(const spc_value& value) { return ReadNumber(value.type, &value.u); }

// --- Log texts ----------------------------------------------------------------------

namespace {

struct TypeSpelling {
    int32_t type;
    const char* name;
};

// One table serves both directions: TypeName looks up by type and TypeOfName looks up by spelling.
constexpr TypeSpelling kTypeNames[] = {
    {SPC_TYPE_EMPTY, "Empty"},   {SPC_TYPE_INTEGER, "Integer"}, {SPC_TYPE_LONG, "Long"},
    {SPC_TYPE_SINGLE, "Single"}, {SPC_TYPE_DOUBLE, "Double"},   {SPC_TYPE_DATE, "Date"},
    {SPC_TYPE_STRING, "String"}, {SPC_TYPE_BOOLEAN, "Boolean"}, {SPC_TYPE_ARRAY, "Array"},
    {SPC_TYPE_NULL, "Null"},     {SPC_TYPE_VARIANT, "Variant"}};

}  // namespace

const char* TypeName(int32_t type) {
    for (const TypeSpelling& spelling : kTypeNames) {
        if (spelling.type == type) return spelling.name;
    }
    return "Unknown";
}

int32_t TypeOfName(std::string_view name) {
    for (const TypeSpelling& spelling : kTypeNames) {
        // Matching is case-sensitive. Empty, Null, Array and Variant are excluded, so their names,
        // like unknown ones, give SPC_TYPE_EMPTY.
        const bool scalar = ElementSize(spelling.type) > 0 && spelling.type != SPC_TYPE_VARIANT;
        if (scalar && name == spelling.name) return spelling.type;
    }
    return SPC_TYPE_EMPTY;
}

std::string QuotedText(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Printable ASCII other than the quote and backslash is kept as it is. Every other byte
        // becomes \x and two lower-case hex digits, so a quote becomes \x22 and a newline \x0a.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
            continue;
        }
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out + "\"";
}

std::string ElementText(int32_t type, const void* element) {
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return NumberText(*static_cast<const int16_t*>(element));
        case SPC_TYPE_LONG:
            return NumberText(*static_cast<const int32_t*>(element));
        case SPC_TYPE_SINGLE:
            return NumberText(*static_cast<const float*>(element));
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            return NumberText(*static_cast<const double*>(element));
        case SPC_TYPE_STRING:
            return QuotedText(View(*static_cast<const spc_string*>(element)));
        case SPC_TYPE_VARIANT:
            return ScalarText(*static_cast<const spc_value*>(element));
        default:
            return "?";
    }
}

std::string ScalarText(const spc_value& value) {
    // Empty and Null hold no value, so only their type name is written. Every other scalar is
    // written as its type name, a blank and its element text.
    if (value.type == SPC_TYPE_EMPTY || value.type == SPC_TYPE_NULL) return TypeName(value.type);
    return std::string(TypeName(value.type)) + " " + ElementText(value.type, &value.u);
}

std::string ShapeText(const spc_array& array) {
    // The text has the form Type(lower To upper, lower To upper), with one bounds pair per rank.
    std::string out = std::string(TypeName(array.element_type)) + "(";
    for (int d = 0; d < array.rank; ++d) {
        if (d > 0) out += ", ";
        out += NumberText(array.bounds[d].lower) + " To " + NumberText(array.bounds[d].upper);
    }
    return out + ")";
}

// --- Members ------------------------------------------------------------------------

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters are raised; all other bytes are kept.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string MemberKey(std::string_view name, const spc_value* indices, int32_t count) {
    // Keys are upper case with blanks dropped, so "Line Count" and "LINECOUNT" match. Rounded
    // indices are appended as (2,3), and with no indices the key is the bare name.
    std::string key;
    for (const char c : Upper(name)) {
        if (c != ' ') key += c;
    }
    for (int32_t k = 0; k < count; ++k) {
        key += (k == 0 ? "(" : ",") + NumberText(std::llround(NumberOf(indices[k])));
    }
    return count > 0 ? key + ")" : key;
}

// --- Errors ---------------------------------------------------------------------------

int32_t Failed(spc_error* error, int32_t number, std::string_view source,
               std::string_view description) {
    // Fills the error with newly allocated copies that FreeError releases. Returning SPC_FAILED
    // lets an export end with return Failed(...).
    error->number = number;
    error->source = NewString(source);
    error->description = NewString(description);
    return SPC_FAILED;
}

void FreeError(spc_error& error) {
    // Clearing the error after freeing leaves empty strings, so a second FreeError deletes
    // nothing.
    FreeString(error.source);
    FreeString(error.description);
    error = spc_error{};
}

// --- The log --------------------------------------------------------------------------

void CallLog::Add(std::string line) {
    // Each log access takes the mutex, so lines can be added from several threads while another
    // thread copies them.
    const std::lock_guard guard(mutex_);
    lines_.push_back(std::move(line));
}

void CallLog::Clear() {
    const std::lock_guard guard(mutex_);
    lines_.clear();
}

int32_t CallLog::CopyTo(char* buffer, int32_t capacity) const {
    const std::lock_guard guard(mutex_);
    std::string text;
    // Joins lines with \n, with no trailing newline and no terminator. At most capacity bytes are
    // copied, and a negative capacity counts as 0. The full length is always returned, so a result
    // above capacity shows that the text was cut.
    for (std::size_t k = 0; k < lines_.size(); ++k) text += (k > 0 ? "\n" : "") + lines_[k];
    const std::size_t fits = std::min(text.size(), static_cast<std::size_t>(std::max(capacity, 0)));
    if (fits > 0) std::memcpy(buffer, text.data(), fits);
    return static_cast<int32_t>(text.size());
}

}  // namespace addon_fakes
