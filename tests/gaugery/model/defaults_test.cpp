// Every value a new object of the dial library reports before the host sets
// anything, and the creation of the two public classes by class identifier.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/indicator.h"
#include "gaugery/model/registration.h"
#include "platform/components/component_factory.h"
#include "support/isolated_environment.h"

namespace gaugery {
namespace {

// One expected default: the name shown by SCOPED_TRACE, a reader and the value it must give; T
// fixes the type both sides are compared in.
template <typename T>
struct Default {
    const char* member;
    std::function<T()> read;
    T expected;
};

// EXPECT_EQ, not ASSERT, so one wrong default does not hide the rest; the trace names each failing
// row.
template <typename T>
void ExpectDefaults(const std::vector<Default<T>>& table) {
    for (const Default<T>& row : table) {
        SCOPED_TRACE(row.member);
        EXPECT_EQ(row.read(), row.expected);
    }
}

// A font row checks only name and size; ExpectFonts adds that every style flag must be off.
struct FontDefault {
    const char* member;
    std::function<platform::FontHandle()> read;
    std::string name;
    Single size;
};

// Each font is read once into a handle and all six attributes are checked on that one handle.
void ExpectFonts(const std::vector<FontDefault>& table) {
    for (const FontDefault& row : table) {
        SCOPED_TRACE(row.member);
        const platform::FontHandle font = row.read();
        EXPECT_EQ(font.Name(), row.name);
        EXPECT_EQ(font.Size(), row.size);
        EXPECT_FALSE(font.Bold());
        EXPECT_FALSE(font.Italic());
        EXPECT_FALSE(font.Underline());
        EXPECT_FALSE(font.Strikethrough());
    }
}

// The platform's font for objects made "with its default attributes".
const platform::FontAttributes kPlatformFont;

// The dashboard tests need the isolated environment (the printer name depends on it); the dial and
// indicator tests below run as plain TEST.
class ModelDefaultsTest : public test_support::IsolatedTest {};

TEST_F(ModelDefaultsTest, DashboardNumbers) {
    // The readers capture `d` by reference and run inside ExpectDefaults while `d` is still alive.
    auto d = std::make_shared<clsDashboard>();
    // Colours, margins and coordinates are all compared as Double, so a field of any numeric type
    // must give exactly these numbers.
    ExpectDefaults<Double>({
        {"CentralTextColour", [&] { return d->CentralTextColour(); }, 0},
        {"TitleColour", [&] { return d->TitleColour(); }, 0},
        {"PositiveShiftColour", [&] { return d->PositiveShiftColour(); }, 65280},
        {"NegativeShiftColour", [&] { return d->NegativeShiftColour(); }, 255},
        {"NoShiftColour", [&] { return d->NoShiftColour(); }, 65535},
        {"BackColour", [&] { return d->BackColour(); }, 16777215},
        {"DialBackColour", [&] { return d->DialBackColour(); }, 16777215},
        {"MarginLeft", [&] { return d->MarginLeft(); }, 0},
        {"MarginTop", [&] { return d->MarginTop(); }, 0},
        {"MarginRight", [&] { return d->MarginRight(); }, 0},
        {"MarginBottom", [&] { return d->MarginBottom(); }, 0},
        {"CentralText_X_Left", [&] { return d->CentralText_X_Left(); }, 0},
        {"CentralText_X_right", [&] { return d->CentralText_X_right(); }, 0},
        {"CentralText_Y_Top", [&] { return d->CentralText_Y_Top(); }, 0},
        {"CentralText_Y_Bottom", [&] { return d->CentralText_Y_Bottom(); }, 0},
        {"Title_X_Left", [&] { return d->Title_X_Left(); }, 0},
        {"Title_X_Right", [&] { return d->Title_X_Right(); }, 0},
        {"Title_Y_Top", [&] { return d->Title_Y_Top(); }, 0},
        {"Title_Y_Bottom", [&] { return d->Title_Y_Bottom(); }, 0},
        {"MinCentralArrowFontSize", [&] { return d->MinCentralArrowFontSize(); }, 0},
        {"MinDialValueFontSize", [&] { return d->MinDialValueFontSize(); }, 0},
        {"MinDialDescriptionFontSize", [&] { return d->MinDialDescriptionFontSize(); }, 0},
        {"MinCentralTextFontSize", [&] { return d->MinCentralTextFontSize(); }, 0},
        {"MinKeyFontSize", [&] { return d->MinKeyFontSize(); }, 0},
        {"LogoScaleFactor", [&] { return d->LogoScaleFactor(); }, 1},
        {"KeyLineY", [&] { return d->KeyLineY(); }, 0},
        {"FrameLineWidth", [&] { return d->FrameLineWidth(); }, 0},
        {"EllipseCentreX", [&] { return d->EllipseCentreX(); }, 0},
        {"EllipseCentreY", [&] { return d->EllipseCentreY(); }, 0},
    });
}

TEST_F(ModelDefaultsTest, DashboardFlagsTextsAndObjects) {
    auto d = std::make_shared<clsDashboard>();
    // Rows that test for a missing object turn the check into a bool so they fit the same table;
    // expected true means "nothing set".
    ExpectDefaults<bool>({
        {"blnDoNotUseCentralAutoFitForDialNames",
         [&] { return d->blnDoNotUseCentralAutoFitForDialNames; }, false},
        {"blnAutoFitText_IgnorevbCrLf", [&] { return d->blnAutoFitText_IgnorevbCrLf; }, false},
        {"TileMode", [&] { return d->TileMode(); }, false},
        {"HideValues", [&] { return d->HideValues(); }, false},
        {"PrintLandscape", [&] { return d->PrintLandscape(); }, true},
        {"ShowBox", [&] { return d->ShowBox(); }, false},
        {"LogoTopLeft", [&] { return d->LogoTopLeft(); }, false},
        {"LogoTopRight", [&] { return d->LogoTopRight(); }, false},
        {"LogoBottomLeft", [&] { return d->LogoBottomLeft(); }, false},
        {"LogoBottomRight", [&] { return d->LogoBottomRight(); }, false},
        {"no PictureBox", [&] { return d->PictureBox() == nullptr; }, true},
        {"no BackPicture", [&] { return d->BackPicture().IsEmpty(); }, true},
        {"no LogoPicture", [&] { return d->LogoPicture().IsEmpty(); }, true},
        {"no GetPrinterObjectUsed", [&] { return d->GetPrinterObjectUsed() == nullptr; }, true},
    });
    ExpectDefaults<std::string>({
        {"CentralText", [&] { return d->CentralText(); }, ""},
        {"Title", [&] { return d->Title(); }, ""},
        // No system printer is installed here: the built-in one is the default.
        {"PrinterName", [&] { return d->PrinterName(); }, "PDF"},
    });
    // Four named fonts with fixed faces and sizes; the font "used" for the groups is a platform
    // default instead.
    ExpectFonts({
        {"TitleFont", [&] { return d->TitleFont(); }, "Arial", 14},
        {"CentralTextFont", [&] { return d->CentralTextFont(); }, "Arial", 14},
        {"DialFont", [&] { return d->DialFont(); }, "Arial", 15},
        {"BusinessObjectivesFont", [&] { return d->BusinessObjectivesFont(); }, "Arial", 10},
        {"BusinessObjectivesFontUsed", [&] { return d->BusinessObjectivesFontUsed(); },
         kPlatformFont.name, kPlatformFont.size},
    });
}

// Five fonts make ten pairs, each checked once (j starts at i + 1); a shared pair would mean
// setting one font changes another.
TEST_F(ModelDefaultsTest, DashboardFontsAreFiveSeparateObjects) {
    auto d = std::make_shared<clsDashboard>();
    const std::vector<platform::FontHandle> fonts{d->TitleFont(), d->CentralTextFont(),
                                                  d->DialFont(), d->BusinessObjectivesFont(),
                                                  d->BusinessObjectivesFontUsed()};
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        for (std::size_t j = i + 1; j < fonts.size(); ++j) {
            // The indices name the failing pair in the output.
            EXPECT_FALSE(fonts[i].SharesWith(fonts[j])) << i << " and " << j;
        }
    }
}

// The dial is built bare, with no parent and no fixture; public fields and getters alike are read
// as Double, so integer fields and the position-mode enum are converted before comparing.
TEST(ModelDefaults, DialNumbers) {
    clsDial dial;
    ExpectDefaults<Double>({
        {"intDialIndexInBusObj", [&] { return dial.intDialIndexInBusObj; }, 0},
        {"intBusObjIndexForDial", [&] { return dial.intBusObjIndexForDial; }, 0},
        {"intAbsoluteDialIndexFromTopClockwise",
         [&] { return dial.intAbsoluteDialIndexFromTopClockwise; }, 0},
        {"dblPrevAngleForName", [&] { return dial.dblPrevAngleForName; }, 0},
        {"dblNextAngleForName", [&] { return dial.dblNextAngleForName; }, 0},
        {"dblPrevAngleBasedOnAreasOnly", [&] { return dial.dblPrevAngleBasedOnAreasOnly; }, 0},
        {"dblNextAngleBasedOnAreasOnly", [&] { return dial.dblNextAngleBasedOnAreasOnly; }, 0},
        {"sngCoordPrevByCentre_X", [&] { return dial.sngCoordPrevByCentre_X; }, 0},
        {"sngCoordPrevByDial_X", [&] { return dial.sngCoordPrevByDial_X; }, 0},
        {"sngCoordPrevByCentre_Y", [&] { return dial.sngCoordPrevByCentre_Y; }, 0},
        {"sngCoordPrevByDial_Y", [&] { return dial.sngCoordPrevByDial_Y; }, 0},
        {"sngCoordNextByCentre_X", [&] { return dial.sngCoordNextByCentre_X; }, 0},
        {"sngCoordNextByDial_X", [&] { return dial.sngCoordNextByDial_X; }, 0},
        {"sngCoordNextByCentre_Y", [&] { return dial.sngCoordNextByCentre_Y; }, 0},
        {"sngCoordNextByDial_Y", [&] { return dial.sngCoordNextByDial_Y; }, 0},
        {"LCL", [&] { return dial.LCL(); }, 0},
        {"UCL", [&] { return dial.UCL(); }, 0},
        {"V", [&] { return dial.V(); }, 0},
        {"TextColour", [&] { return dial.TextColour(); }, 0},
        {"X_Position", [&] { return dial.X_Position(); }, 0},
        {"Y_Position", [&] { return dial.Y_Position(); }, 0},
        {"Angle", [&] { return dial.Angle(); }, 0},
        {"Height", [&] { return dial.Height(); }, 0},
        {"Width", [&] { return dial.Width(); }, 0},
        {"IndicatorCount", [&] { return dial.IndicatorCount(); }, 8},
        {"Significant", [&] { return dial.Significant(); }, 0},
        {"ShortDescriptionPositionMode (EndOfCentralLine)",
         [&] { return static_cast<Double>(dial.ShortDescriptionPositionMode()); }, 0},
        {"ShortDescriptionXRelative", [&] { return dial.ShortDescriptionXRelative(); }, 0},
        {"ShortDescriptionYRelative", [&] { return dial.ShortDescriptionYRelative(); }, 0},
        {"ShortDescriptionX", [&] { return dial.ShortDescriptionX(); }, 0},
        {"ShortDescriptionY", [&] { return dial.ShortDescriptionY(); }, 0},
        {"ShortDescriptionHeight", [&] { return dial.ShortDescriptionHeight(); }, 0},
        {"ShortDescriptionWidth", [&] { return dial.ShortDescriptionWidth(); }, 0},
        {"MaxTextHeight", [&] { return dial.MaxTextHeight(); }, 0},
        {"MaxTextWidth", [&] { return dial.MaxTextWidth(); }, 0},
        {"InheritedPositiveShiftColour", [&] { return dial.InheritedPositiveShiftColour(); }, 0},
        {"InheritedNegativeShiftColour", [&] { return dial.InheritedNegativeShiftColour(); }, 0},
        {"InheritedNoShiftColour", [&] { return dial.InheritedNoShiftColour(); }, 0},
        {"InheritedMinDialValueFontSize", [&] { return dial.InheritedMinDialValueFontSize(); }, 0},
        {"InheritedMinDialDescriptionFontSize",
         [&] { return dial.InheritedMinDialDescriptionFontSize(); }, 0},
        {"InheritedDialBackColour", [&] { return dial.InheritedDialBackColour(); }, 16777215},
        {"SignificanceColour", [&] { return dial.SignificanceColour(); }, 0},
        {"IndicatorSymbolWidth", [&] { return dial.IndicatorSymbolWidth(); }, 0},
        {"IndicatorSymbolHeight", [&] { return dial.IndicatorSymbolHeight(); }, 0},
        {"IndicatorSymbolSize", [&] { return dial.IndicatorSymbolSize(); }, 0},
    });
}

TEST(ModelDefaults, DialFlagsTextsAndObjects) {
    clsDial dial;
    // Drawing flags start on; option flags start off; the text region array starts undimensioned.
    ExpectDefaults<bool>({
        {"blnDrawBox", [&] { return dial.blnDrawBox; }, true},
        {"blnDrawGaugeInsideBox", [&] { return dial.blnDrawGaugeInsideBox; }, true},
        {"blnDrawNameShortDescription", [&] { return dial.blnDrawNameShortDescription; }, true},
        {"blnShowArrowInDial", [&] { return dial.blnShowArrowInDial(); }, true},
        {"ShowShortDescriptionArrow", [&] { return dial.ShowShortDescriptionArrow(); }, true},
        {"ManualLimits", [&] { return dial.ManualLimits(); }, false},
        {"Reversed", [&] { return dial.Reversed(); }, false},
        {"HideIndicators", [&] { return dial.HideIndicators(); }, false},
        {"HideReverseIndicator", [&] { return dial.HideReverseIndicator(); }, false},
        {"Shrink", [&] { return dial.Shrink(); }, false},
        {"InheritedHideValues", [&] { return dial.InheritedHideValues(); }, false},
        {"vTextRegion empty", [&] { return !dial.vTextRegion.IsDimensioned(); }, true},
        {"no ParentObjective", [&] { return dial.ParentObjective() == nullptr; }, true},
    });
    ExpectDefaults<std::string>({
        {"strLCLText", [&] { return dial.strLCLText(); }, ""},
        {"strUCLText", [&] { return dial.strUCLText(); }, ""},
        {"strVText", [&] { return dial.strVText(); }, ""},
        {"Description", [&] { return dial.Description(); }, ""},
        {"ShortDescription", [&] { return dial.ShortDescription(); }, ""},
        {"Tag", [&] { return dial.Tag(); }, ""},
    });
    // All four dial fonts start as the platform's default font.
    ExpectFonts({
        {"ShortDescriptionFont", [&] { return dial.ShortDescriptionFont(); }, kPlatformFont.name,
         kPlatformFont.size},
        {"DialTextFontUsed", [&] { return dial.DialTextFontUsed(); }, kPlatformFont.name,
         kPlatformFont.size},
        {"DialValueFontUsed", [&] { return dial.DialValueFontUsed(); }, kPlatformFont.name,
         kPlatformFont.size},
        {"InheritedDialFont", [&] { return dial.InheritedDialFont(); }, kPlatformFont.name,
         kPlatformFont.size},
    });
    // Two pairs are checked for sharing: a description font against the inherited one, and the
    // text font against the value font.
    EXPECT_FALSE(dial.ShortDescriptionFont().SharesWith(dial.InheritedDialFont()));
    EXPECT_FALSE(dial.DialTextFontUsed().SharesWith(dial.DialValueFontUsed()));
}

// Each object is made on its own, outside any tree, so the parent links read empty.
TEST(ModelDefaults, GroupTargetAndIndicator) {
    clsBusinessObjective group;
    clsTarget target;
    clsIndicator indicator;
    ExpectDefaults<Double>({
        {"group Colour", [&] { return group.Colour(); }, 0},
        {"group KeyText_X_Left", [&] { return group.KeyText_X_Left(); }, 0},
        {"group KeyText_X_right", [&] { return group.KeyText_X_right(); }, 0},
        {"group KeyText_Y_Top", [&] { return group.KeyText_Y_Top(); }, 0},
        {"group KeyText_Y_Bottom", [&] { return group.KeyText_Y_Bottom(); }, 0},
        {"target Value", [&] { return target.Value(); }, 0},
        {"target Colour", [&] { return target.Colour(); }, 0},
        {"indicator Value", [&] { return indicator.Value(); }, 0},
        {"indicator PositiveShiftColour", [&] { return indicator.PositiveShiftColour(); }, 65280},
        {"indicator NegativeShiftColour", [&] { return indicator.NegativeShiftColour(); }, 255},
    });
    EXPECT_EQ(group.Name(), "");
    EXPECT_EQ(target.Description(), "");
    EXPECT_EQ(group.ParentDashboard(), nullptr);
    EXPECT_EQ(target.ParentDial(), nullptr);
}

// Both 7 and -32768 read back unchanged, so SetValue neither clamps nor limits the code.
TEST(ModelDefaults, IndicatorStoresAnyCode) {
    clsIndicator indicator;
    indicator.SetValue(7);
    EXPECT_EQ(indicator.Value(), 7);
    indicator.SetValue(-32768);
    EXPECT_EQ(indicator.Value(), -32768);
}

TEST_F(ModelDefaultsTest, TheTwoPublicClassesAreCreatedByTheirIdentifiers) {
    // The classes must be registered before any creation by identifier.
    RegisterGaugeryClasses();
    // CreateObjectAs makes the object through the registered factory and gives it back as a
    // clsDashboard.
    const auto dashboard = platform::CreateObjectAs<clsDashboard>("Gaugery.clsDashboard");
    ASSERT_NE(dashboard, nullptr);
    // A dashboard made by identifier has the same defaults as one constructed directly.
    EXPECT_EQ(dashboard->NoShiftColour(), 65535);
    // The new dashboard is owned by the host and links its groups back to itself.
    EXPECT_EQ(dashboard->BusinessObjectives()->Add()->ParentDashboard(), dashboard);

    // The identifier is matched without regard to case.
    const auto indicator = platform::CreateObjectAs<clsIndicator>("gaugery.CLSINDICATOR");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->PositiveShiftColour(), 65280);
    // Each creation gives a new object; indicators are not shared.
    EXPECT_NE(platform::CreateObjectAs<clsIndicator>("Gaugery.clsIndicator"), indicator);

    // The other classes are reached through the tree only.
    for (const char* id :
         {"Gaugery.clsDial", "Gaugery.clsBusinessObjectives", "Gaugery.clsTarget"}) {
        SCOPED_TRACE(id);
        // Only the dashboard and indicator identifiers are registered; asking the factory for
        // these must find nothing.
        EXPECT_FALSE(platform::IsClassRegistered(id));
    }
}

}  // namespace
}  // namespace gaugery
