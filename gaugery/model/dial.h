#pragma once
// One dial of an objective group: its data set by the host, the layout and
// inherited values the drawing pass writes, its row of indicators and its
// target lines.
#include <memory>
#include <string>
#include <vector>

#include "gaugery/model/indicator.h"
#include "gaugery/model/model_types.h"
#include "gaugery/model/target.h"
#include "gaugery/model/value_property.h"
#include "platform/drawing/font.h"

namespace gaugery {

class clsBusinessObjective;

// Published let/get properties, in the order of the published interface.
#define GAUGERY_DIAL_VALUES(X)                                     \
    X(blnShowArrowInDial, bool, true)                              \
    X(LCL, Double, 0)                                              \
    X(UCL, Double, 0)                                              \
    X(V, Double, 0)                                                \
    X(strLCLText, std::string, {})                                 \
    X(strUCLText, std::string, {})                                 \
    X(strVText, std::string, {})                                   \
    X(Description, std::string, {})                                \
    X(ShortDescription, std::string, {})                           \
    X(ManualLimits, bool, false)                                   \
    X(Reversed, bool, false)                                       \
    X(TextColour, Long, 0)                                         \
    X(X_Position, Long, 0)                                         \
    X(Y_Position, Long, 0)                                         \
    X(Height, Long, 0)                                             \
    X(HideIndicators, bool, false)                                 \
    X(Tag, std::string, {})                                        \
    X(HideReverseIndicator, bool, false)                           \
    X(Significant, Integer, 0)                                     \
    X(ShortDescriptionPositionMode, ShortDescriptionPositionModes, \
      ShortDescriptionPositionModes::EndOfCentralLine)             \
    X(ShortDescriptionXRelative, Double, 0)                        \
    X(ShortDescriptionYRelative, Double, 0)                        \
    X(ShortDescriptionX, Long, 0)                                  \
    X(ShortDescriptionY, Long, 0)                                  \
    X(ShowShortDescriptionArrow, bool, true)                       \
    X(Shrink, bool, false)                                         \
    X(ShortDescriptionHeight, Long, 0)                             \
    X(ShortDescriptionWidth, Long, 0)

// Published gets whose values the drawing writes (SetAngle is the elliptical
// layout's way of storing the dial's angle).
#define GAUGERY_DIAL_DRAWN_VALUES(X) \
    X(Angle, Double, 0)              \
    X(MaxTextHeight, Long, 0)        \
    X(MaxTextWidth, Long, 0)         \
    X(SignificanceColour, Long, 0)

// Library-internal: the dashboard-wide settings the drawing pass hands down to
// every dial before it draws.
#define GAUGERY_DIAL_INHERITED_VALUES(X)              \
    X(InheritedPositiveShiftColour, Long, 0)          \
    X(InheritedNegativeShiftColour, Long, 0)          \
    X(InheritedNoShiftColour, Long, 0)                \
    X(InheritedHideValues, bool, false)               \
    X(InheritedMinDialValueFontSize, Single, 0)       \
    X(InheritedMinDialDescriptionFontSize, Single, 0) \
    X(InheritedDialBackColour, Long, kWhite)

// Library-internal drawing state: fixed by the dial's drawing at its start and
// read by the later steps of the same drawing pass (the gauge, the target
// lines, the description and the short description). LineWidthPixels is in
// device pixels; the two fractions are parts of Height. OnVerticalCentreLine
// is only ever set, never cleared, by the drawing.
#define GAUGERY_DIAL_DRAWING_STATE(X)    \
    X(LineWidthPixels, Long, 0)          \
    X(RightOfCentre, bool, false)        \
    X(AboveCentre, bool, false)          \
    X(OnVerticalCentreLine, bool, false) \
    X(DescriptionTopFraction, Double, 0) \
    X(GaugeRadiusFraction, Double, 0)

class clsDial final : public std::enable_shared_from_this<clsDial> {
    GAUGERY_VALUE_PROPERTIES(GAUGERY_DIAL_VALUES)
    GAUGERY_VALUE_PROPERTIES(GAUGERY_DIAL_DRAWN_VALUES)
    GAUGERY_VALUE_PROPERTIES(GAUGERY_DIAL_INHERITED_VALUES)
    GAUGERY_VALUE_PROPERTIES(GAUGERY_DIAL_DRAWING_STATE)

  public:
    static constexpr Integer kIndicatorsAtCreation = 8;

    clsDial();
    clsDial(const clsDial&) = delete;
    clsDial& operator=(const clsDial&) = delete;

