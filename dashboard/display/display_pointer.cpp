// What the display window does with the pointer over its picture: the hit
// test, the status bar's dial panels and tooltip, and the double-click.
#include <QLabel>
#include <QStatusBar>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/pareto_details_window.h"
#include "dashboard/display/picture_box.h"
#include "dashboard/display/update_options.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::display {
namespace {

// One status-bar panel: the key it is found by in statusPanels_ (also its Qt object name) and the
// tooltip it shows. An empty tooltip leaves the panel without one.
struct PanelDesign {
    const char* key;
    const char* toolTip;
};
// The six keyed panels, in their order on the bar.
constexpr PanelDesign kStatusPanels[] = {
    {"UpdateDelay", "Double-click for more information."},
    {"FileName", "Kelvane file name for dial"},
    {"Lower", ""},
    {"Value", ""},
    {"Upper", ""},
    {"Label", ""},
};

}  // namespace

// The panels are normal status-bar widgets: the simple text of a drawing or
// an update hides them while it shows, and they come back when it clears.
void frmDisplay::CreateStatusPanels() {
    // Panels are added in the array's order, so the bar's left-to-right order follows
    // kStatusPanels. The little-new picture goes in right after the UpdateDelay panel and starts
    // hidden.
    for (const PanelDesign& design : kStatusPanels) {
        auto* panel = new QLabel(StatusBar1_);
        panel->setObjectName(design.key);
        panel->setToolTip(design.toolTip);
        // The file name gets twice the room of each of the others.
        const bool fileName = std::string_view(design.key) == "FileName";
        StatusBar1_->addWidget(panel, fileName ? 2 : 1);
        // Key and widget pairs, so the lookups below and the window's double-click filter can find
        // a panel by its key.
        statusPanels_.emplace_back(design.key, panel);
        if (std::string_view(design.key) == "UpdateDelay") {
            imgLittleNew_ = new QLabel(StatusBar1_);
            imgLittleNew_->setObjectName("imgLittleNew");
            imgLittleNew_->setPixmap(LittleNewPicture(palette().color(QPalette::Button)));
            StatusBar1_->addWidget(imgLittleNew_);
            imgLittleNew_->hide();
        }
    }
}

// Linear search; an unknown key gives nullptr, so callers must check the result.
QLabel* frmDisplay::StatusPanel(std::string_view key) const {
    for (const auto& [name, panel] : statusPanels_) {
        if (name == key) return panel;
    }
    return nullptr;
}

bool frmDisplay::LittleNewPictureShown() const { return imgLittleNew_ && !imgLittleNew_->isHidden(); }

// An unknown key gives an empty string.
std::string frmDisplay::StatusPanelText(std::string_view key) const {
    for (const auto& [name, panel] : statusPanels_) {
        if (name == key) return platform::FromQString(panel->text());
    }
    return {};
}

// An unknown key is ignored, and the loop does not stop at the first match.
void frmDisplay::SetStatusPanelText(std::string_view key, const std::string& text) {
    for (const auto& [name, panel] : statusPanels_) {
        if (name == key) panel->setText(platform::ToQString(text));
    }
}

QWidget* frmDisplay::PictureWidget() const { return picDisplay_; }

// Without a drawing model the region becomes nowhere, so the panels clear and a double-click does
// nothing. The Pareto chart is passed only when the last drawing was a Pareto view.
void frmDisplay::FindDisplayRegionAtPoint(Single X, Single Y) {
    const auto model = DrawingModel();
    if (!model) {
        region_.lngRegionType = RegionNowhere;
        return;
    }
    const HitTestSources sources{document_, *model, KeptParetoChart().get(),
                                 ReadIntegerSetting(settings::kShowEmptyGroups) != 0};
    display::FindDisplayRegionAtPoint(sources, X, Y, region_);
}

void frmDisplay::picDisplay_MouseMove(Single X, Single Y) {
    FindDisplayRegionAtPoint(X, Y);
    // Over a Pareto category only the file-name panel carries text, the category's own. The four
    // value panels are blanked and the tooltip is left unchanged.
    if (region_.lngRegionType == RegionParetoCategory) {
        SetStatusPanelText("FileName", ParetoCategoryStatusText(document_, region_.intRegionIndex));
        for (const char* key : {"Lower", "Value", "Upper", "Label"}) SetStatusPanelText(key, "");
        return;
    }
    const bool onDial =
        region_.lngRegionType == RegionDial || region_.lngRegionType == RegionDialName;
    // Any region other than a dial or its name passes -1 for no dial.
    ShowDialInformation(onDial ? region_.intRegionIndex : -1);
}

void frmDisplay::ShowDialInformation(Integer intDial) {
    // A simple message hides the panels, so it is cleared first to make the dial information
    // visible.
    if (!StatusBar1_->currentMessage().isEmpty()) StatusBar1_->clearMessage();
    const DialInformation information = DialInformationFor(document_, intDial);
    SetStatusPanelText("FileName", information.FileName);
    SetStatusPanelText("Lower", information.Lower);
    SetStatusPanelText("Value", information.Value);
    SetStatusPanelText("Upper", information.Upper);
    SetStatusPanelText("Label", information.Label);
    const QString tooltip = platform::ToQString(
        DialInformationTooltip(information, view_.mnuViewDialInfoTooltip));
    // The tooltip is set only when it changes, so a tooltip already showing is not reset on every
    // mouse move.
    if (picDisplay_->toolTip() != tooltip) picDisplay_->setToolTip(tooltip);
}

// Acts on the region found by the last mouse move or right-click; no new hit test runs.
void frmDisplay::picDisplay_DblClick() {
    switch (region_.lngRegionType) {
        case RegionDial:
            mnuRCView_Click(document_, region_, blnViewMaximised_, starter_);
            return;
        case RegionCentralText:
            mnuRCHyperLinkCall_Click(document_);
            return;
        case RegionParetoCategory:
            // Drilling into a category changes the Pareto settings, so the view is redrawn and an
            // open tool box refreshed to match. Backspace in Form_KeyDown is the way back out.
            DrillDownParetoCategory(document_, region_.intRegionIndex);
            ShowAndRefreshDashboard(false, true, 1);
            if (IsToolBoxUsedForDisplayType() && blnToolBoxCurrentlyVisible) RefreshToolBox(*this);
            ShowBackspaceHintOncePerDay(platform::Now());
            return;
        default:
            return;
    }
}

}  // namespace dashboard::display
