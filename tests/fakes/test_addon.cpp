// The test add-on described in test_addon.h. It uses only the C interface
// (no platform library), as an outside add-on would.
#include "tests/fakes/test_addon.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/components/addon_abi.h"

#define SPC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// --- Values in the add-on's memory ------------------------------------------

std::size_t ElementSize(int32_t type) {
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
        default:
            return 0;
    }
}

int64_t Extent(const spc_bounds& b) { return int64_t{b.upper} - b.lower + 1; }

std::size_t ElementCount(const spc_array& a) {
    const int64_t count = Extent(a.bounds[0]) * (a.rank == 2 ? Extent(a.bounds[1]) : 1);
    return static_cast<std::size_t>(std::max<int64_t>(count, 0));
}

spc_string CloneString(std::string_view text) {
    char* copy = new char[text.size()];
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    return {copy, static_cast<int32_t>(text.size())};
}

std::string_view View(const spc_string& s) {
    return s.length > 0 ? std::string_view(s.data, static_cast<std::size_t>(s.length))
                        : std::string_view();
}

void FreeString(spc_string& s) {
    delete[] s.data;
    s = {};
}

spc_value Clone(const spc_value& v) {
    spc_value out = v;
    out.flags = 0;
    if (v.type == SPC_TYPE_STRING) {
        out.u.string_value = CloneString(View(v.u.string_value));
        out.flags = SPC_VALUE_FROM_ADDON;
    } else if (v.type == SPC_TYPE_ARRAY) {
        const spc_array& a = v.u.array_value;
        const std::size_t count = ElementCount(a);
        if (a.element_type == SPC_TYPE_STRING) {
            auto* items = new spc_string[count];
            const auto* source = static_cast<const spc_string*>(a.data);
            for (std::size_t k = 0; k < count; ++k) items[k] = CloneString(View(source[k]));
            out.u.array_value.data = items;
        } else {
            auto* bytes = new unsigned char[count * ElementSize(a.element_type)];
            if (count > 0) std::memcpy(bytes, a.data, count * ElementSize(a.element_type));
            out.u.array_value.data = bytes;
        }
        out.flags = SPC_VALUE_FROM_ADDON;
    }
    return out;
}

void Free(spc_value& v) {
    if ((v.flags & SPC_VALUE_FROM_ADDON) == 0) return;
    if (v.type == SPC_TYPE_STRING) FreeString(v.u.string_value);
    if (v.type == SPC_TYPE_ARRAY) {
        spc_array& a = v.u.array_value;
        if (a.element_type == SPC_TYPE_STRING) {
            auto* items = static_cast<spc_string*>(a.data);
            for (std::size_t k = 0; k < ElementCount(a); ++k) FreeString(items[k]);
            delete[] items;
        } else {
            delete[] static_cast<unsigned char*>(a.data);
        }
    }
    v = spc_value{};
}

// A value the add-on keeps.
class Owned {
  public:
    Owned() = default;
    explicit Owned(const spc_value& v) : value_(Clone(v)) {}
    Owned(const Owned& other) : value_(Clone(other.value_)) {}
    Owned& operator=(const Owned& other) {
        if (this != &other) {
            Free(value_);
            value_ = Clone(other.value_);
        }
        return *this;
    }
    ~Owned() { Free(value_); }
    const spc_value& Get() const { return value_; }

  private:
    spc_value value_{};
};

// --- Seeded members -----------------------------------------------------------

template <typename T>
spc_value ArrayOf(int32_t type, std::vector<T> items, spc_bounds first, spc_bounds second = {0, -1},
                  int32_t rank = 1) {
    spc_value v{};
    v.type = SPC_TYPE_ARRAY;
    v.u.array_value = {type, rank, {first, second}, items.data()};
    return Clone(v);  // the vector goes, the clone stays
}

spc_value Scalar(int32_t type) {
    spc_value v{};
    v.type = type;
    return v;
}

