/*
 * Backs the category editor of the Pareto settings: the model loads category rows, the category
 * type and its type code from the stored settings, lets the user edit, add, remove, copy and paste
 * rows, and writes them back on OK. The symbol list maps positions to one-character texts and
 * numeric codes, which are the form symbol references take in storage. Date aspects replace the
 * rows with generated fixed lists. Rows are numbered from 1 in every public method, and the load
 * always leaves at least one row.
 */
#include "dashboard/charts/pareto_categories.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/services/clipboard.h"

namespace dashboard::charts {
namespace {

namespace box = platform::message_box;
// Message-box style flags are summed, so each combination is one constant.
constexpr platform::Long kExclamation = box::kExclamation;
constexpr platform::Long kOkCancelExclamation = box::kExclamation + box::kOkCancel;
constexpr platform::Long kYesNoQuestionDefaultNo =
    box::kQuestion + box::kYesNo + box::kDefaultButton2;

// Positions 0 to 25 of the symbol list are the letters A to Z. Later positions are digits.
constexpr int kLetters = 26;
// The last position of the symbol list is kept for the unassigned reference.
constexpr int kUnassigned = kSymbolListSize - 1;

void Warn(std::string_view text) { ShowMsgBox(text, kExclamation); }

bool AnsweredOk(std::string_view question) {
    return ShowMsgBox(question, kOkCancelExclamation) == platform::message_answer::kOk;
}

// The first two characters of a stored type code, trimmed and lower-cased.
std::string CodeKey(const std::string& code) {
    // For example, " EXact" gives "ex". Only this two-letter key is compared, so longer stored
    // codes still match.
    return platform::Left(platform::LCase(platform::Trim(code)), 2);
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

// --- The symbol list ------------------------------------------------------

std::string SymbolListText(int position) {
    // Positions outside the list give an empty text, which no in-range position produces.
    if (position < 0 || position >= kSymbolListSize) return {};
    if (position == kUnassigned) return "UNASSIGNED";
    // For example, position 2 gives "C", and position 27 gives '0' + 1, that is "1".
    return std::string(
        1, static_cast<char>(position < kLetters ? 'A' + position : '0' + position - kLetters));
}

platform::Long SymbolListCode(int position) {
    // The unassigned slot is stored as -1 rather than as a character code.
    if (position == kUnassigned) return -1;
    const std::string text = SymbolListText(position);
    // The code is the character value of the single-character text, so position 0 gives 65.
    // Out-of-range positions give 0, which no listed position uses.
    return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

int SymbolOfStoredReference(std::string_view reference) {
    // Only whole numbers can match. Unparsable or fractional stored text gives kNoSymbol.
    const std::optional<platform::Double> number = platform::ParseNumber(reference);
    if (!number || *number != std::floor(*number)) return kNoSymbol;
    for (int position = 0; position < kSymbolListSize; ++position) {
        // A linear search back through the codes, so "-1" finds the unassigned slot and "65" finds
        // position 0.
        if (SymbolListCode(position) == *number) return position;
    }
    return kNoSymbol;
}

int SymbolOfText(std::string_view text) {
    // Upper-casing first makes "b" find position 1 and "unassigned" find the last slot. Blank text
    // matches nothing.
    const std::string wanted = platform::UCase(text);
    for (int position = 0; position < kSymbolListSize; ++position) {
        if (SymbolListText(position) == wanted) return position;
    }
    return kNoSymbol;
}

// --- Date aspects -----------------------------------------------------------

std::string_view DateAspectCode(DateAspect aspect) {
    switch (aspect) {
        case DateAspect::kWeekDay:
            return "wd";
        case DateAspect::kMonth:
            return "mo";
        case DateAspect::kFourWeekPeriod:
            return "4w";
        case DateAspect::kQuarter:
            return "qu";
    }
    // Reached only for values outside the enum, which then fall back to the weekday code.
    return "wd";
}

std::vector<CategoryRow> DateAspectRows(DateAspect aspect) {
    const platform::DateNames& names = platform::CurrentDateNames();
    auto shortMonth = [&](int month) {
        // Months are 1-based, so month 1 reads element 0 of the locale's short names.
        return names.shortMonths[static_cast<std::size_t>(month - 1)];
    };
    std::vector<CategoryRow> rows;
    auto add = [&](std::string reference, std::string name) {
        rows.push_back({kNoSymbol, std::move(reference), std::move(name)});
    };
    switch (aspect) {
        case DateAspect::kWeekDay:
            // 15 to 21 December 2003 run from Monday to Sunday.
            for (int i = 1; i <= 7; ++i) {
                // The weekday of each date, less one, indexes the locale name tables, so the rows
                // run in the order of those dates.
                const auto day = static_cast<std::size_t>(
                    platform::Weekday(platform::DateSerial(2003, 12, 14 + i)) - 1);
                add("Weekday " + names.shortWeekdays[day], names.weekdays[day]);
            }
            break;
        case DateAspect::kMonth:
            for (int i = 1; i <= 12; ++i)
                add("Month " + shortMonth(i), names.months[static_cast<std::size_t>(i - 1)]);
            break;
        case DateAspect::kFourWeekPeriod:
            for (int i = 1; i <= 13; ++i) {
                // For example, i = 1 gives "Weeks 1 to 4" and i = 13 gives "Weeks 49 to 52".
                const std::string reference = "Weeks " + Number(4 * i - 3) + " to " + Number(4 * i);
                add(reference, Number(i) + "-" + reference);
            }
            break;
        case DateAspect::kQuarter:
            for (int i = 1; i <= 4; ++i) {
                // For example, i = 2 takes months 4 and 6, giving the short names of April and
                // June joined by " to ".
                const std::string reference = shortMonth(3 * i - 2) + " to " + shortMonth(3 * i);
                add(reference, Number(i) + "-" + reference);
            }
            break;
    }
    return rows;
}

// --- Load -------------------------------------------------------------------

ParetoCategoriesModel::ParetoCategoriesModel(const ParetoSettings& settings) {
    // Any non-zero stored setting turns on incrementing references.
    incrementReferences_ = ReadIntegerSetting(settings::kIncrementReferences) != 0;
    const platform::Long storedType = settings.lngCategoryType;
    // Only the stored values 0 to 2 map to a category type. Anything else is warned about and
    // treated as search text.
    if (storedType < 0 || storedType > 2) {
        Warn(
            "The Categories must have been made with a leter version of this program. The Type of "
            "Category is not supported and so will be replaced by 'Search Text'.");
        type_ = CategoryType::kSearchText;
    } else {
        type_ = static_cast<CategoryType>(storedType);
    }
    // Rows are read before the type code because LoadRows only needs type_. A date-aspect type
    // then discards them and rebuilds from the aspect the code selected.
    LoadRows(settings);
    LoadTypeCode(settings.strTypeCode);
    if (type_ == CategoryType::kDateAspect) rows_ = DateAspectRows(aspect_);
}

void ParetoCategoriesModel::LoadRows(const ParetoSettings& settings) {
    // The stored count is clamped, so a negative or oversized count cannot read beyond the arrays.
    const int count = std::clamp<int>(settings.intCategoryCount, 0, kMaxCategoryRows);
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
        CategoryRow row;
        if (type_ == CategoryType::kSymbols) {
            // Symbol references are stored as numeric character codes and are turned back into
            // list positions. Other types keep the text as it stands.
            row.symbol = SymbolOfStoredReference(settings.strCategoryReferences[k]);
        } else {
            row.reference = settings.strCategoryReferences[k];
        }
        row.name = settings.strCategoryNames[k];
        rows_.push_back(std::move(row));
    }
    if (rows_.empty()) {
        // An empty store still yields one blank row, which Remove relies on. For symbols its
        // default comes from the rules of DefaultReferenceListIndex for row 1.
        rows_.emplace_back();
        if (type_ == CategoryType::kSymbols) rows_[0].symbol = DefaultReferenceListIndex(1);
    }
}

void ParetoCategoriesModel::LoadTypeCode(const std::string& code) {
    const std::string key = CodeKey(code);
    if (type_ == CategoryType::kDateAspect) {
        static constexpr DateAspect kAspects[] = {DateAspect::kWeekDay, DateAspect::kMonth,
                                                  DateAspect::kFourWeekPeriod,
                                                  DateAspect::kQuarter};
        const auto* found = std::find_if(std::begin(kAspects), std::end(kAspects),
                                         [&](DateAspect a) { return DateAspectCode(a) == key; });
        if (found != std::end(kAspects)) {
            aspect_ = *found;
        } else {
            // An unknown code keeps the aspect the model already had.
            Warn("Unknown date type: " + code);
        }
    }
    // Any key other than "ex", including an empty one, means a non-exact search.
    if (type_ == CategoryType::kSearchText) exactMatch_ = key == "ex";
}

void ParetoCategoriesModel::SaveIncrementReferences() const {
    // True is saved as "-1", and the constructor reads any non-zero value back as true.
    SaveSetting(settings::kIncrementReferences, incrementReferences_ ? "-1" : "0");
}

// --- Rows -------------------------------------------------------------------

const CategoryRow& ParetoCategoriesModel::Row(int row) const {
    // Rows are 1-based. at() throws std::out_of_range for row 0 or a row past the end.
    return rows_.at(static_cast<std::size_t>(row - 1));
}

CategoryRow& ParetoCategoriesModel::MutableRow(int row) {
    return rows_.at(static_cast<std::size_t>(row - 1));
}

void ParetoCategoriesModel::SetSymbol(int row, int symbol) {
    // Positions outside the list are stored as kNoSymbol.
    MutableRow(row).symbol = symbol >= 0 && symbol < kSymbolListSize ? symbol : kNoSymbol;
}

void ParetoCategoriesModel::SetReference(int row, std::string reference) {
    MutableRow(row).reference = std::move(reference);
}

void ParetoCategoriesModel::SetName(int row, std::string name) {
    MutableRow(row).name = std::move(name);
}

std::string_view ParetoCategoriesModel::ReferenceHeading() const {
    switch (type_) {
        case CategoryType::kSymbols:
            return "Category Symbols";
        case CategoryType::kDateAspect:
            return "Category Date Aspect";
        case CategoryType::kSearchText:
            return "Category Search Text";
    }
    return "Category Reference";
}

int ParetoCategoriesModel::DefaultReferenceListIndex(int row, std::string_view forceDefault) const {
    std::string wanted(forceDefault);
    // A non-empty forceDefault wins over both the name rule and the increment rule.
    if (wanted.empty()) {
        if (!incrementReferences_) {
            // Without incrementing, the symbol is the first letter of the trimmed name, so "bolts"
            // gives "b", which matches "B". A blank name gives no symbol.
            wanted = platform::Left(platform::Trim(Row(row).name), 1);
        } else if (row == 1) {
            wanted = "A";
        } else {
            // Incrementing follows the previous row, capped at the unassigned slot. For example,
            // 'Z' at 25 is followed by position 26, which is "0".
            const int next = std::min(Row(row - 1).symbol + 1, kSymbolListSize - 1);
            wanted = SymbolListText(next);
        }
    }
    return SymbolOfText(wanted);
}

void ParetoCategoriesModel::SelectType(CategoryType type) {
    type_ = type;
    // Choosing the date-aspect type replaces all rows, so edited rows are lost.
    if (type_ == CategoryType::kDateAspect) rows_ = DateAspectRows(aspect_);
}

void ParetoCategoriesModel::SelectAspect(DateAspect aspect) {
    aspect_ = aspect;
    if (type_ == CategoryType::kDateAspect) rows_ = DateAspectRows(aspect_);
}

bool ParetoCategoriesModel::Add() {
    if (RowCount() >= kMaxCategoryRows) {
        Warn("No more categories are allowed.");
        return false;
    }
    rows_.emplace_back();
    // RowCount() already includes the new row, so the default is computed for that row's own
    // number.
    if (type_ == CategoryType::kSymbols)
        rows_.back().symbol = DefaultReferenceListIndex(RowCount());
    return true;
}

void ParetoCategoriesModel::Remove() {
    if (RowCount() <= 1) {
        Warn("There is only one category visible, which can not be removed.");
        return;
    }
    const std::string answer =
        ShowInputBox("Please enter the category number to remove.", "Remove Category",
                     lastFocusedRow_ > 0 ? Number(lastFocusedRow_) : std::string(), -1, -1);
    // An empty answer is taken as cancel.
    if (answer.empty()) return;
    const std::optional<platform::Double> number = platform::ParseLocaleNumber(answer);
    if (!number) {
        Warn("Please enter a number.");
        return;
    }
    // The range is checked on the parsed value before CInt converts it, so 0 or RowCount() + 1 are
    // refused.
    if (*number < 1 || *number > RowCount()) {
        Warn("Please select an existing category number.");
        return;
    }
    RemoveRow(platform::CInt(*number));
}

void ParetoCategoriesModel::RemoveRow(int k) { rows_.erase(rows_.begin() + (k - 1)); }

std::optional<int> ParetoCategoriesModel::EnterInName(int row) {
    // Enter in the last row adds a row when rows are editable. The returned row is the one to move
    // to, or nullopt when no next row exists, for example when Add hit the cap.
    if (row == RowCount() && RowsEditable()) Add();
    if (row < RowCount()) return row + 1;
    return std::nullopt;
}

void ParetoCategoriesModel::NameLeft(int row) {
    // Only symbol rows without incrementing follow the name's first letter.
    if (type_ != CategoryType::kSymbols || incrementReferences_) return;
    MutableRow(row).symbol = DefaultReferenceListIndex(row);
}

void ParetoCategoriesModel::ResetReferences() {
    if (ShowMsgBox("Do you want to reset the References to the setting chosen?",
                   kYesNoQuestionDefaultNo) != platform::message_answer::kYes) {
        return;
    }
    // Each row is recomputed in order, so with incrementing each row builds on the symbol just
    // given to the row above.
    for (int row = 1; row <= RowCount(); ++row)
        MutableRow(row).symbol = DefaultReferenceListIndex(row);
}

// --- Clipboard --------------------------------------------------------------

std::string ParetoCategoriesModel::RowReference(const CategoryRow& row) const {
    return type_ == CategoryType::kSymbols ? SymbolListText(row.symbol) : row.reference;
}

void ParetoCategoriesModel::TakeReference(CategoryRow& row, const std::string& field) const {
    if (type_ == CategoryType::kSymbols) {
        row.symbol = SymbolOfText(field);
    } else {
        row.reference = field;
    }
}

std::string ParetoCategoriesModel::CopyText(ClipboardPart part) const {
    std::string text;
    for (const CategoryRow& row : rows_) {
        // Each row becomes one line ending in CRLF: reference, tab, name for both parts, or only
        // the chosen part. For example, the row A with the name Bolts gives "A\tBolts\r\n".
        if (part != ClipboardPart::kNames) text += RowReference(row);
        if (part == ClipboardPart::kReferencesAndNames) text += '\t';
        if (part != ClipboardPart::kReferences) text += row.name;
        text += "\r\n";
    }
    return text;
}

void ParetoCategoriesModel::Copy(ClipboardPart part) const {
    platform::SetClipboardText(CopyText(part));
}

void ParetoCategoriesModel::PasteText(ClipboardPart part,
                                      const std::optional<std::string>& clipboardText) {
    if (!clipboardText) {
        Warn("Data on clipboard in not in text format.");
        return;
    }
    std::string text = *clipboardText;
    if (part == ClipboardPart::kReferencesAndNames) {
        // Pasting both parts replaces every row. Reading stops at the row cap or once text is left
        // empty after a row.
        rows_.clear();
        while (RowCount() < kMaxCategoryRows) {
            CategoryRow& row = rows_.emplace_back();
            TakeReference(row, platform::Inp(text));
            row.name = platform::Inp(text);
            if (text.empty()) break;
        }
        return;
    }
    // Pasting one part only overwrites existing rows in order and never adds rows. Extra clipboard
    // fields are ignored.
    for (CategoryRow& row : rows_) {
        const std::string field = platform::Inp(text);
        if (part == ClipboardPart::kNames) {
            row.name = field;
        } else {
            TakeReference(row, field);
        }
        if (text.empty()) break;
    }
}

void ParetoCategoriesModel::Paste(ClipboardPart part) {
    PasteText(part, platform::GetClipboardText());
}

// --- OK ---------------------------------------------------------------------

bool ParetoCategoriesModel::NamesAndSymbolsAccepted() const {
    const bool blankName = std::any_of(rows_.begin(), rows_.end(),
                                       [](const CategoryRow& r) { return r.name.empty(); });
    // Blank names only ask for confirmation, while blank symbol references further down block the
    // OK.
    if (blankName && !AnsweredOk("There are some blank names - do you want to continue?"))
        return false;
    if (type_ != CategoryType::kSymbols) return true;
    if (std::any_of(rows_.begin(), rows_.end(),
                    [](const CategoryRow& r) { return r.symbol == kNoSymbol; })) {
        Warn("There are some blank references - please assign references where needed");
        return false;
    }
    std::set<int> symbols;
    for (const CategoryRow& row : rows_) symbols.insert(row.symbol);
    // The set drops repeats, so fewer distinct symbols than rows means a duplicate. For example,
    // rows A, B, A give 2 against 3.
    if (symbols.size() < rows_.size() &&
        !AnsweredOk("There are duplicate references - do you want to continue?")) {
        return false;
    }
    return true;
}

std::string ParetoCategoriesModel::TypeCode() const {
    switch (type_) {
        case CategoryType::kSymbols:
            // Symbols need no type code. The other codes are the ones LoadTypeCode reads back.
            return {};
        case CategoryType::kDateAspect:
            return std::string(DateAspectCode(aspect_));
        case CategoryType::kSearchText:
            return exactMatch_ ? "ex" : "nx";
    }
    return {};
}

bool ParetoCategoriesModel::OK(DashboardDocument& document) {
    if (!NamesAndSymbolsAccepted()) return false;
    ParetoSettings& settings = document.Pareto;
    settings.lngCategoryType = static_cast<platform::Long>(type_);
    document.blnModified = platform::kTrue;
    settings.strTypeCode = TypeCode();
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const CategoryRow& row = rows_[k];
        // Symbols are saved as their numeric code text, for example "65" for A and "-1" for
        // unassigned, which SymbolOfStoredReference reads back.
        settings.strCategoryReferences[k] = type_ == CategoryType::kSymbols
                                                ? std::to_string(SymbolListCode(row.symbol))
                                                : row.reference;
        settings.strCategoryNames[k] = row.name;
    }
    // Only the first intCategoryCount entries are read on load, so entries past the new count are
    // left in the arrays but not used.
    settings.intCategoryCount = static_cast<platform::Integer>(rows_.size());
    return true;
}

}  // namespace dashboard::charts
