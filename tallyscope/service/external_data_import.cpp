/*
 * Brings records from the data wizard component into the working chart. GetExternalData creates
 * the component by name, and while ComponentInUse holds the add-on call mode, RunExchange hands
 * the component the chart's settings and takes back a record table and the settings.
 * ImportRecordTable then checks the table's shape against the numbered columns. It moves the chart
 * along when the records would pass its last position, resizes the chart, places each record
 * through PlaceRecord and recalculates. Results are reported in the chart's lngChartError, and
 * MoveGuard keeps a copy of the chart so that a failure after a move along puts it back.
 * KeepNumberCharacters, ReadValueText and IsAnswered turn single fields into values and answers
 * for the record placing.
 */
#include "tallyscope/service/external_data_import.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/components/component_factory.h"
#include "platform/components/late_bound.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/move_chart_along.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/split_checks.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/service/addon/addon_call.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/external_data_records.h"
#include "tallyscope/spc/rescale.h"

namespace tallyscope {

namespace {

using platform::LateBoundObject;
using platform::Variant;
using ObjectRef = std::shared_ptr<LateBoundObject>;

// Error for no new data. It is also set when the component cannot be created, returns Empty, or
// returns a table with no records.
constexpr Long kNoNewData = 3021;
// Error for a cancel in the component, a table without the asked-for columns, or a size the chart
// refused.
constexpr Long kFailed = -1;
// Characters a number text may hold: digits, both separators, exponent and signs, and the
// parentheses that ReadValueText reads as a minus.
constexpr std::string_view kNumberCharacters = "0123456789,.Ee-+()";

// IsAddOnCallRunning is True while the component is in use.
class ComponentInUse {
  public:
    // The mode is set on construction and cleared on destruction, so it also ends when
    // GetExternalData returns early inside the block or creating the component throws.
    ComponentInUse() { SetAddOnCallMode(); }
    ~ComponentInUse() { ClearAddOnCallMode(); }
    // Not copyable, because a copy would clear the mode a second time.
    ComponentInUse(const ComponentInUse&) = delete;
    ComponentInUse& operator=(const ComponentInUse&) = delete;
};

ObjectRef CreateComponent(const std::string& name) {
    try {
        return platform::CreateLateBoundObject(name + ".clsData");
    } catch (const platform::RuntimeError& error) {
        Chart().lngChartError = kNoNewData;
        ShowLibraryMessage("There was an error accessing \r\n" + name + "\r\n\r\n" +
                               error.Description(),
                           platform::message_box::kExclamation);
        return nullptr;
    }
}

// What the component answered.
struct Exchange {
    Variant records;
    bool cancelled = false;
    bool noMoreData = false;
    // The offset as GetArray's second argument held it after the call, or the one passed in when
    // that call failed.
    Long startOffset = 0;
};

// Puts the chart's settings and blocks, asks for the records after the
// start index, and reads the settings back unless the person cancelled.
Exchange RunExchange(LateBoundObject& component, const std::string& startIndex, Long startOffset) {
    WorkingChart& c = Chart();
    Exchange answer;
    answer.startOffset = startOffset;
    // Each exchange step runs through Skippable, so a property or call the component rejects only
    // skips that step and the exchange goes on.
    Skippable([&] { PutExDataToAddOn(component); });
    Skippable([&] { PutChartTypeToAddOn(component); });
    Skippable([&] { PutLabelsToAddOn(component); });
    Skippable([&] { PutTitlesToAddOn(component); });
    Skippable([&] { component.Put("IsDataIn", Variant::BooleanFlag(DoAllSplitsHaveTwoPoints())); });
    Skippable([&] {
        // args is read back after the call, so whatever Call leaves in the second slot becomes the
        // start offset used for record numbering.
        std::vector<Variant> args{Variant(startIndex), Variant(startOffset)};
        answer.records = component.Call("GetArray", args);
        answer.startOffset = args[1].ToLong();
    });
    Skippable([&] { answer.cancelled = IsTrue(component.Get("Cancel").ToBoolean()); });
    // A cancel returns before GetExDataFromAddOn, so settings changed in the component before
    // cancelling are not taken back.
    if (answer.cancelled) return answer;
    // The advanced details are copied before the read-back, to tell afterwards whether the
    // component changed them.
    const std::string details1 = c.ExDataStrAdvancedDetails1;
    const std::string details2 = c.ExDataStrAdvancedDetails2;
    Skippable([&] { GetExDataFromAddOn(component); });
    Skippable([&] { answer.noMoreData = IsTrue(component.Get("NoMoreDataToGet").ToBoolean()); });
    // With no more data, GetExternalData stops before ImportRecordTable, whose placing path marks
    // the chart changed, so changed advanced details are marked here instead.
    if (answer.noMoreData && IsTrue(c.ExDataBlnUseAdvancedDLLHandling) &&
        (details1 != c.ExDataStrAdvancedDetails1 || details2 != c.ExDataStrAdvancedDetails2)) {
        c.blnDataChanged = kTrue;
    }
    return answer;
}

// The record table, when the result is one with the columns asked for.
const platform::VariantArray* RecordTable(const Variant& result, const ImportColumns& columns) {
    if (!result.IsArray()) return nullptr;
    const platform::VariantArray& table = result.AsArray();
    if (table.Rank() != 2) return nullptr;
    // Example: with columns.count 5, a table whose first dimension runs 0 to 3 has 4 columns and
    // is refused. Columns beyond count are allowed.
    if (Long{table.UBound(1)} - table.LBound(1) + 1 < columns.count) return nullptr;
    return &table;
}

// Where the records go once the chart has room for them.
struct Placement {
    // firstPosition is the chart position of the first record placed, firstRecord is that record's
    // index in the table's second dimension, and lastPosition is the chart position of the last
    // record.
    Long firstPosition;
    Long firstRecord;
    Long lastPosition;
};

// The working chart as it was before a move along, put back when the
// import cannot go on.
class MoveGuard {
  public:
    bool Moved() const { return saved_ != nullptr; }
    // Copies the whole working chart before MoveChartAlong, so Restore can put back the state from
    // before the move.
    void Save() { saved_ = std::make_unique<WorkingChart>(Chart()); }
    // Restore without a prior Save leaves the chart as it is, which lets SizeChart call it whether
    // or not a move happened.
    void Restore() {
        if (saved_) Chart() = std::move(*saved_);
        saved_.reset();
    }

