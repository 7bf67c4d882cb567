// The recording add-on described in recording_addon.h. It uses only the C
// interface (no platform library), as an outside add-on would. Values are
// kept in a representation of its own (numbers as doubles, texts as
// strings) and handed out as fresh add-on memory on every read.
#include "tests/fakes/recording_addon.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/components/addon_abi.h"

#define SPC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// --- Values -------------------------------------------------------------------

struct Kept {
    int32_t type = SPC_TYPE_EMPTY;  // of the value, or of the elements of an array
    bool isArray = false;
    int32_t rank = 1;
    spc_bounds bounds[2] = {{0, -1}, {0, -1}};
    std::vector<double> numbers;     // a scalar number is numbers[0]
    std::vector<std::string> texts;  // a scalar text is texts[0]
};

bool IsText(int32_t type) { return type == SPC_TYPE_STRING; }

std::size_t Extent(const spc_bounds& b) {
    return static_cast<std::size_t>(std::max<int64_t>(int64_t{b.upper} - b.lower + 1, 0));
}

std::size_t CountOf(const spc_array& a) {
    return Extent(a.bounds[0]) * (a.rank == 2 ? Extent(a.bounds[1]) : 1);
}

double ReadNumber(int32_t type, const void* p) {
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return *static_cast<const int16_t*>(p);
        case SPC_TYPE_LONG:
            return *static_cast<const int32_t*>(p);
        case SPC_TYPE_SINGLE:
            return *static_cast<const float*>(p);
        default:
            return *static_cast<const double*>(p);
    }
}

std::size_t SizeOf(int32_t type) {
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return 2;
        case SPC_TYPE_LONG:
        case SPC_TYPE_SINGLE:
            return 4;
        case SPC_TYPE_STRING:
            return sizeof(spc_string);
        default:
            return 8;
    }
}

void WriteNumber(int32_t type, double number, void* p) {
    switch (type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            *static_cast<int16_t*>(p) = static_cast<int16_t>(number);
            break;
        case SPC_TYPE_LONG:
            *static_cast<int32_t*>(p) = static_cast<int32_t>(number);
            break;
        case SPC_TYPE_SINGLE:
            *static_cast<float*>(p) = static_cast<float>(number);
            break;
        default:
            *static_cast<double*>(p) = number;
    }
}

std::string TextOf(const spc_string& s) {
    return s.length > 0 ? std::string(s.data, static_cast<std::size_t>(s.length)) : std::string();
}

Kept Keep(const spc_value& v) {
    Kept kept;
    if (v.type != SPC_TYPE_ARRAY) {
        kept.type = v.type;
        if (IsText(v.type)) {
            kept.texts.push_back(TextOf(v.u.string_value));
        } else if (v.type != SPC_TYPE_EMPTY) {
            kept.numbers.push_back(ReadNumber(v.type, &v.u));
        }
        return kept;
    }
    const spc_array& a = v.u.array_value;
    kept.isArray = true;
    kept.type = a.element_type;
    kept.rank = a.rank;
    kept.bounds[0] = a.bounds[0];
    kept.bounds[1] = a.bounds[1];
    const auto* bytes = static_cast<const unsigned char*>(a.data);
    for (std::size_t k = 0; k < CountOf(a); ++k) {
        const void* p = bytes + k * SizeOf(a.element_type);
        if (IsText(a.element_type)) {
            kept.texts.push_back(TextOf(*static_cast<const spc_string*>(p)));
        } else {
            kept.numbers.push_back(ReadNumber(a.element_type, p));
        }
    }
    return kept;
}

spc_string NewText(const std::string& text) {
    char* data = new char[text.size() + 1];
    std::memcpy(data, text.data(), text.size());
    return {data, static_cast<int32_t>(text.size())};
}

