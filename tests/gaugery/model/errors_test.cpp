// The numbered errors of the dial library, and which member raises which.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gaugery/model/dashboard.h"
#include "gaugery/model/model_errors.h"
#include "platform/components/variant.h"
#include "platform/printing/print_document.h"
#include "support/isolated_environment.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

// RaiseGaugeryError raises each code with source "Gaugery" and its fixed message. The numbers have
// the top bit set, so they read back as negative Longs.
TEST(GaugeryErrors, NumbersLieAboveTheComponentBaseWithTheirMessages) {
    struct Case {
        GaugeryError error;
        std::uint32_t number;
        const char* message;
    };
    const std::vector<Case> cases{
        {GaugeryError::kUnknownPrinterDevice, 0x800403E8, "Unknown Printer Device"},
        {GaugeryError::kLeftMarginOutsidePrintableArea, 0x800403E9,
         "Left Margin Outside Printable Area"},
        {GaugeryError::kRightMarginOutsidePrintableArea, 0x800403EA,
         "Right Margin Outside Printable Area"},
        {GaugeryError::kTopMarginOutsidePrintableArea, 0x800403EB,
         "Top Margin Outside Printable Area"},
        {GaugeryError::kBottomMarginOutsidePrintableArea, 0x800403EC,
         "Bottom Margin Outside Printable Area"},
        {GaugeryError::kMarginsLeaveNoPrintableArea, 0x800403ED, "Margins Leave No Printable Area"},
        {GaugeryError::kInvalidIndex, 0x800403EE, "Invalid Index"},
        {GaugeryError::kPictureBoxNotSet, 0x800403F0, "Picture Box not set"},
        {GaugeryError::kNeedsAtLeastOneDial, 0x800403F1,
         "The dashboard needs at least one dial in order to print"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The raise happens inside RaisedError, which catches it and hands back the error object
        // for checking.
        const auto raised = test_support::RaisedError([&] { RaiseGaugeryError(c.error); });
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->Number(), static_cast<Long>(c.number));
        EXPECT_LT(raised->Number(), 0);
        EXPECT_EQ(raised->Source(), "Gaugery");
        EXPECT_EQ(raised->Description(), c.message);
    }
}

// The member tests run on the IsolatedTest fixture from the test support code.
class MemberErrorsTest : public test_support::IsolatedTest {};

// The dashboard is given one group, one dial and one target, so the Item and Remove calls below
// work on collections that exist and fail only on their arguments.
TEST_F(MemberErrorsTest, EachMemberRaisesItsError) {
    auto dashboard = std::make_shared<clsDashboard>();
    // Add returns the new group, which is also the only one, so BusinessObjectives Item(2) is out
    // of range.
    const auto group = dashboard->BusinessObjectives()->Add();
    const auto dial = group->Dials()->Add();
    const auto targets = dial->Targets();
    // The target collection holds one item, so the failing key lookup is made on a collection that
    // is not empty.
    targets->Add();
    struct Case {
        const char* member;
        std::function<void()> call;
        Long number;
        const char* description;
    };
    // A width of 2000000 fails with overflow (6), just as 1000000 does in the dial test, and a
    // string key passed to Targets Item or Dials Remove raises invalid argument (5), not subscript
    // out of range.
    const std::vector<Case> cases{
        {"PrinterName let, unknown", [&] { dashboard->SetPrinterName("No Such Printer"); },
         static_cast<Long>(0x800403E8u), "Unknown Printer Device"},
        {"Indicator get, 0", [&] { dial->Indicator(0); }, static_cast<Long>(0x800403EEu),
         "Invalid Index"},
        {"Indicator let, 9", [&] { dial->SetIndicator(9, std::make_shared<clsIndicator>()); },
         static_cast<Long>(0x800403EEu), "Invalid Index"},
        {"Indicator let, no object", [&] { dial->SetIndicator(1, nullptr); }, 91,
         "Object variable or With block variable not set"},
        {"IndicatorCount let, 0", [&] { dial->SetIndicatorCount(0); }, 9, "Subscript out of range"},
        {"Width let, too wide", [&] { dial->SetWidth(2000000); }, 6, "Overflow"},
        {"BusinessObjectives Item, 2", [&] { dashboard->BusinessObjectives()->Item(2); }, 9,
         "Subscript out of range"},
        {"Dials Remove, 0", [&] { group->Dials()->Remove(0); }, 9, "Subscript out of range"},
        {"Targets Item, a key", [&] { targets->Item(platform::Variant(std::string("x"))); }, 5,
         "Invalid procedure call or argument"},
        {"Dials Remove, a key", [&] { group->Dials()->Remove(platform::Variant(std::string())); },
         5, "Invalid procedure call or argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const auto raised = test_support::RaisedError(c.call);
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->Number(), c.number);
        EXPECT_EQ(raised->Description(), c.description);
    }
}

