// The data-wizard stand-in: an outside add-on (only the C interface, no
// platform library) that serves records from a CSV file, as the charting
// program's data wizard serves them from its sources.
//
// It keeps what is put into it. GetArray(strStartIndex, lngStartOffset)
// reads the file named by the ExDataFileName put into it: the first line
// holds the field names, every later line one record, fields split at
// commas (no quoting), an empty field read as Null. It answers the records
// after the one whose index field (ExDataIndexField) equals strStartIndex;
// without an index field, after record number strStartIndex (1-based); with
// an empty strStartIndex, after the first lngStartOffset records. The result
// is a two-dimensional Variant array, column by record, with the columns the
// chart's settings ask for, in the chart library's order: index, label, the
// value fields (ExDataChartFields), question, comments and log-number fields,
// symbol; lngStartOffset comes back as the number of records before the first
// one answered. With no record left the result is Empty and NoMoreDataToGet
// reads True. Cancel reads True while the environment variable
// SPC_FAKE_WIZARD_CANCEL is "1".
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fakes/addon_values.h"

namespace {

using namespace addon_fakes;

constexpr int kLastField = 19;
using Record = std::vector<std::string>;

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r' && c != '\n') {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

struct spc_object {
    Members members;
    bool noMoreData = false;

    std::string Text(const std::string& name) const {
        const auto found = members.find(MemberKey(name));
        if (found == members.end() || found->second.Get().type != SPC_TYPE_STRING) return {};
        return std::string(View(found->second.Get().u.string_value));
    }
    int FileType() const {
        const auto found = members.find(MemberKey("ExDataFileType"));
        return found == members.end() ? 0 : static_cast<int>(NumberOf(found->second.Get()));
    }
    std::string Field(const char* list, int k) const {
        return Text(std::string(list) + "(" + std::to_string(k) + ")");
    }
};

namespace {

// The source fields of the answer's columns, in their order.
std::vector<std::string> ColumnFields(const spc_object& o) {
    std::vector<std::string> fields;
    const std::string index = o.Text("ExDataIndexField");
    if (!index.empty() || o.FileType() == 2 || o.FileType() == 3) fields.push_back(index);
    if (!o.Text("ExDataLabelField").empty()) fields.push_back(o.Text("ExDataLabelField"));
    for (const char* list :
         {"ExDataChartFields", "ExDataQuestionFields", "ExDataCommentsFields", "ExDataLogFields"}) {
        for (int k = 0; k <= kLastField; ++k) {
            if (!o.Field("ExDataChartFields", k).empty() && !o.Field(list, k).empty()) {
                fields.push_back(o.Field(list, k));
            }
        }
    }
    if (!o.Text("ExDataSymbolField").empty()) fields.push_back(o.Text("ExDataSymbolField"));
    return fields;
}

// How many records come before the first one to answer.
std::size_t RecordsToSkip(const spc_object& o, const std::vector<Record>& records,
                          const Record& names, const std::string& startIndex, double offset) {
    if (startIndex.empty()) return offset > 0 ? static_cast<std::size_t>(offset) : 0;
    const std::string indexField = o.Text("ExDataIndexField");
    if (indexField.empty()) return static_cast<std::size_t>(std::strtoul(startIndex.c_str(), nullptr, 10));
    std::size_t column = 0;
    while (column < names.size() && names[column] != indexField) ++column;
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (column < records[r].size() && records[r][column] == startIndex) return r + 1;
    }
    return 0;
}

spc_value VariantText(const std::string& text) {
    spc_value v{};
    if (text.empty()) {
        v.type = SPC_TYPE_NULL;
        return v;
    }
    v.type = SPC_TYPE_STRING;
    v.u.string_value = NewString(text);
    v.flags = SPC_VALUE_FROM_ADDON;
    return v;
}

// The answer's table in add-on memory, or Empty when no record is left.
spc_value Answer(spc_object& o, const std::string& startIndex, spc_value& offset) {
    std::ifstream file(o.Text("ExDataFileName"), std::ios::binary);
    std::string line;
    std::getline(file, line);
    const Record names = SplitFields(line);
    std::vector<Record> records;
    while (std::getline(file, line)) {
        if (!line.empty() && line != "\r") records.push_back(SplitFields(line));
    }
    const std::size_t skip = RecordsToSkip(o, records, names, startIndex, NumberOf(offset));
    WriteNumber(offset.type, static_cast<double>(std::min(skip, records.size())), &offset.u);
    o.noMoreData = skip >= records.size();
    if (o.noMoreData) return spc_value{};
    const std::vector<std::string> fields = ColumnFields(o);
    const std::size_t rows = records.size() - skip;
    auto* items = new spc_value[fields.size() * rows];
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            std::size_t column = 0;
            while (column < names.size() && names[column] != fields[f]) ++column;
            const Record& record = records[skip + r];
            items[f + r * fields.size()] = VariantText(column < record.size() ? record[column] : "");
        }
    }
    spc_value table{};
    table.type = SPC_TYPE_ARRAY;
    table.flags = SPC_VALUE_FROM_ADDON;
    table.u.array_value = {SPC_TYPE_VARIANT, 2,
                           {{0, static_cast<int32_t>(fields.size()) - 1},
                            {0, static_cast<int32_t>(rows) - 1}},
                           items};
    return table;
}

spc_value Flag(bool value) {
    spc_value v{};
    v.type = SPC_TYPE_BOOLEAN;
    v.u.boolean_value = value ? -1 : 0;
    return v;
}

}  // namespace

SPC_EXPORT spc_object* spc_addon_create(const char*, int32_t) { return new spc_object; }

SPC_EXPORT void spc_addon_release(spc_object* object) { delete object; }

SPC_EXPORT int32_t spc_addon_get(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count, spc_value* result,
                                 spc_error* error) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    const std::string key = MemberKey(member);
    if (key == "CANCEL") {
        const char* cancel = std::getenv("SPC_FAKE_WIZARD_CANCEL");
        *result = Flag(cancel != nullptr && std::string_view(cancel) == "1");
        return SPC_OK;
    }
    if (key == "NOMOREDATATOGET") {
        *result = Flag(object->noMoreData);
        return SPC_OK;
    }
    if (ReadMember(object->members, member, indices, index_count, result) == Lookup::kFound) {
        return SPC_OK;
    }
    return Failed(error, 438, "RiveVozOR.clsData");
}

SPC_EXPORT int32_t spc_addon_put(spc_object* object, const char* name, int32_t name_length,
                                 const spc_value* indices, int32_t index_count,
                                 const spc_value* value, spc_error*) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    object->members[MemberKey(member, indices, index_count)] = Owned(*value);
    return SPC_OK;
}

SPC_EXPORT int32_t spc_addon_call(spc_object* object, const char* name, int32_t name_length,
                                  spc_value* args, int32_t arg_count, spc_value* result,
                                  spc_error* error) {
    const std::string_view member(name, static_cast<std::size_t>(name_length));
    if (MemberKey(member) != "GETARRAY" || arg_count != 2) {
        return Failed(error, 438, "RiveVozOR.clsData");
    }
    const std::string startIndex =
        args[0].type == SPC_TYPE_STRING ? std::string(View(args[0].u.string_value)) : "";
    *result = Answer(*object, startIndex, args[1]);
    return SPC_OK;
}