  private:
    std::unique_ptr<WorkingChart> saved_;
};

// Moves the chart along when the records would pass its last position;
// false (with lngChartError set and the chart restored) when that failed.
bool MakeRoom(Placement& at, Long count, MoveGuard& guard, bool& markedNoLimits, bool& moveResult) {
    const Long max = GetMaxNumberOfData();
    if (at.lastPosition <= max - 1) return true;
    // Example: with max 100, firstPosition 95 and 10 records, lastPosition is 104 and shift is 5,
    // so the chart moves along 5 and the records go to positions 90 to 99.
    const Long shift = at.lastPosition - (max - 1);
    guard.Save();
    try {
        moveResult = IsTrue(MoveChartAlong(shift, markedNoLimits));
    } catch (const platform::RuntimeError& error) {
        guard.Restore();
        Chart().lngChartError = error.Number();
        return false;
    }
    at.firstPosition -= shift;
    // More records than the chart holds: with max 100, firstPosition 20 and 150 records,
    // firstPosition becomes -50. The first 50 records are skipped, and the newest 100 fill
    // positions 0 to 99.
    if (at.firstPosition < 0) {
        at.firstRecord += count - max;
        at.firstPosition = 0;
    }
    at.lastPosition = max - 1;
    return true;
}

bool SizeChart(const Placement& at, MoveGuard& guard) {
    WorkingChart& c = Chart();
    // The chart's last position is the subgroup count for subgroup charts and the value count
    // otherwise.
    const Long last = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    // The size is set to lastPosition + 1 when the records pass that last position, and also
    // whenever not every split has two points and no template is set.
    const bool grow = (!IsTrue(DoAllSplitsHaveTwoPoints()) && c.Template.empty()) ||
                      at.lastPosition > last;
    if (!grow) return true;
    if (IsTrue(ChangeNumberOfData(static_cast<Integer>(at.lastPosition + 1), kFalse))) return true;
    ShowLibraryMessage("error in GetExternalData, changenumdata", platform::message_box::kOkOnly);
    // Undoes any move along made by MakeRoom before the failure is reported.
    guard.Restore();
    Chart().lngChartError = kFailed;
    return false;
}

// Places the records from the first position on, until the table or the
// end index ends.
void PlaceRecords(const ImportColumns& columns, const ImportRecords& records, const Placement& at,
                  Long startOffset) {
    WorkingChart& c = Chart();
    // A label column sets HAxLT to 5, the value CutToImportedSize checks before clearing labels,
    // and clears the label parameters before any record's label is placed.
    if (columns.label >= 0) {
        c.HAxLT = 5;
        for (Long i = 1; i <= kLabelParameters; ++i) c.HAxlD(i).clear();
    }
    // Record firstRecord + r goes to position firstPosition + r, up to the table's last record;
    // MakeRoom has kept that range within the chart.
    for (Long r = 0; r <= records.LastRecord() - at.firstRecord; ++r) {
        const Long record = at.firstRecord + r;
        const Long p = at.firstPosition + r;
        PlaceRecord(c, columns, records, record, p);
        Skippable([&] {
            // The last index is the record's index field when the settings name one, else a record
            // number. Example: startOffset 1, firstRecord 0 and r 4 give "6".
            c.ExDataLastIndex = !c.ExDataIndexField.empty()
                                    ? records.Text(columns.index, record)
                                    : TrimStr(startOffset + r + at.firstRecord + 1);
        });
        // This is updated on each record, so after the loop it holds the position of the last
        // record placed, where the next append starts.
        c.ExDataLastHAxLPosition = static_cast<Integer>(p);
        // The match is trimmed and ignores case, and it is tested after the record is placed, so
        // the end-index record is the last one taken.
        if (!c.ExDataEndIndex.empty() &&
            platform::EqualsIgnoreCase(platform::Trim(c.ExDataEndIndex),
                                       platform::Trim(c.ExDataLastIndex))) {
            break;
        }
    }
}

void Recalculate() {
    Skippable([] {
        // When every split has two points, the stored scaling is kept; otherwise the chart is
        // rescaled. A RuntimeError here is skipped, so the placed data stays.
        if (IsTrue(DoAllSplitsHaveTwoPoints())) {
            RecalculateWithStoredScaling(2);
            return;
        }
        CheckedArray<Integer> top(0, 1), bottom(0, 1);
        RescaleAndRecalculate(1, top, bottom);
    });
}

// Steps 8 on: the records into the chart.
void ImportRecordTable(const Exchange& answer, const ImportColumns& columns, Long firstPosition) {
    WorkingChart& c = Chart();
    // An Empty result means the component returned nothing, which counts as no new data rather
    // than a failure.
    if (answer.records.IsEmpty()) {
        c.lngChartError = kNoNewData;
        return;
    }
    const platform::VariantArray* table = RecordTable(answer.records, columns);
    if (table == nullptr) {
        c.lngChartError = kFailed;
        return;
    }
    const ImportRecords records(*table);
    // Counts the records between the second dimension's bounds; an upper bound below the lower
    // bound gives zero or less, which counts as no new data.
    const Long count = records.LastRecord() - records.FirstRecord() + 1;
    if (count <= 0) {
        c.lngChartError = kNoNewData;
        return;
    }
    Placement at{firstPosition, records.FirstRecord(), firstPosition + count - 1};
    MoveGuard guard;
    bool markedNoLimits = false, moveResult = true;
    // Either step sets its own error and has already restored any move along before returning
    // false.
    if (!MakeRoom(at, count, guard, markedNoLimits, moveResult)) return;
    if (!SizeChart(at, guard)) return;
    PlaceRecords(columns, records, at, answer.startOffset);
    // When a move along was made but returned false and set markedNoLimits, a chart whose splits
    // all have two points gets SplitNone(0) turned off again.
    if (guard.Moved() && !moveResult && markedNoLimits && IsTrue(DoAllSplitsHaveTwoPoints())) {
        c.SplitNone(0) = kFalse;
    }
    Recalculate();
    c.blnDataChanged = kTrue;
}

bool HasLogColumn(const ImportColumns& columns) {
    for (const Long column : columns.log) {
        if (column >= 0) return true;
    }
    return false;
}

}  // namespace

std::string DataWizardComponentName() {
    const WorkingChart& c = Chart();
    return IsTrue(c.ExDataBlnUseAdvancedDLLHandling) ? c.ExDataStrCreateObjectName
                                                     : DataWizardName();
}

void GetExternalData(Long lngFirstPosition, const std::string& strStartIndex,
                     Long lngStartOffset) {
    WorkingChart& c = Chart();
    c.lngChartError = 0;
    // This call may set lngChartError itself, which is why the error is reset just before it and
    // checked just after.
    const Long subIndexUBound = GetDataSubIndexUBound();
    if (c.lngChartError != 0) return;
    // A larger sub-index would run past the per-sub-index arrays in ImportColumns, which hold
    // kLastExternalField + 1 entries.
    if (subIndexUBound > kLastExternalField) {  // more values per position than fields
        c.lngChartError = kNoNewData;
        return;
    }
    // The name is taken before the advanced fields are cleared; without advanced handling it does
    // not come from them.
    const std::string name = DataWizardComponentName();
    if (!IsTrue(c.ExDataBlnUseAdvancedDLLHandling)) {
        c.ExDataStrCreateObjectName.clear();
        c.ExDataStrAdvancedDetails1.clear();
        c.ExDataStrAdvancedDetails2.clear();
    }
    Exchange answer;
    {
        // The add-on call mode covers only creating the component and the exchange, and it ends
        // before any record is placed.
        const ComponentInUse inUse;
        ObjectRef component = CreateComponent(name);
        if (!component) return;
        answer = RunExchange(*component, strStartIndex, lngStartOffset);
    }
    // A cancel reports kFailed and a component with nothing more reports kNoNewData; the chart's
    // points stay untouched in both cases.
    if (answer.cancelled || answer.noMoreData) {
        c.lngChartError = answer.cancelled ? kFailed : kNoNewData;
        return;
    }
    // Columns are numbered after the exchange, from the settings the component may just have
    // handed back.
    const ImportColumns columns = NumberImportColumns(c, subIndexUBound);
    if (HasLogColumn(columns)) {
        c.blnLogNos = kTrue;
        // Log numbers are switched on for the chart, and a default title is given only when none
        // is set.
        if (c.LogNosTitle.empty()) c.LogNosTitle = "Log No.";
    }
    ImportRecordTable(answer, columns, lngFirstPosition);
}

std::string KeepNumberCharacters(const Variant& value) {
    if (value.IsNull()) return {};
    const std::string text = platform::Trim(value.ToString());
    std::string kept;
    // Only the text before the first inner blank is scanned, or the whole text when there is none.
    // Example: " 1 234 " trims to "1 234" and keeps "1".
    for (const char ch : text.substr(0, text.find(' '))) {
        if (kNumberCharacters.find(ch) != std::string_view::npos) kept += ch;
    }
    return kept;
}

std::optional<Single> ReadValueText(const std::string& text) {
    std::string number = text;
    bool negative = false;
    // Parentheses mark a negative: "(12.5)" is parsed as 12.5 and then negated.
    if (number.size() >= 2 && number.front() == '(' && number.back() == ')') {
        number = number.substr(1, number.size() - 2);
        negative = true;
    }
    const platform::LocaleSettings& locale = platform::CurrentLocale();
    // The thousands separator is dropped only when it differs from the decimal sign. Example:
    // "1,234.5" with a comma separator reads as 1234.5.
    if (locale.thousandsSeparator != locale.decimalSign) {
        std::erase(number, locale.thousandsSeparator);
    }
    const std::optional<Double> value = platform::ParseLocaleNumber(number);
    // A value beyond a Single's range gives nothing rather than an overflowed Single.
    if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
    return static_cast<Single>(negative ? -*value : *value);
}

bool IsAnswered(const Variant& field) {
    switch (field.Type()) {
        case platform::VariantType::kNull:
        case platform::VariantType::kEmpty:
            return false;
        case platform::VariantType::kString: {
            // For strings, blank text and the listed no-words are unanswered. Text that is not a
            // number counts as answered, so "yes" does. A number answers unless it is zero, so
            // "0.0" does not.
            const std::string text = platform::LCase(platform::Trim(field.AsString()));
            if (text.empty() || text == "n" || text == "no" || text == "false") return false;
            const std::optional<Double> number = platform::ParseLocaleNumber(text);
            return !number || *number != 0;
        }
        default:
            // Other types: a number answers when it is nonzero, and any non-numeric value counts
            // as answered.
            return field.IsNumeric() ? field.ToDouble() != 0 : true;
    }
}

}  // namespace tallyscope