std::map<std::string, Owned> SeededMembers() {
    std::map<std::string, Owned> members;
    auto keep = [&](const char* name, spc_value v) {
        members[name] = Owned(v);
        Free(v);
    };
    spc_value v = Scalar(SPC_TYPE_INTEGER);
    v.u.integer_value = 12;
    keep("INTEGERVALUE", v);
    v = Scalar(SPC_TYPE_LONG);
    v.u.long_value = 100000;
    keep("LONGVALUE", v);
    v = Scalar(SPC_TYPE_SINGLE);
    v.u.single_value = 1.5f;
    keep("SINGLEVALUE", v);
    v = Scalar(SPC_TYPE_DOUBLE);
    v.u.double_value = 2.25;
    keep("DOUBLEVALUE", v);
    v = Scalar(SPC_TYPE_BOOLEAN);
    v.u.boolean_value = 1;
    keep("BOOLEANVALUE", v);
    v = Scalar(SPC_TYPE_STRING);
    v.u.string_value = {"A\0\xE9\xFF", 4};
    keep("STRINGVALUE", v);
    v = Scalar(SPC_TYPE_DATE);
    v.u.double_value = 38061.5;
    keep("DATEVALUE", v);
    keep("INTEGERARRAY", ArrayOf<int16_t>(SPC_TYPE_INTEGER, {7, 8, 9}, {3, 5}));
    keep("SINGLEMATRIX", ArrayOf<float>(SPC_TYPE_SINGLE, {1.5f, 2.5f, 3.5f, 10.5f, 20.5f, 30.5f},
                                        {1, 3}, {0, 1}, 2));
    keep("BOOLEANARRAY", ArrayOf<int16_t>(SPC_TYPE_BOOLEAN, {1, 0, 5}, {0, 2}));
    keep("STRINGARRAY", ArrayOf<spc_string>(SPC_TYPE_STRING, {{"x\0y", 3}, {"\x80", 1}}, {1, 2}));
    return members;
}

// --- The log ------------------------------------------------------------------

std::mutex logMutex;
std::vector<std::string> logLines;

void Log(std::string line) {
    const std::lock_guard guard(logMutex);
    logLines.push_back(std::move(line));
}

const char* TypeName(int32_t type) {
    switch (type) {
        case SPC_TYPE_EMPTY:
            return "Empty";
        case SPC_TYPE_INTEGER:
            return "Integer";
        case SPC_TYPE_LONG:
            return "Long";
        case SPC_TYPE_SINGLE:
            return "Single";
        case SPC_TYPE_DOUBLE:
            return "Double";
        case SPC_TYPE_DATE:
            return "Date";
        case SPC_TYPE_STRING:
            return "String";
        case SPC_TYPE_BOOLEAN:
            return "Boolean";
        case SPC_TYPE_ARRAY:
            return "Array";
        default:
            return "Unknown";
    }
}

template <typename T>
std::string NumberText(T number) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

std::string QuotedText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            static const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The text of one element of type `type` at `p`.
std::string ElementText(int32_t type, const void* p) {
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return NumberText(*static_cast<const int16_t*>(p));
        case SPC_TYPE_LONG:
            return NumberText(*static_cast<const int32_t*>(p));
        case SPC_TYPE_SINGLE:
            return NumberText(*static_cast<const float*>(p));
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            return NumberText(*static_cast<const double*>(p));
        case SPC_TYPE_STRING:
            return QuotedText(View(*static_cast<const spc_string*>(p)));
        default:
            return "?";
    }
}

std::string ArrayText(const spc_array& a) {
    std::string out = TypeName(a.element_type);
    out += "(";
    for (int d = 0; d < a.rank; ++d) {
        if (d > 0) out += ", ";
        out += NumberText(a.bounds[d].lower) + " To " + NumberText(a.bounds[d].upper);
    }
    out += ") {";
    const auto* bytes = static_cast<const unsigned char*>(a.data);
    for (std::size_t k = 0; k < ElementCount(a); ++k) {
        if (k > 0) out += ", ";
        out += ElementText(a.element_type, bytes + k * ElementSize(a.element_type));
    }
    return out + "}";
}

std::string ValueText(const spc_value& v) {
    switch (v.type) {
        case SPC_TYPE_EMPTY:
            return "Empty";
        case SPC_TYPE_ARRAY:
            return ArrayText(v.u.array_value);
        default:
            return std::string(TypeName(v.type)) + " " + ElementText(v.type, &v.u);
    }
}

std::string ListText(const spc_value* values, int32_t count) {
    std::string out;
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0) out += ", ";
        out += ValueText(values[k]);
    }
    return out;
}

std::string AccessText(const spc_object& object, const char* kind, std::string_view name,
                       const spc_value* values, int32_t count);

}  // namespace