// A value of the add-on's memory, marked so.
spc_value HandOut(const Kept& kept) {
    spc_value v{};
    v.flags = SPC_VALUE_FROM_ADDON;
    if (!kept.isArray) {
        v.type = kept.type;
        if (IsText(kept.type)) {
            v.u.string_value = NewText(kept.texts.at(0));
        } else if (kept.type != SPC_TYPE_EMPTY) {
            WriteNumber(kept.type, kept.numbers.at(0), &v.u);
        }
        return v;
    }
    v.type = SPC_TYPE_ARRAY;
    spc_array& a = v.u.array_value;
    a = {kept.type, kept.rank, {kept.bounds[0], kept.bounds[1]}, nullptr};
    const std::size_t count = CountOf(a);
    auto* bytes = new unsigned char[std::max<std::size_t>(count, 1) * SizeOf(kept.type)];
    for (std::size_t k = 0; k < count; ++k) {
        void* p = bytes + k * SizeOf(kept.type);
        if (IsText(kept.type)) {
            *static_cast<spc_string*>(p) = NewText(kept.texts.at(k));
        } else {
            WriteNumber(kept.type, kept.numbers.at(k), p);
        }
    }
    a.data = bytes;
    return v;
}

void GiveBack(spc_value& v) {
    if ((v.flags & SPC_VALUE_FROM_ADDON) == 0) return;
    if (v.type == SPC_TYPE_STRING) delete[] v.u.string_value.data;
    if (v.type == SPC_TYPE_ARRAY) {
        spc_array& a = v.u.array_value;
        if (IsText(a.element_type)) {
            auto* items = static_cast<spc_string*>(a.data);
            for (std::size_t k = 0; k < CountOf(a); ++k) delete[] items[k].data;
        }
        delete[] static_cast<unsigned char*>(a.data);
    }
    v = spc_value{};
}

// --- Log texts ----------------------------------------------------------------

const char* TypeName(int32_t type) {
    static const std::map<int32_t, const char*> names{
        {SPC_TYPE_EMPTY, "Empty"},   {SPC_TYPE_INTEGER, "Integer"}, {SPC_TYPE_LONG, "Long"},
        {SPC_TYPE_SINGLE, "Single"}, {SPC_TYPE_DOUBLE, "Double"},   {SPC_TYPE_DATE, "Date"},
        {SPC_TYPE_STRING, "String"}, {SPC_TYPE_BOOLEAN, "Boolean"}, {SPC_TYPE_ARRAY, "Array"}};
    const auto found = names.find(type);
    return found == names.end() ? "Unknown" : found->second;
}

std::string NumberText(double number, int32_t type) {
    char buffer[64];
    char* end = type == SPC_TYPE_SINGLE
                    ? std::to_chars(buffer, buffer + 64, static_cast<float>(number)).ptr
                    : std::to_chars(buffer, buffer + 64, number).ptr;
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
            continue;
        }
        static const char hex[] = "0123456789abcdef";
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return out + "\"";
}

std::string ValueText(const Kept& kept) {
    if (kept.isArray) {
        std::string out = std::string("Array ") + TypeName(kept.type) + "(";
        for (int d = 0; d < kept.rank; ++d) {
            if (d > 0) out += ", ";
            out += std::to_string(kept.bounds[d].lower) + " To " +
                   std::to_string(kept.bounds[d].upper);
        }
        return out + ")";
    }
    std::string out = TypeName(kept.type);
    if (IsText(kept.type)) return out + " " + Quoted(kept.texts.at(0));
    if (kept.type == SPC_TYPE_EMPTY) return out;
    return out + " " + NumberText(kept.numbers.at(0), kept.type);
}

std::string IndexText(const spc_value* indices, int32_t count) {
    if (count == 0) return {};
    std::string out = "(";
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0) out += ", ";
        out += NumberText(std::round(Keep(indices[k]).numbers.at(0)), SPC_TYPE_DOUBLE);
    }
    return out + ")";
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// --- Script and state -----------------------------------------------------------

struct Script {
    std::map<std::string, Kept> values;       // by upper-case name and indices
    std::map<std::string, int32_t> failures;  // by upper-case name: error number
};

std::mutex stateMutex;
Script script;
std::vector<std::string> logLines;

