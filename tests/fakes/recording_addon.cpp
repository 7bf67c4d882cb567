// The recording add-on described in recording_addon.h. It uses only the C
// interface (no platform library), as an outside add-on would. Values are
// kept as copies in add-on memory, in the type they were put or scripted
// with, and handed out as fresh copies on every read.
#include "tests/fakes/recording_addon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/fakes/addon_values.h"

namespace {

using namespace addon_fakes;

// --- Script and state -----------------------------------------------------------

struct Script {
    // Scripted values by member key. Read tries this table before an object's own members, so a
    // scripted member reads the same whatever was put.
    Members values;                           // read whatever was put
    // Failure looks names up here before any read or write, so a scripted failure wins over values
    // in both tables.
    std::map<std::string, int32_t> failures;  // by MemberKey of the bare name: error number
};

std::mutex stateMutex;  // guards the script and every object
Script script;
CallLog callLog;

// Reverses the script escapes. A backslash before t, r, n or 0 gives TAB, CR, LF or NUL. A
// backslash before any other character gives that character alone, and a lone backslash at the end
// is kept. Example: a, backslash, t, b becomes a, TAB, b.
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

// "set <Member> <Type> <value>": a String is the rest of the line.
Owned ScriptedScalar(int32_t type, std::istream& in) {
    spc_value value{};
    value.type = type;
    if (type != SPC_TYPE_STRING) {
        double number = 0;
        in >> number;
        WriteNumber(type, number, &value.u);
        return Owned(value);
    }
    std::string rest;
    std::getline(in, rest);
    // getline leaves the one space after the type name at the front, and substr(1) drops only that
    // space. Further leading spaces stay part of the text: two spaces before x give " x".
    const std::string text = Unescaped(rest.empty() ? rest : rest.substr(1));
    value.u.string_value = {text.data(), static_cast<int32_t>(text.size())};
    return Owned(value);
}

// "array <Member> <Type> <lower> <v1> <v2> ...": elements are words, each
// a number or, for String, a text.
Owned ScriptedArray(int32_t type, std::istream& in) {
    int32_t lower = 0;
    in >> lower;
    std::vector<std::string> words;
    // Words are split on whitespace, so a String element cannot hold a literal space or tab. An
    // escaped \t becomes a TAB only after the split.
    for (std::string word; in >> word;) words.push_back(Unescaped(word));
    std::vector<spc_string> texts;
    // The extra byte keeps the buffer non-empty even when there are no words.
    std::vector<unsigned char> bytes(words.size() * ElementSize(type) + 1);
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (type == SPC_TYPE_STRING) {
            texts.push_back({words[k].data(), static_cast<int32_t>(words[k].size())});
        } else {
            // strtod reads a word it cannot parse as 0.
            WriteNumber(type, std::strtod(words[k].c_str(), nullptr),
                        bytes.data() + k * ElementSize(type));
        }
    }
    spc_value value{};
    value.type = SPC_TYPE_ARRAY;
    // The upper bound is lower plus count minus one. "array X Long 3 7 8 9" gives 3 To 5. With no
    // words it gives 3 To 2, an empty array.
    const spc_bounds first{lower, lower + static_cast<int32_t>(words.size()) - 1};
    // Rank 1, with {0, -1} as a placeholder second dimension. The data is the spc_string list for
    // String and the raw element bytes for every other type.
    value.u.array_value = {
        type,
        1,
        {first, {0, -1}},
        type == SPC_TYPE_STRING ? static_cast<void*>(texts.data()) : bytes.data()};
    return Owned(value);
}