struct spc_object {
    std::string classId;
    std::map<std::string, Owned> members = SeededMembers();  // by upper-case name and indices
};

namespace {

std::string AccessText(const spc_object& object, const char* kind, std::string_view name,
                       const spc_value* values, int32_t count) {
    std::string line = object.classId + " " + kind + " " + std::string(name);
    if (count > 0) line += "(" + ListText(values, count) + ")";
    return line;
}

// --- Members ------------------------------------------------------------------

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

double NumberOf(const spc_value& v) {
    switch (v.type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return v.u.integer_value;
        case SPC_TYPE_LONG:
            return v.u.long_value;
        case SPC_TYPE_SINGLE:
            return v.u.single_value;
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            return v.u.double_value;
        default:
            return 0;
    }
}

std::string Key(std::string_view name, const spc_value* indices, int32_t count) {
    std::string key = Upper(name);
    for (int32_t k = 0; k < count; ++k) {
        key += (k == 0 ? "(" : ",") + NumberText(std::llround(NumberOf(indices[k])));
    }
    return count > 0 ? key + ")" : key;
}

int32_t Fail(const spc_object& object, spc_error* error, int32_t number,
             std::string_view description = {}, std::string_view source = {}) {
    error->number = number;
    error->source = CloneString(source.empty() ? std::string_view(object.classId) : source);
    error->description = CloneString(description);
    return SPC_FAILED;
}

// Element `indices` of an array as a value of the add-on's memory.
int32_t ReadElement(const spc_object& object, const spc_array& a, const spc_value* indices,
                    int32_t count, spc_value* result, spc_error* error) {
    if (count != a.rank) return Fail(object, error, 9);
    int64_t offset = 0;
    int64_t stride = 1;
    for (int d = 0; d < a.rank; ++d) {
        const int64_t position = std::llround(NumberOf(indices[d])) - a.bounds[d].lower;
        if (position < 0 || position >= Extent(a.bounds[d])) return Fail(object, error, 9);
        offset += position * stride;
        stride *= Extent(a.bounds[d]);
    }
    spc_value element = Scalar(a.element_type);
    const auto* p = static_cast<const unsigned char*>(a.data) +
                    static_cast<std::size_t>(offset) * ElementSize(a.element_type);
    std::memcpy(&element.u, p, ElementSize(a.element_type));
    *result = Clone(element);  // copies the text of a String element
    return SPC_OK;
}

template <typename T>
void AddOne(void* p) {
    *static_cast<T*>(p) = static_cast<T>(*static_cast<T*>(p) + 1);
}

// Changes one element in place (text is replaced by a new copy).
void IncrementElement(int32_t type, void* p) {
    switch (type) {
        case SPC_TYPE_INTEGER:
            AddOne<int16_t>(p);
            break;
        case SPC_TYPE_LONG:
            AddOne<int32_t>(p);
            break;
        case SPC_TYPE_SINGLE:
            AddOne<float>(p);
            break;
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            AddOne<double>(p);
            break;
        case SPC_TYPE_BOOLEAN: {
            auto* flag = static_cast<int16_t*>(p);
            *flag = *flag != 0 ? 0 : 1;
            break;
        }
        case SPC_TYPE_STRING: {
            auto* text = static_cast<spc_string*>(p);
            spc_string longer = CloneString(std::string(View(*text)) + "!");
            *text = longer;  // the old text is freed by its owner
            break;
        }
        default:
            break;
    }
}

void Increment(spc_value& slot) {
    if (slot.type == SPC_TYPE_STRING) {
        // Host text is never written: the slot gets text of the add-on.
        spc_value replaced = Clone(slot);
        spc_string old = replaced.u.string_value;
        IncrementElement(SPC_TYPE_STRING, &replaced.u.string_value);
        FreeString(old);
        Free(slot);
        slot = replaced;
    } else if (slot.type == SPC_TYPE_ARRAY) {
        spc_value replaced = Clone(slot);
        spc_array& a = replaced.u.array_value;
        auto* bytes = static_cast<unsigned char*>(a.data);
        for (std::size_t k = 0; k < ElementCount(a); ++k) {
            void* p = bytes + k * ElementSize(a.element_type);
            spc_string old =
                a.element_type == SPC_TYPE_STRING ? *static_cast<spc_string*>(p) : spc_string{};
            IncrementElement(a.element_type, p);
            if (a.element_type == SPC_TYPE_STRING) FreeString(old);
        }
        Free(slot);
        slot = replaced;
    } else {
        IncrementElement(slot.type, &slot.u);
    }
}

std::string TextOf(const spc_value& v) {
    return v.type == SPC_TYPE_STRING ? std::string(View(v.u.string_value)) : std::string();
}

}  // namespace