std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\' || k + 1 == text.size()) {
            out += text[k];
            continue;
        }
        const char code = text[++k];
        out += code == 't'   ? '\t'
               : code == 'r' ? '\r'
               : code == 'n' ? '\n'
               : code == '0' ? '\0'
                             : code;
    }
    return out;
}

int32_t TypeOfName(const std::string& name) {
    for (const int32_t type : {SPC_TYPE_INTEGER, SPC_TYPE_LONG, SPC_TYPE_SINGLE, SPC_TYPE_DOUBLE,
                               SPC_TYPE_BOOLEAN, SPC_TYPE_STRING}) {
        if (name == TypeName(type)) return type;
    }
    return SPC_TYPE_EMPTY;
}

// Member keys ignore case and blanks: "Symbol(3)", "PointStatsUcl(0,1)".
std::string KeyOf(std::string_view member) {
    std::string key;
    for (const char c : Upper(member)) {
        if (c != ' ') key += c;
    }
    return key;
}

void ScriptLine(const std::string& line) {
    std::istringstream in(line);
    std::string verb, member;
    in >> verb >> member;
    const std::string key = KeyOf(member);
    if (verb == "missing") {
        script.failures[key] = 438;
    } else if (verb == "fail") {
        int32_t number = 0;
        in >> number;
        script.failures[key] = number;
    } else if (verb == "set" || verb == "array") {
        std::string typeName;
        in >> typeName;
        Kept kept;
        kept.type = TypeOfName(typeName);
        if (verb == "array") {
            kept.isArray = true;
            in >> kept.bounds[0].lower;
            for (double number; in >> number;) kept.numbers.push_back(number);
            kept.bounds[0].upper =
                kept.bounds[0].lower + static_cast<int32_t>(kept.numbers.size()) - 1;
        } else if (IsText(kept.type)) {
            std::string rest;
            std::getline(in, rest);
            kept.texts.push_back(Unescaped(rest.empty() ? rest : rest.substr(1)));
        } else {
            double number = 0;
            in >> number;
            kept.numbers.push_back(number);
        }
        script.values[key] = kept;
    }
}

}  // namespace

struct spc_object {
    std::string classId;
    std::string shortName;
    std::map<std::string, Kept> members;  // what was put, by key
};

namespace {

std::string MemberKey(std::string_view name, const spc_value* indices, int32_t count) {
    return KeyOf(std::string(name) + IndexText(indices, count));
}

int32_t Failure(std::string_view name) {
    const auto found = script.failures.find(KeyOf(name));
    return found == script.failures.end() ? 0 : found->second;
}

int32_t Fail(spc_object* object, spc_error* error, int32_t number, std::string& line) {
    line += " !" + std::to_string(number);
    logLines.push_back(line);
    error->number = number;
    error->source = NewText(object->classId);
    error->description = NewText("");
    return SPC_FAILED;
}

// An element of a whole array kept in `table` under the member's name.
const Kept* ArrayElement(const std::map<std::string, Kept>& table, std::string_view name,
                         const spc_value* indices, int32_t count, Kept& element) {
    const auto whole = table.find(KeyOf(name));
    if (count != 1 || whole == table.end() || !whole->second.isArray) return nullptr;
    const Kept& array = whole->second;
    const auto offset =
        static_cast<int64_t>(std::llround(Keep(indices[0]).numbers.at(0))) - array.bounds[0].lower;
    if (offset < 0 || offset >= static_cast<int64_t>(Extent(array.bounds[0]))) return nullptr;
    element.type = array.type;
    if (IsText(array.type)) {
        element.texts.push_back(array.texts.at(static_cast<std::size_t>(offset)));
    } else {
        element.numbers.push_back(array.numbers.at(static_cast<std::size_t>(offset)));
    }
    return &element;
}

// What a read gives: the script wins over what was put; an exact member
// over an element of a whole array.
const Kept* Lookup(spc_object* object, const std::string& key, std::string_view name,
                   const spc_value* indices, int32_t count, Kept& element) {
    for (const auto* table : {&script.values, &object->members}) {
        if (const auto found = table->find(key); found != table->end()) return &found->second;
        if (const Kept* e = ArrayElement(*table, name, indices, count, element)) return e;
    }
    return nullptr;
}

}  // namespace

