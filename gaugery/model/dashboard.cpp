/*
 * Builds the dashboard root object: default fonts and the current printer at creation, the printer
 * name looked up only when first read, and printer settings that refresh the four margins from the
 * printer's unprintable strips. The font and picture setters only store the handle, while setting
 * PrinterName or PrintLandscape is what fills the margins. The objective groups are created on
 * first use with the dashboard as their parent.
 */
#include "gaugery/model/dashboard.h"

#include "gaugery/model/model_errors.h"
#include "gaugery/model/printer_geometry.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

platform::FontHandle NewFont(std::string name, Single size) {
    platform::FontHandle font;
    font.SetName(name);
    font.SetSize(size);
    return font;
}

}  // namespace

// The objective names' font starts at size 10, central text and title at 14, dials at 15, all
// Arial; businessObjectivesFontUsed_ keeps its default.
clsDashboard::clsDashboard()
    : printerName_(SelectedPrinterName()),
      businessObjectivesFont_(NewFont("Arial", 10)),
      centralTextFont_(NewFont("Arial", 14)),
      titleFont_(NewFont("Arial", 14)),
      dialFont_(NewFont("Arial", 15)) {}

const std::string& clsDashboard::PrinterName() const {
    // The first read stores the default printer's name, so later reads return that same name even
    // if the default changes.
    if (!printerName_) printerName_ = platform::DefaultPrinterName();
    return *printerName_;
}

void clsDashboard::SetPrintLandscape(bool landscape) {
    printLandscape_ = landscape;
    RefreshPrinterPageGeometry();
}

void clsDashboard::SetPrinterName(std::string name) {
    // The name is checked before it is stored, so an unknown name raises with printerName_ and the
    // margins untouched.
    if (!SelectPrinterByName(name)) RaiseGaugeryError(GaugeryError::kUnknownPrinterDevice);
    printerName_ = std::move(name);
    RefreshPrinterPageGeometry();
}

void clsDashboard::RefreshPrinterPageGeometry() {
    if (!SelectPrinterByName(PrinterName())) return;
    // The orientation is set before the strips are read, so the margins follow the chosen
    // orientation.
    SetCurrentPrinterLandscape(printLandscape_);
    const PrinterStrips strips = CurrentPrinterStrips();
    SetMarginLeft(strips.left);
    SetMarginTop(strips.top);
    SetMarginBottom(strips.bottom);
    SetMarginRight(strips.right);
}

void clsDashboard::SetCentralTextFont(platform::FontHandle font) {
    centralTextFont_ = std::move(font);
}

void clsDashboard::SetTitleFont(platform::FontHandle font) { titleFont_ = std::move(font); }

void clsDashboard::SetDialFont(platform::FontHandle font) { dialFont_ = std::move(font); }

void clsDashboard::SetBusinessObjectivesFont(platform::FontHandle font) {
    businessObjectivesFont_ = std::move(font);
}

void clsDashboard::SetBackPicture(platform::PictureHandle picture) {
    backPicture_ = std::move(picture);
}

void clsDashboard::SetLogoPicture(platform::PictureHandle picture) {
    logoPicture_ = std::move(picture);
}

void clsDashboard::SetPictureBox(const std::shared_ptr<platform::DrawingSurface>& surface) {
    auto pictureBox = std::dynamic_pointer_cast<platform::ImageSurface>(surface);
    // A non-null surface that is not an image surface raises error 13 before anything is assigned;
    // nullptr clears the box.
    if (surface && !pictureBox) RaiseStandardError(platform::error_number::kTypeMismatch);
    pictureBox_ = std::move(pictureBox);
}

std::shared_ptr<clsBusinessObjectives> clsDashboard::BusinessObjectives() {
    if (!businessObjectives_) {
        businessObjectives_ = std::make_shared<clsBusinessObjectives>();
        // Made once and reused afterwards; a collection installed by SetBusinessObjectives keeps
        // whatever parent it had.
        businessObjectives_->SetParentDashboard(weak_from_this());
    }
    return businessObjectives_;
}

void clsDashboard::SetBusinessObjectives(std::shared_ptr<clsBusinessObjectives> objectives) {
    businessObjectives_ = std::move(objectives);
}

void clsDashboard::SetEllipseCentre(Double x, Double y) {
    ellipseCentreX_ = x;
    ellipseCentreY_ = y;
}

// Rounding half to even: 2.5 gives 2, 3.5 gives 4.
Long clsDashboard::EllipseCentreX() const { return platform::CLng(ellipseCentreX_); }

Long clsDashboard::EllipseCentreY() const { return platform::CLng(ellipseCentreY_); }

}  // namespace gaugery
