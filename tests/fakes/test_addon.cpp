// The test add-on described in test_addon.h. It uses only the C interface
// (no platform library), as an outside add-on would.
#include "tests/fakes/test_addon.h"

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tests/fakes/addon_values.h"

namespace {

using namespace addon_fakes;

// --- Seeded members -----------------------------------------------------------

struct SeededNumber {
    const char* name;
    int32_t type;
    double number;
};

// Each entry becomes a scalar member of the given type under the name written here. A new object
// reads these until something is put over them.
constexpr SeededNumber kSeededNumbers[] = {
    {"INTEGERVALUE", SPC_TYPE_INTEGER, 12}, {"LONGVALUE", SPC_TYPE_LONG, 100000},
    {"SINGLEVALUE", SPC_TYPE_SINGLE, 1.5},  {"DOUBLEVALUE", SPC_TYPE_DOUBLE, 2.25},
    {"BOOLEANVALUE", SPC_TYPE_BOOLEAN, 1},  {"DATEVALUE", SPC_TYPE_DATE, 38061.5}};

// Keeps a copy of `items` as the array `name`.
template <typename T>
void KeepArray(Members& members, const char* name, int32_t type, std::vector<T> items,
               spc_bounds first, spc_bounds second = {0, -1}, int32_t rank = 1) {
    // The second bound pair is used only at rank 2. Rank 1 arrays pass {0, -1} as a placeholder.
    spc_value v{};
    v.type = SPC_TYPE_ARRAY;
    v.u.array_value = {type, rank, {first, second}, items.data()};
    members[name] = Owned(v);
}

Members SeededMembers() {
    Members members;
    for (const SeededNumber& seeded : kSeededNumbers) {
        spc_value v{};
        v.type = seeded.type;
        WriteNumber(seeded.type, seeded.number, &v.u);
        members[seeded.name] = Owned(v);
    }
    spc_value text{};
    text.type = SPC_TYPE_STRING;
    // The explicit length 4 keeps the bytes after the embedded NUL, which a C-string length would
    // cut off.
    text.u.string_value = {"A\0\xE9\xFF", 4};
    members["STRINGVALUE"] = Owned(text);
    // Three Integers with bounds 3 To 5.
    KeepArray<int16_t>(members, "INTEGERARRAY", SPC_TYPE_INTEGER, {7, 8, 9}, {3, 5});
    // Two dimensions, 1 To 3 by 0 To 1, holding six elements.
    KeepArray<float>(members, "SINGLEMATRIX", SPC_TYPE_SINGLE,
                     {1.5f, 2.5f, 3.5f, 10.5f, 20.5f, 30.5f}, {1, 3}, {0, 1}, 2);
    // The 5 is a nonzero Boolean other than 1 and is stored as it is.
    KeepArray<int16_t>(members, "BOOLEANARRAY", SPC_TYPE_BOOLEAN, {1, 0, 5}, {0, 2});
    // The lengths are given explicitly, so the embedded NUL in the first element is kept.
    KeepArray<spc_string>(members, "STRINGARRAY", SPC_TYPE_STRING, {{"x\0y", 3}, {"\x80", 1}},
                          {1, 2});
    return members;
}

// --- Log texts ------------------------------------------------------------------

CallLog callLog;

// Logs the shape and then every element, for example the shape followed by {7, 8, 9}. Elements are
// read at ElementSize steps from the data pointer.
std::string ArrayText(const spc_array& a) {
    std::string out = ShapeText(a) + " {";
    const auto* bytes = static_cast<const unsigned char*>(a.data);
    for (std::size_t k = 0; k < ElementCount(a); ++k) {
        if (k > 0) out += ", ";
        out += ElementText(a.element_type, bytes + k * ElementSize(a.element_type));
    }
    return out + "}";
}

std::string ValueText(const spc_value& v) {
    return v.type == SPC_TYPE_ARRAY ? ArrayText(v.u.array_value) : ScalarText(v);
}

std::string ListText(const spc_value* values, int32_t count) {
    std::string out;
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0) out += ", ";
        out += ValueText(values[k]);
    }
    return out;
}

}  // namespace

struct spc_object {
    std::string classId;
    // Each object starts with its own seeded members, so a put on one object never shows on
    // another.
    Members members = SeededMembers();
};

namespace {

std::string AccessText(const spc_object& object, const char* kind, std::string_view name,
                       const spc_value* values, int32_t count) {
    std::string line = object.classId + " " + kind + " " + std::string(name);
    // Values inside the parentheses are written in full, arrays with all their elements.
    if (count > 0) line += "(" + ListText(values, count) + ")";
    return line;
}

// --- Members ------------------------------------------------------------------

int32_t Fail(const spc_object& object, spc_error* error, int32_t number,
             std::string_view description = {}, std::string_view source = {}) {
    // The source defaults to the class identifier. FAIL's second argument overrides it when that
    // argument is non-empty.
    return Failed(error, number, source.empty() ? std::string_view(object.classId) : source,
                  description);
}

template <typename T>
void AddOne(void* p) {
    *static_cast<T*>(p) = static_cast<T>(*static_cast<T*>(p) + 1);
}

// Changes one element of add-on memory in place (text is replaced by a new copy).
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
            spc_string old = *text;
            *text = NewString(std::string(View(old)) + "!");
            FreeString(old);
            break;
        }
        default:
            break;
    }
}

