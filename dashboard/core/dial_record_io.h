#pragma once
// A dial's record in the dashboard file, read and written from the dial
// record's field table.
#include <string_view>

#include "dashboard/core/dashboard_file_format.h"
#include "dashboard/core/dial_record.h"
#include "platform/runtime/item_file.h"

namespace dashboard {

// Every line of the record, the file name given as it is to be written, and
// the closing kEndOfDial line.
void WriteDialRecord(platform::ItemWriter& writer, const DialRecord& dial,
                     std::string_view fileName);

// The lines after the file name, skipping the parts whose keywords the
// keyword line lacks; those keep the values the dial was made with, except
// the shown limit and value texts, which are made from the numbers. With
// `endMarked`, lines up to kEndOfDial (in any letter case) are passed.
void ReadDialRecord(platform::ItemReader& reader, DialRecord& dial, const KeywordLine& keywords,
                    bool endMarked);

}  // namespace dashboard
