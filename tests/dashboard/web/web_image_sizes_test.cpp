// The web image size dialog's rules: reading the stored rows, the offered
// screen sizes, the ordering with ticks and default, the calculated picture
// sizes, the edit moves, and OK's checks (all before any write) and writes,
// read back by the web settings reader.
#include "dashboard/web/web_image_sizes.h"

#include <gtest/gtest.h>

#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/logic/web_settings.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"

namespace dashboard::web {
namespace {

namespace keys = settings;

// Runs each test against an isolated settings store and installs a recording message service, so
// the boxes the form shows can be checked. TearDown removes the service before the base teardown.
class WebImageSizesTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // Stores one list entry as Dimensions<n> in the jpeg section. The value is tab separated and
    // fills grid cells 1 to 4, with the screen size first and the picture size after it.
    static void StoreRow(int position, const std::string& value) {
        const std::string name = "Dimensions" + std::to_string(position);
        SaveSetting({keys::kKelvaneApp, keys::kJpegSection, name, ""}, value);
    }
    // Returns (none) when the entry is missing, so an emptied entry reads as an empty string and a
    // missing one does not.
    static std::string StoredRow(int position) {
        const std::string name = "Dimensions" + std::to_string(position);
        return ReadSetting({keys::kKelvaneApp, keys::kJpegSection, name, "(none)"});
    }
    // Lists grid rows 1 to kSizeRows as widthxheight, with * for ticked rows. Row 0 is skipped,
    // and an empty row shows as x.
    static std::vector<std::string> Screens(const frmWebPageDimensions& form) {
        std::vector<std::string> sizes;
        for (int r = 1; r <= kSizeRows; ++r) {
            const SizeRow& row = form.rows[static_cast<std::size_t>(r)];
            sizes.push_back(row.cell[1] + "x" + row.cell[2] + (row.inUse ? "*" : ""));
        }
        return sizes;
    }
    // The text of the last message shown, or empty when none was shown.
    std::string LastMessage() const {
        const auto boxes = messages->Messages();
        return boxes.empty() ? std::string() : boxes.back().prompt;
    }
    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
};

// With nothing stored, five fixed sizes and the current 1920x1080 screen are offered in order of
// screen area, none ticked and with no default. The reductions default to 45 across and 187 down,
// so the current picture is 1920-45 by 1080-187, that is 1875x893.
TEST_F(WebImageSizesTest, NothingStoredOffersSixSizesByScreenArea) {
    frmWebPageDimensions form;
    form.Load(1920, 1080);
    EXPECT_TRUE(form.currentScreenMode);
    EXPECT_EQ(Screens(form),
              (std::vector<std::string>{"800x600", "1024x768", "1280x768", "1280x1024", "1400x1050",
                                        "1920x1080", "x", "x", "x", "x"}));
    EXPECT_EQ(form.defaultRow, 0);
    EXPECT_EQ(form.vertReduction, "187");
    EXPECT_EQ(form.horizReduction, "45");
    EXPECT_TRUE(form.autoCalc);
    EXPECT_TRUE(form.reduceFont);
    EXPECT_FALSE(form.enlargeFont);
    EXPECT_EQ(form.CurrentDimensionsText(), "Current Screen Dimensions 1920x1080");
    EXPECT_EQ(form.CurrentJpegDimensionsText(), "Making Current Jpeg Image Dimensions 1875x893");
    EXPECT_TRUE(messages->Messages().empty());
}

// Offered sizes skip a screen that is already stored, so 1024x768 appears only once.
TEST_F(WebImageSizesTest, StoredRowsAreTickedAndOfferedSizesSkipTheirScreens) {
    StoreRow(0, "1024\t768\t900\t600");
    StoreRow(1, "640\t480\t600\t400");
    SaveSetting(keys::kDimensionsDefaultIndex, "0");
    frmWebPageDimensions form;
    form.Load(1920, 1080);
    // The stored 1024 x 768 row sorts by its picture (900 x 600).
    EXPECT_EQ(Screens(form),
              (std::vector<std::string>{"640x480*", "800x600", "1024x768*", "1280x768", "1280x1024",
                                        "1400x1050", "1920x1080", "x", "x", "x"}));
    // The default moved with its row.
    EXPECT_EQ(form.defaultRow, 3);
    // Stored index 0 was the 1024x768 row. After sorting it sits at grid row 3, and its picture
    // width moved with it.
    EXPECT_EQ(form.rows[3].cell[3], "900");
}

// Ten stored entries fill every row, in stored order 100 to 109, and no offered size is added.
TEST_F(WebImageSizesTest, TenStoredRowsLeaveNoRoomForOffers) {
    for (int i = 0; i < 10; ++i) {
        StoreRow(i, std::to_string(100 + i) + "\t100\t90\t90");
    }
    StoreRow(10, "5000\t5000\t10\t10");  // beyond ten rows: not read
    frmWebPageDimensions form;
    form.Load(1920, 1080);
    for (int r = 1; r <= kSizeRows; ++r) {
        EXPECT_TRUE(form.rows[static_cast<std::size_t>(r)].inUse);
        EXPECT_EQ(form.rows[static_cast<std::size_t>(r)].cell[1], std::to_string(99 + r));
    }
}

struct StoredListCase {
    const char* name;
    std::vector<std::string> stored;
    const char* defaultIndex;
    int ticked;
    int defaultRow;
};

// Each case rewrites entries 0 to 3 so that rows from the previous case do not carry over. Reading
// stops at the first bad entry, so only the first entry is ticked each time. A default index that
// is negative or beyond the read list leaves defaultRow at 0.
TEST_F(WebImageSizesTest, TheStoredListEndsAtAnEmptyAZeroWidthOrANonNumberRow) {
    const StoredListCase cases[] = {
        {"empty row ends", {"800\t600\t700\t500", "", "1024\t768\t900\t600"}, "0", 1, 1},
        {"zero width ends", {"800\t600\t700\t500", "1024\t768\t0\t600"}, "0", 1, 1},
        {"words end", {"800\t600\t700\t500", "wide\ttall\t1\t1", "1024\t768\t9\t6"}, "0", 1, 1},
        {"default beyond the list", {"800\t600\t700\t500"}, "3", 1, 0},
        {"no default", {"800\t600\t700\t500"}, "-1", 1, 0},
    };
    for (const StoredListCase& c : cases) {
        for (int i = 0; i < 4; ++i)
            StoreRow(i, i < static_cast<int>(c.stored.size())
                            ? c.stored[static_cast<std::size_t>(i)]
                            : "");
        SaveSetting(keys::kDimensionsDefaultIndex, c.defaultIndex);
        frmWebPageDimensions form;
        form.Load(1920, 1080);
        int ticked = 0;
        for (const SizeRow& row : form.rows) ticked += row.inUse ? 1 : 0;
        EXPECT_EQ(ticked, c.ticked) << c.name;
        EXPECT_EQ(form.defaultRow, c.defaultRow) << c.name;
    }
}

// Rows with a picture size sort by picture area (100x100 first), rows with only a screen size sort
// by screen area, and rows without numbers go last. The tick and the default index follow their
// row.
TEST_F(WebImageSizesTest, OrderingUsesPictureAreaElseScreenAreaAndPutsEmptyRowsLast) {
    frmWebPageDimensions form;
    form.rows[1].cell = {"", "no", "numbers", "", ""};
    form.rows[2].cell = {"", "1280", "1024", "", ""};        // screen area only
    form.rows[3].cell = {"", "1920", "1080", "100", "100"};  // smallest picture
    form.rows[2].inUse = true;
    form.defaultRow = 2;
    form.OrderGridRowsBySize();
    EXPECT_EQ(form.rows[1].cell[1], "1920");
    EXPECT_EQ(form.rows[2].cell[1], "1280");
    EXPECT_TRUE(form.rows[2].inUse);
    EXPECT_EQ(form.defaultRow, 2);
    EXPECT_EQ(form.rows[3].cell[1], "no");  // the rows without numbers follow
}

// Per-screen mode fills the picture columns from the screen size: 1024-45 gives 979 and 768-187
// gives 581.
TEST_F(WebImageSizesTest, AutomaticCalculationTakesTheReductionsOff) {
    frmWebPageDimensions form;
    form.Load(1920, 1080);
    form.SelectMode(false);
    EXPECT_TRUE(form.PictureColumnsCalculated());
    EXPECT_EQ(form.rows[2].cell[1], "1024");
    EXPECT_EQ(form.rows[2].cell[3], "979");
    EXPECT_EQ(form.rows[2].cell[4], "581");
    // An empty horizontal reduction counts as 0, giving a width of 1024, but a vertical reduction
    // that is not a number empties the height.
    form.horizReduction = "";  // counts as 0
    form.vertReduction = "x";  // not a number: the height is emptied
    form.CalculateJpegDimensions();
    EXPECT_EQ(form.rows[2].cell[3], "1024");
    EXPECT_EQ(form.rows[2].cell[4], "");
    // With automatic calculation off, the picture cells can be set by hand.
    form.ClickAutoCalc(false);
    form.SetCell({2, 3}, "700");
    EXPECT_EQ(form.rows[2].cell[3], "700");
}

// With automatic calculation on, only columns 1 and 2 can be edited, so Enter from column 2 wraps
// to the next row. With it off, columns 3 and 4 join in. Row 0 is never editable, Enter or a move
// past row 10 gives no cell, and moving with true from row 1 also gives none.
TEST_F(WebImageSizesTest, EditingMovesAlongTheEditableCells) {
    frmWebPageDimensions form;
    form.autoCalc = true;
    EXPECT_TRUE(form.CellEditable({1, 2}));
    EXPECT_FALSE(form.CellEditable({1, 3}));
    EXPECT_FALSE(form.CellEditable({0, 1}));
    EXPECT_EQ(form.CellAfterEnter({1, 1}), (GridCell{1, 2}));
    EXPECT_EQ(form.CellAfterEnter({1, 2}), (GridCell{2, 1}));
    EXPECT_EQ(form.CellAfterEnter({10, 2}), std::nullopt);
    form.autoCalc = false;
    EXPECT_TRUE(form.CellEditable({1, 4}));
    EXPECT_EQ(form.CellAfterEnter({1, 2}), (GridCell{1, 3}));
    EXPECT_EQ(form.CellAfterEnter({10, 4}), std::nullopt);
    EXPECT_EQ(form.CellAfterArrow({1, 3}, true), std::nullopt);
    EXPECT_EQ(form.CellAfterArrow({1, 3}, false), (GridCell{2, 3}));
    EXPECT_EQ(form.CellAfterArrow({10, 1}, false), std::nullopt);
}

// Unticking auto detect also unticks the mark of the web.
TEST_F(WebImageSizesTest, ClearingAutoDetectClearsTheMarkOfTheWeb) {
    frmWebPageDimensions form;
    form.ClickAutoDetect(true);
    form.markOfTheWeb = true;
    form.ClickAutoDetect(false);
    EXPECT_FALSE(form.markOfTheWeb);
    form.markOfTheWeb = true;  // ticked alone is allowed
    EXPECT_TRUE(form.markOfTheWeb);
}

struct ReductionCase {
    const char* typed;
    const char* stored;  // nullptr: refused
    const char* message;
};

// Ok rounds the vertical reduction half to even (12.5 to 12, 13.5 to 14) and accepts -0.4 because
// it rounds to 0. It refuses -1, words and an empty box; the live calculation, by contrast, counts
// an empty box as 0. A refused value leaves the stored 187 in place.
TEST_F(WebImageSizesTest, ReductionsAreRoundedHalfToEvenAndNegativeOnesRefused) {
    const ReductionCase cases[] = {
        {"12.5", "12", nullptr},
        {"13.5", "14", nullptr},
        {"-0.4", "0", nullptr},
        {"-1", nullptr,
         "Please enter non-negative numbers for the horizontal and vertical reduction amounts."},
        {"ten", nullptr,
         "Please enter valid numbers for the horizontal and vertical reduction amounts."},
        {"", nullptr,
         "Please enter valid numbers for the horizontal and vertical reduction amounts."},
    };
    for (const ReductionCase& c : cases) {
        // Reset on each round so that a refused case cannot be mistaken for an earlier accepted
        // one.
        SaveSetting(keys::kDimensionsVertDefault, "187");
        frmWebPageDimensions form;
        form.Load(1920, 1080);
        form.vertReduction = c.typed;
        form.autoCalc = false;
        EXPECT_EQ(form.Ok(), c.stored != nullptr) << c.typed;
        if (c.stored) {
            EXPECT_EQ(ReadSetting(keys::kDimensionsVertDefault), c.stored) << c.typed;
            // Turning automatic calculation off is stored as 0.
            EXPECT_EQ(ReadSetting(keys::kDimensionsAutoCalcReduction), "0");
        } else {
            EXPECT_EQ(LastMessage(), c.message) << c.typed;
            EXPECT_EQ(ReadSetting(keys::kDimensionsVertDefault), "187") << c.typed;
        }
    }
}

// A stored percentage width triggers a message on Load, and Ok erases it.
TEST_F(WebImageSizesTest, PerScreenOkStoresTheTickedRowsAndTheDefaultsPosition) {
    SaveSetting(keys::kKelvanePercentageWidth, "90");
    StoreRow(3, "9\t9\t9\t9");  // an old key beyond the new end stays
    frmWebPageDimensions form;
    form.Load(1920, 1080);
    EXPECT_EQ(LastMessage(),
              "The dimensions of the Jpeg image when based on the current screen size are now "
              "calculated in a different way. Please check the newer settings here.");
    form.SelectMode(false);
    form.rows[2].inUse = true;  // 1024 x 768
    form.rows[5].inUse = true;  // 1400 x 1050
    form.defaultRow = 5;
    // Ticked rows are written in grid order from entry 0, so 1400x1050 gives 1355x863. The entry
    // after the last is emptied, and entries beyond it stay. The default index is the default's
    // position among the ticked rows: grid row 5 is the second ticked row, so the index is 1.
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(StoredRow(0), "1024\t768\t979\t581");
    EXPECT_EQ(StoredRow(1), "1400\t1050\t1355\t863");
    EXPECT_EQ(StoredRow(2), "");
    EXPECT_EQ(StoredRow(3), "9\t9\t9\t9");
    EXPECT_EQ(ReadSetting(keys::kDimensionsDefaultIndex), "1");
    // 0 marks per-screen mode. The web settings reader then reads the same list back, and the
    // emptied entry gives a picture width of 0.
    EXPECT_EQ(ReadSetting(keys::kUseScreenResolution), "0");
    EXPECT_EQ(ReadSetting(keys::kKelvanePercentageWidth), "");
    editor::WebSettings web;
    editor::ReadWebSettings(web);
    EXPECT_FALSE(web.UseScreenResolution);
    EXPECT_EQ(web.DimensionsDefaultIndex, 1);
    EXPECT_EQ(web.Dimensions[0], (editor::PictureDimensions{1024, 768, 979, 581}));
    EXPECT_EQ(web.Dimensions[1], (editor::PictureDimensions{1400, 1050, 1355, 863}));
    EXPECT_EQ(web.Dimensions[2].pictureWidth, 0);
}

struct RefusedCase {
    const char* name;
    std::function<void(frmWebPageDimensions&)> change;
    const char* message;
};

// Each case edits a fresh form in per-screen mode, including the reduction and the font box, so
// any write would show up.
TEST_F(WebImageSizesTest, ARefusedOkWritesNothing) {
    const RefusedCase cases[] = {
        {"none ticked", [](frmWebPageDimensions&) {},
         "Please select at least one dimension to use."},
        {"default unticked",
         [](frmWebPageDimensions& f) {
             f.rows[1].inUse = true;
             f.defaultRow = 2;
         },
         "The default dimension is not selected to use. Please select a different dimension as "
         "default, or tick its 'In Use' box."},
        {"words in a ticked row",
         [](frmWebPageDimensions& f) {
             f.ClickAutoCalc(false);
             f.rows[1].inUse = true;
             f.rows[1].cell[3] = "wide";
         },
         "Please ensure that non-negative numbers are used."},
        {"negative size",
         [](frmWebPageDimensions& f) {
             f.ClickAutoCalc(false);
             f.rows[1].inUse = true;
             f.rows[1].cell[4] = "-2";
         },
         "Please ensure that non-negative numbers are used."},
    };
    for (const RefusedCase& c : cases) {
        frmWebPageDimensions form;
        form.Load(1920, 1080);
        form.SelectMode(false);
        form.vertReduction = "100";
        form.reduceFont = false;
        c.change(form);
        EXPECT_FALSE(form.Ok()) << c.name;
        EXPECT_EQ(LastMessage(), c.message) << c.name;
        // Every refusal uses the exclamation style.
        EXPECT_EQ(messages->Messages().back().buttons, platform::message_box::kExclamation);
        // Nothing was saved, the reductions and boxes included.
        EXPECT_EQ(ReadSetting(keys::kDimensionsVertDefault), "187") << c.name;
        EXPECT_EQ(ReadSetting(keys::kReduceFont), "1") << c.name;
        EXPECT_EQ(ReadSetting(keys::kUseScreenResolution), "-1") << c.name;
    }
}

// Ok in current-screen mode stores -1, stores auto detect as 1 and leaves the stored list alone,
// even though its row is unticked.
TEST_F(WebImageSizesTest, CurrentScreenOkKeepsTheStoredRows) {
    StoreRow(0, "800\t600\t700\t500");
    frmWebPageDimensions form;
    form.Load(1920, 1080);
    form.SelectMode(true);
    form.rows[1].inUse = false;
    form.autoDetect = true;
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(ReadSetting(keys::kUseScreenResolution), "-1");
    EXPECT_EQ(ReadSetting(keys::kAutoDetectScreenDimension), "1");
    EXPECT_EQ(StoredRow(0), "800\t600\t700\t500");
}

// The mark-of-the-web message starts with a fixed sentence and puts kMarkOfTheWebAddress on a line
// of its own.
TEST_F(WebImageSizesTest, TheMarkOfTheWebBoxNamesItsPage) {
    const std::string message = MarkOfTheWebMessage();
    EXPECT_EQ(message.rfind("When the script to determine the screen size is run on Windows XP", 0),
              0u);
    EXPECT_NE(message.find(std::string("\r\n") + kMarkOfTheWebAddress + "\r\n"), std::string::npos);
    EXPECT_NE(message.find("files, etc.) WILL NOT WORK.\r\n\r\n"), std::string::npos);
}

}  // namespace
}  // namespace dashboard::web