void Increment(spc_value& slot) {
    // Numbers and dates change in place in the argument slot: Integer 12 becomes 13, and Double
    // 2.25 becomes 3.25.
    if (slot.type != SPC_TYPE_STRING && slot.type != SPC_TYPE_ARRAY) {
        IncrementElement(slot.type, &slot.u);
        return;
    }
    // Host memory is never written: the slot gets a changed copy in add-on memory.
    spc_value replaced = Clone(slot);
    if (replaced.type == SPC_TYPE_STRING) {
        IncrementElement(SPC_TYPE_STRING, &replaced.u.string_value);
    } else {
        spc_array& a = replaced.u.array_value;
        auto* bytes = static_cast<unsigned char*>(a.data);
        for (std::size_t k = 0; k < ElementCount(a); ++k) {
            IncrementElement(a.element_type, bytes + k * ElementSize(a.element_type));
        }
    }
    Free(slot);
    slot = replaced;
}

std::string TextOf(const spc_value& v) {
    // A non-string gives empty text. A FAIL whose source is not a String therefore falls back to
    // the class identifier.
    return v.type == SPC_TYPE_STRING ? std::string(View(v.u.string_value)) : std::string();
}

}  // namespace

// --- Entry points -------------------------------------------------------------

SPC_EXPORT spc_object* spc_addon_create(const char* class_id, int32_t class_id_length) {
    const std::string id(class_id, static_cast<std::size_t>(class_id_length));
    callLog.Add("create " + id);
    // Any class identifier containing "Refused" gets null after the create is logged, so tests see
    // a refused creation.
    if (id.find("Refused") != std::string::npos) return nullptr;
    return new spc_object{id};
}

SPC_EXPORT void spc_addon_release(spc_object* object) {
    callLog.Add("release " + object->classId);
    delete object;
}

SPC_EXPORT int32_t spc_addon_get(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count, spc_value* result,
                                 spc_error* error) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    callLog.Add(AccessText(*object, "get", member, indices, index_count));
    // Indices outside the bounds give error 9. A member that is neither seeded nor put gives 438.
    switch (ReadMember(object->members, member, indices, index_count, result)) {
        case Lookup::kFound:
            return SPC_OK;
        case Lookup::kOutOfBounds:
            return Fail(*object, error, 9);
        case Lookup::kMissing:
            break;
    }
    return Fail(*object, error, 438);
}

SPC_EXPORT int32_t spc_addon_put(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count,
                                 const spc_value* value, spc_error*) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    callLog.Add(AccessText(*object, "put", member, indices, index_count) + " = " +
                ValueText(*value));
    // Every put succeeds and replaces any seeded or earlier value under its name-and-indices key.
    // The error is never set.
    object->members[MemberKey(member, indices, index_count)] = Owned(*value);
    return SPC_OK;
}

SPC_EXPORT int32_t spc_addon_call(spc_object* object, const char* name, int32_t name_length,
                                  spc_value* args, int32_t arg_count, spc_value* result,
                                  spc_error* error) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    callLog.Add(AccessText(*object, "call", member, args, arg_count));
    // Method names are compared in upper case, so case does not matter.
    const std::string method = Upper(member);
    // ECHO with any other argument count falls through to 438.
    if (method == "ECHO" && arg_count == 1) {
        *result = Clone(args[0]);
        return SPC_OK;
    }
    if (method == "INCREMENT") {
        // Arguments are changed in their slots, so a caller that reads the slots back sees the new
        // values. The call sets no result.
        for (int32_t k = 0; k < arg_count; ++k) Increment(args[k]);
        return SPC_OK;
    }
    if (method == "FAIL" && arg_count == 3) {
        // The arguments are number, source and description: FAIL 5, "Src", "Desc" raises 5 with
        // source Src. The number is rounded from whatever numeric type was sent.
        return Fail(*object, error, static_cast<int32_t>(std::llround(NumberOf(args[0]))),
                    TextOf(args[2]), TextOf(args[1]));
    }
    // Unknown method names fail as a missing member. So do ECHO and FAIL with the wrong argument
    // count.
    return Fail(*object, error, 438);
}

SPC_EXPORT int32_t spc_test_addon_log(char* buffer, int32_t capacity) {
    return callLog.CopyTo(buffer, capacity);
}

SPC_EXPORT void spc_test_addon_clear_log(void) { callLog.Clear(); }

// The exports of this add-on have the types the tests expect.
static_assert(std::is_same_v<decltype(&spc_test_addon_log), spc_test_addon_log_fn>);
static_assert(std::is_same_v<decltype(&spc_test_addon_clear_log), spc_test_addon_clear_log_fn>);