    // --- Public fields -----------------------------------------------------
    bool blnDrawBox = true;
    bool blnDrawGaugeInsideBox = true;
    bool blnDrawNameShortDescription = true;
    Integer intDialIndexInBusObj = 0;
    Integer intBusObjIndexForDial = 0;
    Integer intAbsoluteDialIndexFromTopClockwise = 0;
    Double dblPrevAngleForName = 0;
    Double dblNextAngleForName = 0;
    Double dblPrevAngleBasedOnAreasOnly = 0;
    Double dblNextAngleBasedOnAreasOnly = 0;
    Single sngCoordPrevByCentre_X = 0;
    Single sngCoordPrevByDial_X = 0;
    Single sngCoordPrevByCentre_Y = 0;
    Single sngCoordPrevByDial_Y = 0;
    Single sngCoordNextByCentre_X = 0;
    Single sngCoordNextByDial_X = 0;
    Single sngCoordNextByCentre_Y = 0;
    Single sngCoordNextByDial_Y = 0;
    // The fitted name's lines, written by the fitting of names round the centre.
    TextRegion vTextRegion;

    // --- Properties with more than storing ---------------------------------
    Long Width() const { return width_; }
    // Stores the width, then derives the indicator symbol sizes from it: the
    // width over 1.5 indicators' room, rounded half to even, made odd by
    // taking 1 from an even value; the height is one more. A size that does
    // not fit a 16-bit integer raises error 6 with the width already stored.
    void SetWidth(Long width);

    // The dial's own indicator at a position 1 to IndicatorCount; error 1006
    // "Invalid Index" for any other position.
    std::shared_ptr<clsIndicator> Indicator(Long index) const;
    // Puts the given indicator's code and colours into the dial's own
    // indicator at that position (the dial keeps its object); error 1006 as
    // for the get, error 91 for no indicator.
    void SetIndicator(Long index, const std::shared_ptr<clsIndicator>& indicator);

    Integer IndicatorCount() const { return static_cast<Integer>(indicators_.size()); }
    // Keeps the indicators below the new count, adds new ones above the old
    // count; below 1 raises error 9 and keeps them all. The symbol sizes keep
    // the values the last width gave.
    void SetIndicatorCount(Integer count);

    // The dial's target lines, created on first use.
    std::shared_ptr<clsTargets> Targets();

    // Fonts are the dial's own shared objects; the host changes them in place.
    platform::FontHandle ShortDescriptionFont() const { return shortDescriptionFont_; }
    void SetShortDescriptionFont(platform::FontHandle font);
    platform::FontHandle DialTextFontUsed() const { return dialTextFontUsed_; }
    platform::FontHandle DialValueFontUsed() const { return dialValueFontUsed_; }

    // Whether (X, Y) lies on the dial's name: inside the short description box
    // (edges included) and, when a text region is held, inside one of its
    // lines (rows 1 to n, edges included).
    bool IsPointWithinDialName(Long X, Long Y) const;

    // --- Library-internal --------------------------------------------------
    platform::FontHandle InheritedDialFont() const { return inheritedDialFont_; }
    void SetInheritedDialFont(platform::FontHandle font);
    void SetDialTextFontUsed(platform::FontHandle font);
    void SetDialValueFontUsed(platform::FontHandle font);

    // Sizes of one indicator symbol; 0 until the first width let.
    Integer IndicatorSymbolWidth() const { return indicatorSymbolWidth_; }
    Integer IndicatorSymbolHeight() const { return indicatorSymbolHeight_; }
    Integer IndicatorSymbolSize() const { return indicatorSymbolSize_; }

    std::shared_ptr<clsBusinessObjective> ParentObjective() const {
        return parentObjective_.lock();
    }
    void SetParentObjective(std::weak_ptr<clsBusinessObjective> objective) {
        parentObjective_ = std::move(objective);
    }
    // Replaces the held target collection (nullptr drops it).
    void SetTargetsRef(std::shared_ptr<clsTargets> targets) { targets_ = std::move(targets); }

  private:
    void CheckIndicatorIndex(Long index) const;

    Long width_ = 0;
    Integer indicatorSymbolWidth_ = 0;
    Integer indicatorSymbolHeight_ = 0;
    Integer indicatorSymbolSize_ = 0;
    std::vector<std::shared_ptr<clsIndicator>> indicators_;  // position i at [i - 1]
    std::shared_ptr<clsTargets> targets_;
    std::weak_ptr<clsBusinessObjective> parentObjective_;
    platform::FontHandle inheritedDialFont_;
    platform::FontHandle dialTextFontUsed_;
    platform::FontHandle dialValueFontUsed_;
    platform::FontHandle shortDescriptionFont_;
};

}  // namespace gaugery