// --- Entry points -------------------------------------------------------------

SPC_EXPORT int32_t spc_addon_abi_version(void) { return SPC_ADDON_ABI_VERSION; }

SPC_EXPORT spc_object* spc_addon_create(const char* class_id, int32_t class_id_length) {
    const std::string id(class_id, static_cast<std::size_t>(class_id_length));
    Log("create " + id);
    if (id.find("Refused") != std::string::npos) return nullptr;
    return new spc_object{id};
}

SPC_EXPORT void spc_addon_release(spc_object* object) {
    Log("release " + object->classId);
    delete object;
}

SPC_EXPORT int32_t spc_addon_get(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count, spc_value* result,
                                 spc_error* error) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    Log(AccessText(*object, "get", member, indices, index_count));
    const auto found = object->members.find(Key(member, indices, index_count));
    if (found != object->members.end()) {
        *result = Clone(found->second.Get());
        return SPC_OK;
    }
    const auto whole = object->members.find(Upper(member));
    if (index_count > 0 && whole != object->members.end() &&
        whole->second.Get().type == SPC_TYPE_ARRAY) {
        return ReadElement(*object, whole->second.Get().u.array_value, indices, index_count, result,
                           error);
    }
    return Fail(*object, error, 438);
}

SPC_EXPORT int32_t spc_addon_put(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count,
                                 const spc_value* value, spc_error*) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    Log(AccessText(*object, "put", member, indices, index_count) + " = " + ValueText(*value));
    object->members[Key(member, indices, index_count)] = Owned(*value);
    return SPC_OK;
}

SPC_EXPORT int32_t spc_addon_call(spc_object* object, const char* name, int32_t name_length,
                                  spc_value* args, int32_t arg_count, spc_value* result,
                                  spc_error* error) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    Log(AccessText(*object, "call", member, args, arg_count));
    const std::string method = Upper(member);
    if (method == "ECHO" && arg_count == 1) {
        *result = Clone(args[0]);
        return SPC_OK;
    }
    if (method == "INCREMENT") {
        for (int32_t k = 0; k < arg_count; ++k) Increment(args[k]);
        return SPC_OK;
    }
    if (method == "FAIL" && arg_count == 3) {
        return Fail(*object, error, static_cast<int32_t>(std::llround(NumberOf(args[0]))),
                    TextOf(args[2]), TextOf(args[1]));
    }
    return Fail(*object, error, 438);
}

SPC_EXPORT void spc_addon_free_value(spc_value* value) { Free(*value); }

SPC_EXPORT void spc_addon_free_error(spc_error* error) {
    FreeString(error->source);
    FreeString(error->description);
}

SPC_EXPORT int32_t spc_test_addon_log(char* buffer, int32_t capacity) {
    const std::lock_guard guard(logMutex);
    std::string text;
    for (const std::string& line : logLines) text += (text.empty() ? "" : "\n") + line;
    const std::size_t fits = std::min(text.size(), static_cast<std::size_t>(std::max(capacity, 0)));
    if (fits > 0) std::memcpy(buffer, text.data(), fits);
    return static_cast<int32_t>(text.size());
}

SPC_EXPORT void spc_test_addon_clear_log(void) {
    const std::lock_guard guard(logMutex);
    logLines.clear();
}

// The exports have the interface's types.
static_assert(std::is_same_v<decltype(&spc_addon_abi_version), spc_addon_abi_version_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_create), spc_addon_create_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_release), spc_addon_release_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_get), spc_addon_get_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_put), spc_addon_put_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_call), spc_addon_call_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_free_value), spc_addon_free_value_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_free_error), spc_addon_free_error_fn>);
static_assert(std::is_same_v<decltype(&spc_test_addon_log), spc_test_addon_log_fn>);
static_assert(std::is_same_v<decltype(&spc_test_addon_clear_log), spc_test_addon_clear_log_fn>);