// "grid <Member> <columns> <w1> <w2> ...": a two-dimensional array of
// Variants (column 0 To columns - 1, record 0 To rows - 1), filled record by
// record; each word a String, "(null)" a Null.
Owned ScriptedGrid(std::istream& in) {
    int32_t columns = 1;
    in >> columns;
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(Unescaped(word));
    std::vector<spc_value> elements(words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k] == "(null)") {
            elements[k].type = SPC_TYPE_NULL;
            continue;
        }
        elements[k].type = SPC_TYPE_STRING;
        elements[k].u.string_value = {words[k].data(), static_cast<int32_t>(words[k].size())};
    }
    // Integer division drops an incomplete last record. Seven words over 3 columns give 2 rows,
    // and the seventh word lies outside the bounds. A column count of zero or less gives 0 rows.
    const int32_t rows = columns > 0 ? static_cast<int32_t>(words.size()) / columns : 0;
    spc_value value{};
    value.type = SPC_TYPE_ARRAY;
    // Word k lands at column k % columns of record k / columns. With 2 columns, words a b c d give
    // record 0 = a, b and record 1 = c, d.
    value.u.array_value = {SPC_TYPE_VARIANT, 2, {{0, columns - 1}, {0, rows - 1}}, elements.data()};
    return Owned(value);
}

void ScriptLine(const std::string& line) {
    std::istringstream in(line);
    std::string verb, member, typeName;
    in >> verb >> member;
    const std::string key = MemberKey(member);
    // A later line for the same member replaces an earlier one in its table. A failure and a value
    // for one member are kept side by side, and the failure wins at access time.
    if (verb == "missing") {
        script.failures[key] = 438;
    } else if (verb == "fail") {
        int32_t number = 0;
        in >> number;
        script.failures[key] = number;
    } else if (verb == "grid") {
        script.values[key] = ScriptedGrid(in);
    } else if (verb == "set" || verb == "array") {
        in >> typeName;
        const int32_t type = TypeOfName(typeName);
        script.values[key] = verb == "set" ? ScriptedScalar(type, in) : ScriptedArray(type, in);
    }
}

// --- Log texts ------------------------------------------------------------------

std::string IndexText(const spc_value* indices, int32_t count) {
    // With no indices there are no parentheses, so a plain access logs only the name.
    if (count == 0) return {};
    std::string out = "(";
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0) out += ", ";
        // Indices are rounded to whole numbers, so an index of 2.6 logs as 3.
        out += NumberText(std::llround(NumberOf(indices[k])));
    }
    return out + ")";
}

std::string PutText(const spc_value& value) {
    // Arrays log their type and bounds only, never their elements.
    if (value.type == SPC_TYPE_ARRAY) return "Array " + ShapeText(value.u.array_value);
    return ScalarText(value);
}

}  // namespace

// One per created instance. shortName names it in access log lines. classId is the error source
// and appears in the create and release lines.
struct spc_object {
    std::string classId;
    std::string shortName;
    Members members;  // what was put
};

namespace {

std::string AccessText(const spc_object& object, const char* kind, std::string_view name,
                       const spc_value* indices = nullptr, int32_t count = 0) {
    // For class "Lib.clsData", a get of Symbol with index 3 logs "clsData get Symbol(3)".
    return object.shortName + " " + kind + " " + std::string(name) + IndexText(indices, count);
}

int32_t Failure(std::string_view name) {
    // Gives 0 when nothing is scripted. Callers treat 0 as no failure, so "fail X 0" has no
    // effect.
    const auto found = script.failures.find(MemberKey(name));
    return found == script.failures.end() ? 0 : found->second;
}

int32_t Fail(const spc_object& object, spc_error* error, int32_t number, const std::string& line) {
    // The failed access is logged with its error appended, for example "clsData get Foo !438".
    callLog.Add(line + " !" + std::to_string(number));
    return Failed(error, number, object.classId);
}

// What a read gives: the script wins over what was put.
bool Read(const spc_object& object, std::string_view name, const spc_value* indices, int32_t count,
          spc_value* result) {
    // as_const makes both pointers const so the initializer list has one element type. The script
    // is tried first, then what was put on this object.
    for (const Members* table : {&std::as_const(script.values), &object.members}) {
        if (ReadMember(*table, name, indices, count, result) == Lookup::kFound) return true;
    }
    return false;
}

}  // namespace

