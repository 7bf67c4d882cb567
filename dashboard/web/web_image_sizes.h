#pragma once
// The web image size dialog's rules, without its widgets: the picture sizes
// of the web pages, per screen size (a grid of ten rows, of which the ticked
// ones are used, one of them perhaps the default) or from the current screen
// less two reductions. The dialog reads the charting program's "Jpeg"
// settings when it opens and writes them only on an OK whose checks all pass.
//
// Grid rows are numbered 1 to 10 as the window shows them; columns 1 to 4 are
// screen width, screen height, picture width and picture height, each the
// text of its cell (a size counts only where the text is a number).
#include <array>
#include <optional>
#include <string>

#include "platform/runtime/types.h"

namespace dashboard::web {

inline constexpr int kSizeRows = 10;
inline constexpr int kSizeColumns = 4;

struct SizeRow {
    std::array<std::string, kSizeColumns + 1> cell;  // [1..4]; [0] unused
    bool inUse = false;

    bool operator==(const SizeRow&) const = default;
};

struct GridCell {
    int row = 0;
    int column = 0;

    bool operator==(const GridCell&) const = default;
};

// Where the Mark of the Web is explained.
inline constexpr char kMarkOfTheWebAddress[] =
    "https://learn.microsoft.com/en-us/previous-versions/windows/internet-explorer/ie-developer/"
    "compatibility/ms537628(v=vs.85)";

class frmWebPageDimensions {
  public:
    // --- The window's fields --------------------------------------------------
    std::array<SizeRow, kSizeRows + 1> rows{};  // [1..10]; [0] unused
    int defaultRow = 0;                         // 0: "(no default)"
    bool currentScreenMode = true;              // else per-screen mode
    std::string vertReduction;
    std::string horizReduction;
    bool autoCalc = true;
    bool autoDetect = false;
    bool markOfTheWeb = false;
    bool hideResizingButtons = false;
    bool reduceFont = true;
    bool enlargeFont = false;

    // Reads the settings (telling once that an older percentage sizing is
    // stored and no longer used), offers the usual screen sizes in the free rows,
    // orders the rows and calculates the picture sizes. `screenWidth` and
    // `screenHeight` are the current screen's, in pixels.
    void Load(platform::Long screenWidth, platform::Long screenHeight);

    // Sorts the rows by picture area (else screen area; rows without sizes
    // last), keeping each row's tick and the default with it.
    void OrderGridRowsBySize();
    // Picture sizes from screen sizes less the reductions, in per-screen mode
    // with automatic calculation (ticked or not), shown for the current screen
    // in current-screen mode.
    void CalculateJpegDimensions();
    void SelectMode(bool currentScreen);
    void ClickAutoCalc(bool ticked);
    void ClickAutoDetect(bool ticked);  // cleared, it clears the Mark of the Web

    std::string CurrentDimensionsText() const;
    // "Making Current Jpeg Image Dimensions WxH", shown in current-screen mode.
    std::string CurrentJpegDimensionsText() const;
    // The picture columns are calculated (and shaded) in per-screen mode with
    // automatic calculation.
    bool PictureColumnsCalculated() const;
    bool CellEditable(GridCell cell) const;
    // A typed cell's text: stored and the picture sizes recalculated.
    void SetCell(GridCell cell, const std::string& text);
    // Where editing goes after Enter, and after an up or down arrow; nullopt
    // when the edit box closes instead.
    std::optional<GridCell> CellAfterEnter(GridCell cell) const;
    std::optional<GridCell> CellAfterArrow(GridCell cell, bool up) const;

    // The OK checks, then the writes. A failed check shows its message and
    // writes nothing; true when everything was stored and the dialog closes.
    bool Ok();

    // The Mark of the Web box; "Show Web Page" opens the page with the
    // desktop's opener.
    void ShowMarkOfTheWebInformation();

  private:
    void ReadStoredRows();
    void OfferScreenSizes();
    bool ChecksPass() const;
    void Store();
    void StoreRows();

    platform::Long screenWidth_ = 0;
    platform::Long screenHeight_ = 0;
};

// The Mark of the Web explanation, as the box shows it.
std::string MarkOfTheWebMessage();

}  // namespace dashboard::web
