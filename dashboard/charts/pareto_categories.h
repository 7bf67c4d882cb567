#pragma once
// The rules of the Pareto categories window, apart from its widgets: the
// numbered category rows (a symbol or a reference text, and a name), the
// category type they are read as, and what Add, Remove, the Edit and Options
// menus and OK do to them. The rows live here until OK writes them into the
// document's Pareto settings; Cancel and the close box write none of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/dashboard_document.h"

namespace dashboard::charts {

inline constexpr std::string_view kCategoriesCaption = "Categories";
// The most rows the window allows.
inline constexpr int kMaxCategoryRows = 300;

enum class CategoryType { kSymbols = 0, kDateAspect = 1, kSearchText = 2 };
// The date aspects in the order of their options.
enum class DateAspect { kWeekDay = 0, kMonth = 1, kFourWeekPeriod = 2, kQuarter = 3 };

// The symbol list every symbols-type row picks from: "A" to "Z" (positions
// 0-25), "0" to "9" (26-35) and "UNASSIGNED" (36); -1 is no symbol.
inline constexpr int kSymbolListSize = 37;
inline constexpr int kNoSymbol = -1;
std::string SymbolListText(int position);
// The code stored for an entry: its character code, -1 for "UNASSIGNED"
// (0 for a position outside the list).
platform::Long SymbolListCode(int position);
// The entry of a stored reference (a whole number that is an entry's code),
// or kNoSymbol.
int SymbolOfStoredReference(std::string_view reference);
// The entry whose text equals `text` regardless of letter case, or kNoSymbol.
int SymbolOfText(std::string_view text);

struct CategoryRow {
    int symbol = kNoSymbol;  // shown for the symbols type only
    std::string reference;   // shown for the two other types
    std::string name;

    bool operator==(const CategoryRow&) const = default;
};

// The stored type code of a date aspect ("wd", "mo", "4w", "qu").
std::string_view DateAspectCode(DateAspect aspect);
// The generated rows of a date aspect, in the current locale's names.
std::vector<CategoryRow> DateAspectRows(DateAspect aspect);

enum class ClipboardPart { kReferencesAndNames, kReferences, kNames };

class ParetoCategoriesModel {
  public:
    // Loads the rows from the settings; an unsupported type or date code is
    // reported (message box) and replaced as the window always did.
    explicit ParetoCategoriesModel(const ParetoSettings& settings);

    // --- State -----------------------------------------------------------
    CategoryType Type() const { return type_; }
    DateAspect Aspect() const { return aspect_; }
    bool ExactMatch() const { return exactMatch_; }
    void SetExactMatch(bool exact) { exactMatch_ = exact; }
    // The default-symbol mode: true increments from the row above, false
    // takes the first character of the row's name.
    bool IncrementReferences() const { return incrementReferences_; }
    void SetIncrementReferences(bool increment) { incrementReferences_ = increment; }
    // Writes the mode into the settings, as every closing of the window does.
    void SaveIncrementReferences() const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Rows are numbered from 1.
    const CategoryRow& Row(int row) const;
    const std::vector<CategoryRow>& Rows() const { return rows_; }
    void SetSymbol(int row, int symbol);
    void SetReference(int row, std::string reference);
    void SetName(int row, std::string name);
    // The row whose boxes last had the focus (0: none yet): the row Remove offers.
    void SetLastFocusedRow(int row) { lastFocusedRow_ = row; }

    // What the window offers for the current type.
    std::string_view ReferenceHeading() const;
    bool RowsEditable() const { return type_ != CategoryType::kDateAspect; }  // Add, Remove, Paste
    bool OptionsShown() const { return type_ == CategoryType::kSymbols; }

    // --- Reactions ---------------------------------------------------------
    // The list position of row `row`'s default symbol, or kNoSymbol.
    int DefaultReferenceListIndex(int row, std::string_view forceDefault = {}) const;
    // The tab strip: the date aspect replaces the rows with its generated ones.
    void SelectType(CategoryType type);
    // A date option: regenerates the rows (date-aspect type only).
    void SelectAspect(DateAspect aspect);
    // "&Add": false (after its message) when the list is full.
    bool Add();
    // "&Remove ...": asks for the row number.
    void Remove();
    // Takes row k out, moving the rows below it up (1 <= k <= count).
    void RemoveRow(int k);
    // Enter in row `row`'s name box: the row whose name box takes the focus
    // next, if any.
    std::optional<int> EnterInName(int row);
    // A name box lost the focus: in first-characters mode the symbols type
    // takes the name's first character as the row's symbol.
    void NameLeft(int row);
    // "&Reset References ...": asks, then gives every row its default symbol.
    void ResetReferences();

    // The text a copy puts on the clipboard, and the copy itself.
    std::string CopyText(ClipboardPart part) const;
    void Copy(ClipboardPart part) const;
    // Applies a clipboard text; nullopt is a clipboard without text (message).
    void PasteText(ClipboardPart part, const std::optional<std::string>& clipboardText);
    void Paste(ClipboardPart part);

    // "&OK": the checks (with their questions), then the write-back into
    // `document`'s Pareto settings. False when a check stopped it: nothing
    // was written.
    bool OK(DashboardDocument& document);

  private:
    void LoadRows(const ParetoSettings& settings);
    void LoadTypeCode(const std::string& code);
    CategoryRow& MutableRow(int row);
    std::string RowReference(const CategoryRow& row) const;
    void TakeReference(CategoryRow& row, const std::string& field) const;
    bool NamesAndSymbolsAccepted() const;
    std::string TypeCode() const;

    CategoryType type_ = CategoryType::kSymbols;
    DateAspect aspect_ = DateAspect::kWeekDay;
    bool exactMatch_ = false;
    bool incrementReferences_ = true;
    int lastFocusedRow_ = 0;
    std::vector<CategoryRow> rows_;
};

}  // namespace dashboard::charts