// --- Entry points ---------------------------------------------------------------

SPC_EXPORT spc_object* spc_addon_create(const char* class_id, int32_t class_id_length) {
    const std::lock_guard guard(stateMutex);
    // The length is used as given, so the identifier need not end in a NUL.
    std::string id(class_id, static_cast<std::size_t>(class_id_length));
    callLog.Add("create " + id);
    const std::size_t dot = id.rfind('.');
    // Without a dot the whole identifier is the short name. "Lib.Sub.clsData" gives "clsData".
    return new spc_object{id, dot == std::string::npos ? id : id.substr(dot + 1), {}};
}

SPC_EXPORT void spc_addon_release(spc_object* object) {
    const std::lock_guard guard(stateMutex);
    callLog.Add("release " + object->classId);
    delete object;
}

SPC_EXPORT int32_t spc_addon_get(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count, spc_value* result,
                                 spc_error* error) {
    const std::lock_guard guard(stateMutex);
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    const std::string line = AccessText(*object, "get", member, indices, index_count);
    // A scripted failure stops the access before any read takes place.
    if (const int32_t number = Failure(member)) return Fail(*object, error, number, line);
    // Neither table has the member, so the read fails with 438.
    if (!Read(*object, member, indices, index_count, result)) {
        return Fail(*object, error, 438, line);
    }
    callLog.Add(line);
    return SPC_OK;
}

SPC_EXPORT int32_t spc_addon_put(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count,
                                 const spc_value* value, spc_error* error) {
    const std::lock_guard guard(stateMutex);
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    const std::string line =
        AccessText(*object, "put", member, indices, index_count) + " " + PutText(*value);
    // A failing put is logged and stores nothing.
    if (const int32_t number = Failure(member)) return Fail(*object, error, number, line);
    callLog.Add(line);
    // The key includes the indices, so Symbol(3) and Symbol(4) are kept apart. A later put
    // replaces the value.
    object->members[MemberKey(member, indices, index_count)] = Owned(*value);
    return SPC_OK;
}

SPC_EXPORT int32_t spc_addon_call(spc_object* object, const char* name, int32_t name_length,
                                  spc_value* args, int32_t arg_count, spc_value* result,
                                  spc_error* error) {
    const std::lock_guard guard(stateMutex);
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    std::string line = AccessText(*object, "call", member);
    // The arguments follow the name after one space and are separated by ", ".
    for (int32_t k = 0; k < arg_count; ++k) line += (k == 0 ? " " : ", ") + PutText(args[k]);
    if (const int32_t number = Failure(member)) return Fail(*object, error, number, line);
    callLog.Add(line);
    // A scripted value of the method's name is its result.
    ReadMember(script.values, member, nullptr, 0, result);
    return SPC_OK;
}

SPC_EXPORT void spc_recording_addon_script(const char* text, int32_t length) {
    const std::lock_guard guard(stateMutex);
    // Each script starts a fresh test: earlier failures, values and log lines are gone. Objects
    // already created keep what was put on them.
    script = Script{};
    callLog.Clear();
    // A negative length counts as zero and gives an empty script.
    std::istringstream in(std::string(text, static_cast<std::size_t>(std::max(length, 0))));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) ScriptLine(line);
    }
}

SPC_EXPORT int32_t spc_recording_addon_log(char* buffer, int32_t capacity) {
    // Returns the whole log length even when capacity is smaller, so a caller can size a buffer
    // and call again.
    return callLog.CopyTo(buffer, capacity);
}

// The exports of this add-on have the types the tests expect.
static_assert(std::is_same_v<decltype(&spc_recording_addon_script), spc_recording_addon_script_fn>);
static_assert(std::is_same_v<decltype(&spc_recording_addon_log), spc_recording_addon_log_fn>);
