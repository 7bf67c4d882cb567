/*
 * Resets a dial by expanding the field table into one AssignFresh call per field. Each call
 * converts the table's fresh value to the field's type, for example 0 to Single or reset.fileName
 * to std::string.
 */
#include "dashboard/core/dial_record.h"

namespace dashboard {
namespace {

template <typename T, typename V>
void AssignFresh(T& field, const V& value) {
    field = T(value);
}

// This overload is chosen for kKeep, so the indicator symbol codes keep what the slot held.
template <typename T>
void AssignFresh(T&, KeepField) {}

}  // namespace

TargetList OneEmptyTarget() { return TargetList(1, 1); }

void ResetDialRecord(DialRecord& record, const DialResetContext& reset) {
#define DASHBOARD_RESET_DIAL_FIELD(type, name, fresh, line, codec) AssignFresh(record.name, fresh);
    DASHBOARD_DIAL_RECORD_FIELDS(DASHBOARD_RESET_DIAL_FIELD)
#undef DASHBOARD_RESET_DIAL_FIELD
}

}  // namespace dashboard