// The let takes an image surface but rejects a printer surface with type mismatch (13), leaving
// the old picture box in place; null clears it.
TEST_F(MemberErrorsTest, PictureBoxTakesOnlyAPictureBox) {
    clsDashboard dashboard;
    const auto pictureBox = std::make_shared<platform::ImageSurface>(40, 30);
    dashboard.SetPictureBox(pictureBox);
    EXPECT_EQ(dashboard.PictureBox(), pictureBox);

    const auto printer = std::make_shared<platform::PrinterSurface>("PDF");
    EXPECT_EQ(test_support::ErrorOf([&] { dashboard.SetPictureBox(printer); }), 13);
    EXPECT_EQ(dashboard.PictureBox(), pictureBox);

    dashboard.SetPictureBox(nullptr);
    EXPECT_EQ(dashboard.PictureBox(), nullptr);
}

// These lets store whatever they are given: a negative margin, a zero scale factor and a negative
// colour all read back unchanged.
TEST_F(MemberErrorsTest, LetsStoreWithoutRangeChecks) {
    clsDashboard dashboard;
    dashboard.SetMarginLeft(-5);
    dashboard.SetLogoScaleFactor(0);
    dashboard.SetBackColour(-1);
    EXPECT_EQ(dashboard.MarginLeft(), -5);
    EXPECT_EQ(dashboard.LogoScaleFactor(), 0);
    EXPECT_EQ(dashboard.BackColour(), -1);

    clsDial dial;
    dial.SetSignificant(2);
    dial.SetShortDescriptionPositionMode(ShortDescriptionPositionModes::CentreRelative);
    EXPECT_EQ(dial.Significant(), 2);
    // The cast shows that CentreRelative has the value 3.
    EXPECT_EQ(static_cast<Long>(dial.ShortDescriptionPositionMode()), 3);
}

// TitleFont gives a handle to the dashboard's font, so a change made through it stays on the
// dashboard; the default name is Arial.
TEST_F(MemberErrorsTest, FontsAreSharedObjectsChangedInPlace) {
    clsDashboard dashboard;
    dashboard.TitleFont().SetSize(20);
    dashboard.TitleFont().SetBold(true);
    EXPECT_EQ(dashboard.TitleFont().Size(), 20);
    EXPECT_TRUE(dashboard.TitleFont().Bold());
    EXPECT_EQ(dashboard.TitleFont().Name(), "Arial");

    platform::FontHandle hostFont;
    hostFont.SetName("Arial");
    // The let shares the host's font rather than copying it, so the size set on hostFont
    // afterwards shows through TitleFont.
    dashboard.SetTitleFont(hostFont);
    hostFont.SetSize(33);  // a reference, not a copy
    EXPECT_EQ(dashboard.TitleFont().Size(), 33);

    clsDial dial;
    dial.ShortDescriptionFont().SetItalic(true);
    EXPECT_TRUE(dial.ShortDescriptionFont().Italic());
    const platform::FontHandle used = dashboard.BusinessObjectivesFontUsed();
    // Two calls to BusinessObjectivesFontUsed give handles that share the same font.
    EXPECT_TRUE(dashboard.BusinessObjectivesFontUsed().SharesWith(used));
}

}  // namespace
}  // namespace gaugery
