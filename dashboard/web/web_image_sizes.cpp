/*
 * The rules behind the web image size dialog, kept apart from its widgets. Load reads the stored
 * "Jpeg" settings into `rows` and the boxes, fills free grid rows with offered screen sizes, sorts
 * the rows by area and derives picture sizes. The Click, SetCell and CellAfter methods follow the
 * user's actions, and each recalculates where needed. Ok runs every check in ChecksPass before
 * Store writes anything, and Store re-sorts the rows and writes the ticked ones from position 0
 * without gaps. Cells stay text throughout and are parsed on each use through CellNumber or
 * CellWhole.
 */
#include "dashboard/web/web_image_sizes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/services/shell.h"

namespace dashboard::web {
namespace {

using platform::Long;
namespace keys = settings;

// Fixed screen sizes offered after the current screen's, in this order; each pair is width then
// height.
constexpr Long kOfferedSizes[][2] = {
    {800, 600}, {1024, 768}, {1280, 768}, {1280, 1024}, {1400, 1050}};

// A cell's number: the user's own decimal sign, or the plain form.
std::optional<double> CellNumber(const std::string& text) {
    const std::string trimmed = platform::Trim(text);
    if (auto value = platform::ParseLocaleNumber(trimmed)) return value;
    return platform::ParseNumber(trimmed);
}

// The cell as a whole number (halves to even); nullopt when it is not a
// number or out of range.
std::optional<Long> CellWhole(const std::string& text) {
    const auto value = CellNumber(text);
    if (!value) return std::nullopt;
    // CLng reports a value it cannot convert by throwing RuntimeError; here that becomes nullopt,
    // the same answer as for text that is not a number.
    try {
        return platform::CLng(*value);
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

// Every computed cell and the current-screen text go through this one conversion, so computed
// values share one number format.
std::string Plain(double value) { return platform::CStr(static_cast<platform::Double>(value)); }

// A SettingKey holds views: the key's name must outlive it.
std::string ReadDimensionsRow(int position) {
    const std::string name = std::string(keys::kDimensionsKeyPrefix) + std::to_string(position);
    return ReadSetting({keys::kKelvaneApp, keys::kJpegSection, name, ""});
}

// Writes under the same name ReadDimensionsRow reads, so position p written by StoreRows is
// position p read by ReadStoredRows; an empty value marks the end of the list.
void SaveDimensionsRow(int position, const std::string& value) {
    const std::string name = std::string(keys::kDimensionsKeyPrefix) + std::to_string(position);
    SaveSetting({keys::kKelvaneApp, keys::kJpegSection, name, ""}, value);
}

// Any non-zero stored number counts as ticked, so -1 and 1 both read as true; SaveBox writes 1 or
// 0.
bool ReadBox(const SettingKey& key) { return std::labs(ReadLongSetting(key)) != 0; }

void SaveBox(const SettingKey& key, bool ticked) { SaveSetting(key, ticked ? "1" : "0"); }

void Warn(const char* text) { ShowMsgBox(text, platform::message_box::kExclamation); }

}  // namespace

// ReadStoredRows must fill rows from 1 before OfferScreenSizes looks for the first empty row, and
// must set defaultRow before OrderGridRowsBySize moves it with its row; picture sizes are worked
// out last, so offered rows get them too.
void frmWebPageDimensions::Load(Long screenWidth, Long screenHeight) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // Every row starts empty and not in use, so the only filled rows are the ones read or offered
    // below.
    rows = {};
    // Any non-zero value means current-screen mode; Store writes -1 for it and 0 for per-screen
    // mode.
    currentScreenMode = ReadNumberSetting(keys::kUseScreenResolution) != 0;
    // The older percentage settings only trigger this note; Store deletes them on every successful
    // OK, so the note stops appearing after one.
    if (currentScreenMode && (!ReadSetting(keys::kKelvanePercentageWidth).empty() ||
                              !ReadSetting(keys::kKelvanePercentageHeight).empty())) {
        ShowMsgBox(
            "The dimensions of the Jpeg image when based on the current screen size are now "
            "calculated in a different way. Please check the newer settings here.",
            platform::message_box::kInformation);
    }
    // The reductions are kept as the stored text, unchecked; ChecksPass validates them only on OK.
    vertReduction = ReadSetting(keys::kDimensionsVertDefault);
    horizReduction = ReadSetting(keys::kDimensionsHorizDefault);
    autoCalc = ReadBox(keys::kDimensionsAutoCalcReduction);
    autoDetect = ReadBox(keys::kAutoDetectScreenDimension);
    markOfTheWeb = ReadBox(keys::kMarkOfTheWeb);
    hideResizingButtons = ReadBox(keys::kHideResizingButtons);
    reduceFont = ReadBox(keys::kReduceFont);
    enlargeFont = ReadBox(keys::kEnlargeFont);
    ReadStoredRows();
    OfferScreenSizes();
    OrderGridRowsBySize();
    CalculateJpegDimensions();
}

// The stored rows, at most ten, up to the first empty one, the first that
// is not numbers, or the first whose picture width is 0. A default beyond
// them names no row.
void frmWebPageDimensions::ReadStoredRows() {
    int stored = 0;
    for (int position = 0; position < kSizeRows; ++position) {
        std::string rest = ReadDimensionsRow(position);
        if (rest.empty()) break;
        std::array<double, kSizeColumns> values{};
        bool numbers = true;
        for (double& value : values) {
            // The four fields are read from `rest` in turn; each parsed value is narrowed to
            // Single, so the cell text holds what a Single keeps.
            const auto number = platform::ParseNumber(platform::Trim(platform::Inp(rest)));
            numbers = numbers && number.has_value();
            if (number) value = static_cast<platform::Single>(*number);
        }
        // values[2] is column 3; stopping here leaves every later stored row unread.
        if (!numbers || values[2] == 0) break;
        // Stored rows fill grid rows 1, 2, 3 and on without gaps, which OfferScreenSizes relies
        // on, and each is ticked in use.
        SizeRow& row = rows[static_cast<std::size_t>(stored + 1)];
        for (int c = 0; c < kSizeColumns; ++c) {
            row.cell[static_cast<std::size_t>(c + 1)] =
                platform::CStr(static_cast<platform::Single>(values[static_cast<std::size_t>(c)]));
        }
        row.inUse = true;
        ++stored;
    }
    // The stored index counts from 0 over the rows read: with 5 rows read, index 2 makes row 3 the
    // default, while 5, -1 or anything larger gives 0, no default.
    const Long index = ReadLongSetting(keys::kDimensionsDefaultIndex);
    defaultRow = (index >= 0 && index < stored) ? static_cast<int>(index) + 1 : 0;
}

void frmWebPageDimensions::OfferScreenSizes() {
    // The first row with an empty screen width is the first free one; the rows before it are the
    // stored rows, since ReadStoredRows fills them without gaps.
    int next = 1;
    while (next <= kSizeRows && !rows[static_cast<std::size_t>(next)].cell[1].empty()) ++next;
    const int stored = next - 1;
    // The current screen is offered first, then the fixed sizes, while free rows remain: with 8
    // stored rows only the first two offers not already stored are added, in rows 9 and 10.
    std::vector<std::array<Long, 2>> offers = {{screenWidth_, screenHeight_}};
    for (const auto& size : kOfferedSizes) offers.push_back({size[0], size[1]});
    for (const auto& offer : offers) {
        if (next > kSizeRows) break;
        bool taken = false;
        // An offer is compared by value with stored rows 1..stored only, not with rows added
        // earlier in this loop; an offered row gets only its screen sizes and stays not in use.
        for (int r = 1; r <= stored; ++r) {
            const SizeRow& row = rows[static_cast<std::size_t>(r)];
            taken = taken || (CellNumber(row.cell[1]) == static_cast<double>(offer[0]) &&
                              CellNumber(row.cell[2]) == static_cast<double>(offer[1]));
        }
        if (taken) continue;
        SizeRow& row = rows[static_cast<std::size_t>(next++)];
        row.cell[1] = std::to_string(offer[0]);
        row.cell[2] = std::to_string(offer[1]);
    }
}

void frmWebPageDimensions::OrderGridRowsBySize() {
    struct Entry {
        SizeRow row;
        bool isDefault;
        double key;
    };
    std::array<Entry, kSizeRows + 1> entries{};
    for (int r = 1; r <= kSizeRows; ++r) {
        const SizeRow& row = rows[static_cast<std::size_t>(r)];
        auto area = [&row](int first) -> std::optional<double> {
            const auto w = CellWhole(row.cell[static_cast<std::size_t>(first)]);
            const auto h = CellWhole(row.cell[static_cast<std::size_t>(first + 1)]);
            if (!w || !h) return std::nullopt;
            return static_cast<double>(*w) * static_cast<double>(*h);
        };
        // Picture area first, screen area when a picture size is missing, -1 when neither pair is
        // two whole numbers: 1000x700 gives 700000, a row holding only 800x600 gives 480000.
        const double key = area(3).value_or(area(1).value_or(-1));
        entries[static_cast<std::size_t>(r)] = {row, defaultRow == r, key};
    }
    // Rows without sizes get one more than the largest key so they sort last; when every row lacks
    // sizes, largest is -1 and all keys become 0.
    double largest = entries[1].key;
    for (int r = 1; r <= kSizeRows; ++r)
        largest = std::max(largest, entries[static_cast<std::size_t>(r)].key);
    for (int r = 1; r <= kSizeRows; ++r) {
        if (entries[static_cast<std::size_t>(r)].key == -1)
            entries[static_cast<std::size_t>(r)].key = largest + 1;
    }
    // A shell sort over rows 1..10 with gaps 5, 2 and 1; a pair is swapped only when the lower key
    // is strictly greater.
    for (int gap = kSizeRows / 2; gap > 0; gap /= 2) {
        for (int i = 1; i <= kSizeRows - gap; ++i) {
            for (int j = i; j >= 1; j -= gap) {
                auto& low = entries[static_cast<std::size_t>(j)];
                auto& high = entries[static_cast<std::size_t>(j + gap)];
                if (!(low.key > high.key)) break;
                std::swap(low, high);
            }
        }
    }
    // The default is found again by its flag because its row may have moved; the In Use tick moves
    // with the whole SizeRow copy.
    defaultRow = 0;
    for (int r = 1; r <= kSizeRows; ++r) {
        rows[static_cast<std::size_t>(r)] = entries[static_cast<std::size_t>(r)].row;
        if (entries[static_cast<std::size_t>(r)].isDefault) defaultRow = r;
    }
}

void frmWebPageDimensions::CalculateJpegDimensions() {
    // Outside per-screen mode with automatic calculation the picture cells keep whatever they
    // hold, typed or computed earlier.
    if (!PictureColumnsCalculated()) return;
    // An empty reduction counts as 0; index 0 is horizontal and pairs with width (c = 1), index 1
    // is vertical and pairs with height.
    const std::string reductions[] = {horizReduction.empty() ? "0" : horizReduction,
                                      vertReduction.empty() ? "0" : vertReduction};
    for (int r = 1; r <= kSizeRows; ++r) {
        SizeRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 1; c <= 2; ++c) {
            const auto screen = CellNumber(row.cell[static_cast<std::size_t>(c)]);
            const auto reduction = CellNumber(reductions[c - 1]);
            std::string& picture = row.cell[static_cast<std::size_t>(c + 2)];
            // Screen width 1024 less a horizontal reduction of 45 puts 979 in column 3; if either
            // text is not a number the picture cell is emptied, so empty rows stay empty.
            picture = (screen && reduction) ? Plain(*screen - *reduction) : std::string();
        }
    }
}

void frmWebPageDimensions::SelectMode(bool currentScreen) {
    currentScreenMode = currentScreen;
    CalculateJpegDimensions();
}

// Unticking leaves the last computed picture sizes in place, and CellEditable then lets them be
// edited; ticking overwrites them from the reductions.
void frmWebPageDimensions::ClickAutoCalc(bool ticked) {
    autoCalc = ticked;
    CalculateJpegDimensions();
}

void frmWebPageDimensions::ClickAutoDetect(bool ticked) {
    autoDetect = ticked;
    if (!ticked) markOfTheWeb = false;
}

std::string frmWebPageDimensions::CurrentDimensionsText() const {
    return "Current Screen Dimensions " + std::to_string(screenWidth_) + "x" +
           std::to_string(screenHeight_);
}

std::string frmWebPageDimensions::CurrentJpegDimensionsText() const {
    // Same rule as the grid: an empty reduction counts as 0 and a non-number leaves that side
    // blank; 1280x1024 with 45 and 187 reads 1235x837.
    auto less = [](Long screen, const std::string& reduction) {
        const auto value = CellNumber(reduction.empty() ? "0" : reduction);
        return value ? Plain(static_cast<double>(screen) - *value) : std::string();
    };
    return "Making Current Jpeg Image Dimensions " + less(screenWidth_, horizReduction) + "x" +
           less(screenHeight_, vertReduction);
}

bool frmWebPageDimensions::PictureColumnsCalculated() const {
    return !currentScreenMode && autoCalc;
}

bool frmWebPageDimensions::CellEditable(GridCell cell) const {
    // Only rows 1..10 and columns 1..4 can be edited, never column 0; the picture columns depend
    // on autoCalc alone, not on the mode.
    if (cell.row < 1 || cell.row > kSizeRows) return false;
    return cell.column == 1 || cell.column == 2 ||
           ((cell.column == 3 || cell.column == 4) && !autoCalc);
}

void frmWebPageDimensions::SetCell(GridCell cell, const std::string& text) {
    // Expects row 1..10 and column 1..4; the text is stored as typed, unparsed.
    rows[static_cast<std::size_t>(cell.row)].cell[static_cast<std::size_t>(cell.column)] = text;
    CalculateJpegDimensions();
}

std::optional<GridCell> frmWebPageDimensions::CellAfterEnter(GridCell cell) const {
    // Editing moves right up to the last editable column, then to column 1 of the next row: with
    // autoCalc, (3, 2) goes to (4, 1); Enter on row 10's last column closes the editor.
    const int last = autoCalc ? 2 : 4;
    if (cell.column < last) return GridCell{cell.row, cell.column + 1};
    if (cell.row >= kSizeRows) return std::nullopt;
    return GridCell{cell.row + 1, 1};
}

std::optional<GridCell> frmWebPageDimensions::CellAfterArrow(GridCell cell, bool up) const {
    // Up or down keeps the column; moving above row 1 or below row 10 closes the editor.
    const int row = cell.row + (up ? -1 : 1);
    if (row < 1 || row > kSizeRows) return std::nullopt;
    return GridCell{row, cell.column};
}

bool frmWebPageDimensions::Ok() {
    if (!ChecksPass()) return false;
    Store();
    return true;
}

// Every check before anything is written, so that Cancel after a refused OK
// leaves the settings as they were.
bool frmWebPageDimensions::ChecksPass() const {
    // Rounded whole values; the rounded value, not the typed text, is what Store writes.
    const auto vert = CellWhole(vertReduction);
    const auto horiz = CellWhole(horizReduction);
    if (!CellNumber(vertReduction) || !CellNumber(horizReduction) || !vert || !horiz) {
        Warn("Please enter valid numbers for the horizontal and vertical reduction amounts.");
        return false;
    }
    if (*vert < 0 || *horiz < 0) {
        Warn(
            "Please enter non-negative numbers for the horizontal and vertical reduction "
            "amounts.");
        return false;
    }
    // In current-screen mode the grid is not checked, since Store does not write it.
    if (currentScreenMode) return true;
    bool anyTicked = false;
    for (int r = 1; r <= kSizeRows; ++r)
        anyTicked = anyTicked || rows[static_cast<std::size_t>(r)].inUse;
    if (!anyTicked) {
        Warn("Please select at least one dimension to use.");
        return false;
    }
    // defaultRow 0 means no default and needs no check.
    if (defaultRow != 0 && !rows[static_cast<std::size_t>(defaultRow)].inUse) {
        Warn(
            "The default dimension is not selected to use. Please select a different dimension "
            "as default, or tick its 'In Use' box.");
        return false;
    }
    // Only ticked rows are checked, and all four cells of each must be whole and non-negative, the
    // picture columns included.
    for (int r = 1; r <= kSizeRows; ++r) {
        const SizeRow& row = rows[static_cast<std::size_t>(r)];
        if (!row.inUse) continue;
        for (int c = 1; c <= kSizeColumns; ++c) {
            const auto value = CellWhole(row.cell[static_cast<std::size_t>(c)]);
            if (!value || *value < 0) {
                Warn("Please ensure that non-negative numbers are used.");
                return false;
            }
        }
    }
    return true;
}

void frmWebPageDimensions::Store() {
    // ChecksPass has just confirmed that both reductions convert, so these dereferences hold a
    // value.
    SaveSetting(keys::kDimensionsVertDefault, std::to_string(*CellWhole(vertReduction)));
    SaveSetting(keys::kDimensionsHorizDefault, std::to_string(*CellWhole(horizReduction)));
    SaveBox(keys::kDimensionsAutoCalcReduction, autoCalc);
    SaveBox(keys::kAutoDetectScreenDimension, autoDetect);
    SaveBox(keys::kMarkOfTheWeb, markOfTheWeb);
    SaveBox(keys::kHideResizingButtons, hideResizingButtons);
    SaveBox(keys::kReduceFont, reduceFont);
    SaveBox(keys::kEnlargeFont, enlargeFont);
    // Removed on every successful OK, which ends Load's note about the older percentage sizing.
    DeleteSetting(keys::kKelvanePercentageHeight);
    DeleteSetting(keys::kKelvanePercentageWidth);
    if (currentScreenMode) {
        // Current-screen mode writes -1 and leaves the stored rows and default index as they were.
        SaveSetting(keys::kUseScreenResolution, "-1");
        return;
    }
    // Sorted again because edits since Load may have changed the areas; StoreRows writes in this
    // order.
    OrderGridRowsBySize();
    SaveSetting(keys::kUseScreenResolution, "0");
    StoreRows();
}

void frmWebPageDimensions::StoreRows() {
    // Ticked rows are written from position 0 without gaps: rows 1, 3 and 4 in use with default 3
    // give positions 0, 1, 2 and default index 1.
    int position = 0;
    int defaultIndex = -1;
    for (int r = 1; r <= kSizeRows; ++r) {
        const SizeRow& row = rows[static_cast<std::size_t>(r)];
        if (!row.inUse) continue;
        SaveDimensionsRow(
            position, row.cell[1] + "\t" + row.cell[2] + "\t" + row.cell[3] + "\t" + row.cell[4]);
        if (r == defaultRow) defaultIndex = position;
        ++position;
    }
    // An empty entry after the last written row ends the list for ReadStoredRows, so older entries
    // beyond it are never read.
    SaveDimensionsRow(position, "");
    // Stays -1 when no ticked row is the default; ReadStoredRows turns that into 0.
    SaveSetting(keys::kDimensionsDefaultIndex, std::to_string(defaultIndex));
}

void frmWebPageDimensions::ShowMarkOfTheWebInformation() {
    frmDontShowAgain box;
    box.strAppEXENameToUse = std::string(keys::kProgramApp);
    box.strRegistryIDString.clear();
    // Entry 1 is Close and entry 2 the web page button; Close is both the cancel and the default
    // button.
    box.vArrayTextForOthers_0Ignored = {"", "Close", "&Show Web Page"};
    box.intCancelButtonForOthers = 1;
    box.intDefaultButton = 1;
    box.intImageToUse = dont_show_again_image::kInformation;
    box.intButtonsToUse = dont_show_again_buttons::kCustom;
    box.strCaption = "Mark of the Web";
    box.strMessage = MarkOfTheWebMessage();
    // Any result other than 1, the Close entry, opens the explanation page.
    if (box.ShowMessageBoxForGeneral() != 1) platform::OpenWithDesktop(kMarkOfTheWebAddress);
}

std::string MarkOfTheWebMessage() {
    // Paragraphs are separated by blank lines made of two CRLF pairs.
    const std::string crlf = "\r\n";
    return std::string(
               "When the script to determine the screen size is run on Windows XP (SP2) "
               "with Internet Explorer 6 ") +
           "(or later versions) then Windows will ask for permission before running the script "
           "if the " +
           "web page is being " +
           "accessed directly via a hard disk drive, CD drive, or server folder (etc.). This "
           "will not " +
           "happen if the web pages are accessed via an intranet or the internet." + crlf + crlf +
           "To prevent Windows from asking for permission the 'Mark of the Web' can be "
           "inserted. " +
           "(The general 'about:internet' mark will be used.) " + "However, " +
           "if the Mark of the Web is inserted then any links to any files " +
           "on the hard disk, CD, or server " + "(e.g. Kelvane files, Excel " +
           "files, etc.) WILL NOT WORK." + crlf + crlf +
           "To confirm, if the web pages are only to be used over the internet or an intranet "
           "then the " +
           "Mark of the Web should NOT be necessary." + crlf + crlf +
           "For more information please see Microsoft's web site" + crlf + kMarkOfTheWebAddress +
           crlf + "Click on the 'Show Web Page' button to show this page.";
}

}  // namespace dashboard::web
