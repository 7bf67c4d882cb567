#pragma once
// The root of the dial library's object model, created by the host as
// "Gaugery.clsDashboard": the dashboard-wide settings, fonts and pictures, the
// print settings, the objective groups, and the hit boxes the drawing writes
// back.
#include <memory>
#include <optional>
#include <string>

#include "gaugery/model/business_objective.h"
#include "gaugery/model/model_types.h"
#include "gaugery/model/value_property.h"
#include "platform/components/component_factory.h"
#include "platform/drawing/font.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/surface.h"
#include "platform/printing/print_document.h"

namespace gaugery {

// Published let/get properties that only store their value, in the order of
// the published interface. The hit boxes are written by every drawing pass.
#define GAUGERY_DASHBOARD_VALUES(X)          \
    X(CentralTextColour, Long, 0)            \
    X(CentralText, std::string, {})          \
    X(TitleColour, Long, 0)                  \
    X(PositiveShiftColour, Long, kGreen)     \
    X(NegativeShiftColour, Long, kRed)       \
    X(NoShiftColour, Long, kYellow)          \
    X(Title, std::string, {})                \
    X(TileMode, bool, false)                 \
    X(HideValues, bool, false)               \
    X(MarginLeft, Double, 0)                 \
    X(MarginTop, Double, 0)                  \
    X(MarginRight, Double, 0)                \
    X(MarginBottom, Double, 0)               \
    X(ShowBox, bool, false)                  \
    X(BackColour, Long, kWhite)              \
    X(DialBackColour, Long, kWhite)          \
    X(CentralText_X_Left, Long, 0)           \
    X(CentralText_X_right, Long, 0)          \
    X(CentralText_Y_Top, Long, 0)            \
    X(CentralText_Y_Bottom, Long, 0)         \
    X(Title_X_Left, Long, 0)                 \
    X(Title_X_Right, Long, 0)                \
    X(Title_Y_Top, Long, 0)                  \
    X(Title_Y_Bottom, Long, 0)               \
    X(MinCentralArrowFontSize, Single, 0)    \
    X(MinDialValueFontSize, Single, 0)       \
    X(MinDialDescriptionFontSize, Single, 0) \
    X(MinCentralTextFontSize, Single, 0)     \
    X(MinKeyFontSize, Single, 0)             \
    X(LogoTopLeft, bool, false)              \
    X(LogoTopRight, bool, false)             \
    X(LogoBottomLeft, bool, false)           \
    X(LogoBottomRight, bool, false)          \
    X(LogoScaleFactor, Double, 1.0)

// Values the drawing writes: KeyLineY is published (get), FrameLineWidth is
// library-internal.
#define GAUGERY_DASHBOARD_DRAWN_VALUES(X) \
    X(KeyLineY, Long, 0)                  \
    X(FrameLineWidth, Integer, 0)

// Library-internal geometry of the elliptical layout, recomputed by every
// drawing pass (all in the destination's units): the band kept for the key,
// the ellipse's radii and perimeter, the dial size limits, and the height of
// the title measured just before.
#define GAUGERY_DASHBOARD_GEOMETRY_VALUES(X) \
    X(TitleHeight, Double, 0)                \
    X(KeyBandHeight, Double, 0)              \
    X(EllipseRadiusX, Double, 0)             \
    X(EllipseRadiusY, Double, 0)             \
    X(EllipsePerimeter, Double, 0)           \
    X(MinDialHeight, Double, 0)              \
    X(MaxDialHeightOnEllipse, Double, 0)     \
    X(MaxDialWidthOnEllipse, Double, 0)

class clsDashboard final : public platform::ComponentObject,
                           public std::enable_shared_from_this<clsDashboard> {
    GAUGERY_VALUE_PROPERTIES(GAUGERY_DASHBOARD_VALUES)
    GAUGERY_VALUE_PROPERTIES(GAUGERY_DASHBOARD_DRAWN_VALUES)
    GAUGERY_VALUE_PROPERTIES(GAUGERY_DASHBOARD_GEOMETRY_VALUES)

  public:
    // Takes its printer name from the library's current printer; the margins
    // stay 0 until PrinterName or PrintLandscape is let.
    clsDashboard();
    clsDashboard(const clsDashboard&) = delete;
    clsDashboard& operator=(const clsDashboard&) = delete;

    // --- Public fields -----------------------------------------------------
    // Set by the drawing pass when the dashboard has 1 to 3 dials; never
    // cleared by the library.
    bool blnDoNotUseCentralAutoFitForDialNames = false;
    bool blnAutoFitText_IgnorevbCrLf = false;

    // --- Drawing -------------------------------------------------------------
    // Draws the whole dashboard on the picture box: error 1008 without one,
    // 1009 when no group holds a dial (after the background is painted). The
    // positions drawn are written back into the model.
    void Paint();
    // Draws the dashboard on one page of the printer named PrinterName, inside
    // the margins (errors 1000 to 1005 and 1009 abandon the document). With
    // blnCallEndDocAtEnd false the document stays open for the host
    // (GetPrinterObjectUsed), which then ends it.
    void PrintOut(bool blnCallEndDocAtEnd = true);
    // Draws the key on the host's own surface for a drawing area of that size
    // (shifted by the two scale offsets when both are non-zero), or only tells
    // the key band's height; either way the drawing area and the ellipse are
    // set for that size.
    void DrawKeyForExternalApp(platform::DrawingSurface& objDestination, Double dblObjectWidth,
                               Double dblObjectHeight, bool blnDoNotDrawOnlyReturnKeyHeight = false,
                               Double* dblKeyHeight = nullptr, Single sngScaleLeft = 0,
                               Single sngScaleTop = 0);

    // --- Angular geometry round the centre (dashboard angles: 0 up, clockwise)
    Double AngleInDashboardToCartesianAngle(Double dblTheta) const;
    Double ModifyArcTanResult(Double dblArcTan, Double dblOriginalTheta) const;
    Double AreaOfEllipticalSector(Double dblTheta1, Double dblTheta2, Double dblXRadius,
                                  Double dblYRadius) const;
    // Puts the two bounds in ascending order.
    bool IsAngleBetweenOtherTwo(Double dblAngleToCheck, Double& dblAngle1, Double& dblAngle2,
                                Single sngProportionAwayFromEdges = 0) const;
    Double TextAreaBetweenAngles(platform::DrawingSurface& objDestination, Double dblTheta1,
                                 Double dblTheta2);
    void FindAnglesForTextArea(platform::DrawingSurface& objDestination, Double& dblPrevAngle,
                               Double& dblNextAngle);
    void FindAnglesBetweenDials(clsDial& objDial, Double& dblPrevAngle, Double& dblNextAngle);
    // --- Dial names fitted round the centre -----------------------------------
    void FindAnglesForDialWithGivenAreaRatio(platform::DrawingSurface& objDestination,
                                             clsDial& objDial,
                                             Single& sngRatioForBestFitText_1ByAreasTo0ByAngles);
    void DrawDialNamesAutoFitIfRoundCentre(platform::DrawingSurface& objDestination);

    // --- Printing ------------------------------------------------------------
    bool PrintLandscape() const { return printLandscape_; }
    // Stores the flag, then refreshes the page margins from the printer.
    void SetPrintLandscape(bool landscape);
    const std::string& PrinterName() const;
    // Makes the installed printer of that name (upper case, trimmed) the
    // library's printer and refreshes the margins; error 1000 "Unknown Printer
    // Device" when none has it, with nothing changed.
    void SetPrinterName(std::string name);
    // The printer the last PrintOut drew on; empty before the first.
    std::shared_ptr<platform::PrinterSurface> GetPrinterObjectUsed() const {
        return printerObjectUsed_;
    }

    // --- Fonts: the dashboard's own shared objects, changed in place ---------
    platform::FontHandle CentralTextFont() const { return centralTextFont_; }
    void SetCentralTextFont(platform::FontHandle font);
    platform::FontHandle TitleFont() const { return titleFont_; }
    void SetTitleFont(platform::FontHandle font);
    platform::FontHandle DialFont() const { return dialFont_; }
    void SetDialFont(platform::FontHandle font);
    platform::FontHandle BusinessObjectivesFont() const { return businessObjectivesFont_; }
    void SetBusinessObjectivesFont(platform::FontHandle font);
    // Made at creation and never changed by the library.
    platform::FontHandle BusinessObjectivesFontUsed() const { return businessObjectivesFontUsed_; }

    // --- Pictures and the picture box ----------------------------------------
    void SetBackPicture(platform::PictureHandle picture);
    void SetLogoPicture(platform::PictureHandle picture);
    const platform::PictureHandle& BackPicture() const { return backPicture_; }
    const platform::PictureHandle& LogoPicture() const { return logoPicture_; }
    std::shared_ptr<platform::ImageSurface> PictureBox() const { return pictureBox_; }
    // A picture box or nullptr; any other surface raises error 13 and the old
    // one stays.
    void SetPictureBox(const std::shared_ptr<platform::DrawingSurface>& surface);

    // --- Objective groups ----------------------------------------------------
    // Created on first use, with this dashboard as its parent.
    std::shared_ptr<clsBusinessObjectives> BusinessObjectives();
    // Installs the host's collection as it is (its back-link untouched);
    // nullptr drops the held one.
    void SetBusinessObjectives(std::shared_ptr<clsBusinessObjectives> objectives);

    // --- Library-internal ----------------------------------------------------
    void SetPrinterObjectUsed(std::shared_ptr<platform::PrinterSurface> printer) {
        printerObjectUsed_ = std::move(printer);
    }
    // The ellipse centre as the ellipse geometry stores it; the gets round
    // half to even (error 6 beyond the Long range).
    void SetEllipseCentre(Double x, Double y);
    Long EllipseCentreX() const;
    Long EllipseCentreY() const;
    // The centre as stored, unrounded.
    Double EllipseCentreXExact() const { return ellipseCentreX_; }
    Double EllipseCentreYExact() const { return ellipseCentreY_; }

  private:
    // Looks the stored printer up again, orients it, and overwrites the four
    // margins with its unprintable strips; nothing when it is not installed.
    void RefreshPrinterPageGeometry();

    bool printLandscape_ = true;
    // Unset while it is the system's default printer as it was when the
    // dashboard was made: listing the installed printers to find that name
    // loads the printing system, which a run that never prints should not
    // wait for.
    mutable std::optional<std::string> printerName_;
    platform::FontHandle businessObjectivesFont_;
    platform::FontHandle businessObjectivesFontUsed_;
    platform::FontHandle centralTextFont_;
    platform::FontHandle titleFont_;
    platform::FontHandle dialFont_;
    platform::PictureHandle backPicture_;
    platform::PictureHandle logoPicture_;
    std::shared_ptr<platform::ImageSurface> pictureBox_;
    std::shared_ptr<platform::PrinterSurface> printerObjectUsed_;
    std::shared_ptr<clsBusinessObjectives> businessObjectives_;
    Double ellipseCentreX_ = 0;
    Double ellipseCentreY_ = 0;
};

}  // namespace gaugery