// --- Entry points ---------------------------------------------------------------

SPC_EXPORT int32_t spc_addon_abi_version(void) { return SPC_ADDON_ABI_VERSION; }

SPC_EXPORT spc_object* spc_addon_create(const char* class_id, int32_t class_id_length) {
    const std::lock_guard guard(stateMutex);
    std::string id(class_id, static_cast<std::size_t>(class_id_length));
    logLines.push_back("create " + id);
    const std::size_t dot = id.rfind('.');
    return new spc_object{id, dot == std::string::npos ? id : id.substr(dot + 1), {}};
}

SPC_EXPORT void spc_addon_release(spc_object* object) {
    const std::lock_guard guard(stateMutex);
    logLines.push_back("release " + object->classId);
    delete object;
}

SPC_EXPORT int32_t spc_addon_get(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count, spc_value* result,
                                 spc_error* error) {
    const std::lock_guard guard(stateMutex);
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    std::string line =
        object->shortName + " get " + std::string(member) + IndexText(indices, index_count);
    if (const int32_t number = Failure(member)) return Fail(object, error, number, line);
    Kept element;
    const Kept* found = Lookup(object, MemberKey(member, indices, index_count), member, indices,
                               index_count, element);
    if (found == nullptr) return Fail(object, error, 438, line);
    logLines.push_back(line);
    *result = HandOut(*found);
    return SPC_OK;
}

SPC_EXPORT int32_t spc_addon_put(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count,
                                 const spc_value* value, spc_error* error) {
    const std::lock_guard guard(stateMutex);
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    const Kept kept = Keep(*value);
    std::string line = object->shortName + " put " + std::string(member) +
                       IndexText(indices, index_count) + " " + ValueText(kept);
    if (const int32_t number = Failure(member)) return Fail(object, error, number, line);
    logLines.push_back(line);
    object->members[MemberKey(member, indices, index_count)] = kept;
    return SPC_OK;
}

SPC_EXPORT int32_t spc_addon_call(spc_object* object, const char* name, int32_t name_length,
                                  spc_value*, int32_t, spc_value*, spc_error* error) {
    const std::lock_guard guard(stateMutex);
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    std::string line = object->shortName + " call " + std::string(member);
    if (const int32_t number = Failure(member)) return Fail(object, error, number, line);
    logLines.push_back(line);
    return SPC_OK;
}

SPC_EXPORT void spc_addon_free_value(spc_value* value) { GiveBack(*value); }

SPC_EXPORT void spc_addon_free_error(spc_error* error) {
    delete[] error->source.data;
    delete[] error->description.data;
    *error = spc_error{};
}

SPC_EXPORT void spc_recording_addon_script(const char* text, int32_t length) {
    const std::lock_guard guard(stateMutex);
    script = Script{};
    logLines.clear();
    std::istringstream in(std::string(text, static_cast<std::size_t>(std::max(length, 0))));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) ScriptLine(line);
    }
}

SPC_EXPORT int32_t spc_recording_addon_log(char* buffer, int32_t capacity) {
    const std::lock_guard guard(stateMutex);
    std::string text;
    for (const std::string& line : logLines) text += (text.empty() ? "" : "\n") + line;
    const auto fits = std::min(text.size(), static_cast<std::size_t>(std::max(capacity, 0)));
    if (fits > 0) std::memcpy(buffer, text.data(), fits);
    return static_cast<int32_t>(text.size());
}

// The exports have the interface's types.
static_assert(std::is_same_v<decltype(&spc_addon_get), spc_addon_get_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_put), spc_addon_put_fn>);
static_assert(std::is_same_v<decltype(&spc_addon_call), spc_addon_call_fn>);
static_assert(std::is_same_v<decltype(&spc_recording_addon_script), spc_recording_addon_script_fn>);
static_assert(std::is_same_v<decltype(&spc_recording_addon_log), spc_recording_addon_log_fn>);
