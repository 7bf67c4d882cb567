// The display window's right-click menu: built once, set up per region at
// every opening, and the moving of a dial name with the mouse.
#include <QMenu>

#include "dashboard/display/display_window.h"
#include "dashboard/display/dial_names_dialog.h"
#include "dashboard/display/picture_box.h"
#include "dashboard/display/quiet_steps.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::display {
namespace {

// Copies one item's computed state onto its action. This runs for every item at each opening, so
// nothing from the previous region lingers.
void Apply(QAction* action, const MenuItemState& state) {
    // A separator's design caption "-" only marks it as one; given as its
    // text, the style would draw it beside the line.
    if (!action->isSeparator()) action->setText(platform::ToQString(state.caption));
    action->setVisible(state.visible);
    action->setChecked(state.checked);
    action->setEnabled(state.enabled);
}

// Checkable, so the current symbol count or forced significance can show a mark.
QAction* AddCheckable(QMenu* menu, const char* caption) {
    QAction* action = menu->addAction(platform::ToQString(caption));
    action->setCheckable(true);
    return action;
}

}  // namespace

// One action per RightClickItem, stored in rcActions_ at the enum's value, so RightClickAction can
// cast an item straight to its slot. The menu's order is the enum's order.
void frmDisplay::CreateRightClickMenu() {
    mnuRightClick_ = new QMenu("rightclickforpicture", this);
    for (std::size_t k = 0; k < kRightClickItemCount; ++k) {
        const auto item = static_cast<RightClickItem>(k);
        if (IsSeparator(item)) {
            rcActions_[k] = mnuRightClick_->addSeparator();
        } else if (item == RightClickItem::mnuRCNumberSymbols || item == RightClickItem::mnuRCForceSig) {
            // The two submenu items get empty menus here, which are filled below with their
            // choices.
            rcActions_[k] = mnuRightClick_->addMenu(new QMenu(mnuRightClick_));
        } else {
            rcActions_[k] = mnuRightClick_->addAction(QString());
            rcActions_[k]->setCheckable(HasCheckMark(item));
        }
        rcActions_[k]->setObjectName(RightClickItemName(item));
    }
    // The symbols actions cover kFewestSymbols to kMostSymbols, each stored at its count minus
    // kFewestSymbols. For example, counts 8 to 12 would fill indices 0 to 4.
    QMenu* symbols = rcActions_[static_cast<std::size_t>(RightClickItem::mnuRCNumberSymbols)]->menu();
    for (Integer n = kFewestSymbols; n <= kMostSymbols; ++n) {
        rcSymbolActions_[static_cast<std::size_t>(n - kFewestSymbols)] =
            AddCheckable(symbols, platform::CStr(static_cast<Long>(n)).c_str());
    }
    QMenu* forced = rcActions_[static_cast<std::size_t>(RightClickItem::mnuRCForceSig)]->menu();
    for (std::size_t k = 0; k < kForceSigItems.size(); ++k) {
        rcForceSigActions_[k] = AddCheckable(forced, kForceSigItems[k].caption);
        rcForceSigActions_[k]->setObjectName(kForceSigItems[k].name);
    }
    // Connections are made once, after every action exists; the state for each opening is applied
    // in ShowRightClickMenu.
    ConnectRightClickItems();
}

// item must be below kRightClickItemCount.
QAction* frmDisplay::RightClickAction(RightClickItem item) const {
    return rcActions_[static_cast<std::size_t>(item)];
}

// .at throws for a count outside the range that was built.
QAction* frmDisplay::RightClickSymbolAction(Integer symbols) const {
    return rcSymbolActions_.at(static_cast<std::size_t>(symbols - kFewestSymbols));
}

QAction* frmDisplay::RightClickForceSigAction(std::size_t position) const {
    return rcForceSigActions_.at(position);
}

// Redraws only when the edit reports a change, so a cancelled dialog costs no redraw.
void frmDisplay::RedrawAfterEdit(bool changed) {
    if (changed) ShowAndRefreshDashboard(false, true, 1);
}

void frmDisplay::ConnectRightClickItems() {
    using enum RightClickItem;
    // Connects an action to an edit that returns whether the document changed, then redraws only
    // if it did.
    auto on = [this](RightClickItem item, std::function<bool()> edit) {
        connect(RightClickAction(item), &QAction::triggered, this,
                [this, edit = std::move(edit)] { RedrawAfterEdit(edit()); });
    };
    // The common dialogs' repaint must not start an automatic update.
    auto withDialog = [this](auto edit) {
        // blnIgnorePaintUpdate is read by WhenExposed; it stays set for the whole dialog,
        // including the repaint when the dialog closes.
        return [this, edit] {
            blnIgnorePaintUpdate = true;
            const bool changed = edit(document_, region_);
            blnIgnorePaintUpdate = false;
            return changed;
        };
    };
    on(mnuRCText, [this] { return mnuRCText_Click(document_, region_); });
    on(mnuRCShowLabelInCentre, [this] { return ShowInCentreChoice(document_, 3); });
    on(mnuRCShowDateInCentre, [this] { return ShowInCentreChoice(document_, 2); });
    on(mnuRCShowDateTimeInCentre, [this] { return ShowInCentreChoice(document_, 1); });
    on(mnuRCClearDescriptiveText, [this] { return mnuRCClearDescriptiveText_Click(document_, region_); });
    on(mnuRCFont, withDialog(mnuRCFont_Click));
    on(mnuRCColour, withDialog(mnuRCColour_Click));
    on(mnuRCNameCentre, [this] { return SetDialNamePositionMode(document_, region_, 0); });
    on(mnuRCNameDial, [this] { return SetDialNamePositionMode(document_, region_, 1); });
    on(mnuRCNameShrink, [this] { return mnuRCNameShrink_Click(document_, region_); });
    on(mnuRCNamePlacementArrow, [this] { return mnuRCNamePlacementArrow_Click(document_, region_); });
    // The hyperlink editor is wired to report no change, so no redraw follows it.
    on(mnuRCHyperLink, [this] { mnuRCHyperLink_Click(document_, this); return false; });
    // These three do not go through on(): they report nothing to redraw on. The name move redraws
    // at its drop, in DropMovedDialName.
    connect(RightClickAction(mnuRCNameMove), &QAction::triggered, this, [this] { mnuRCNameMove_Click(); });
    connect(RightClickAction(mnuRCHyperLinkCall), &QAction::triggered, this,
            [this] { mnuRCHyperLinkCall_Click(document_); });
    connect(RightClickAction(mnuRCView), &QAction::triggered, this,
            [this] { mnuRCView_Click(document_, region_, blnViewMaximised_, starter_); });
    for (Integer n = kFewestSymbols; n <= kMostSymbols; ++n) {
        connect(RightClickSymbolAction(n), &QAction::triggered, this, [this, n] {
            // Unlike the other edits, a changed symbol count needs the dials read again before the
            // redraw; true asks UpdateDialsFromKelvaneFiles to update them.
            if (!mnuRCNumSymbs_Click(document_, region_, n)) return;
            UpdateDialsFromKelvaneFiles(true, false);
            ShowAndRefreshDashboard(false, true, 1);
        });
    }
    for (std::size_t k = 0; k < kForceSigItems.size(); ++k) {
        // The value is captured by copy, so each action keeps its own significance.
        const Long value = kForceSigItems[k].value;
        connect(RightClickForceSigAction(k), &QAction::triggered, this,
                [this, value] { RedrawAfterEdit(ForceSignificance(document_, region_, value)); });
    }
}

void frmDisplay::picDisplay_MouseDown(Qt::MouseButton button, Single X, Single Y) {
    // Only the right button opens the menu. The hit test runs again at the press point, so the
    // menu matches where the click was rather than the last move.
    if (button != Qt::RightButton) return;
    FindDisplayRegionAtPoint(X, Y);
    ShowRightClickMenu(QPoint(static_cast<int>(X), static_cast<int>(Y)));
}

void frmDisplay::ShowRightClickMenu(QPoint at) {
    // No state for the region means no menu at all.
    const std::optional<RightClickMenuState> state = RightClickMenuFor(document_, region_);
    if (!state) return;
    for (std::size_t k = 0; k < kRightClickItemCount; ++k) Apply(rcActions_[k], state->items[k]);
    for (Integer n = kFewestSymbols; n <= kMostSymbols; ++n) {
        // Only the action equal to the dial's count is checked; none is when the count is outside
        // the range.
        RightClickSymbolAction(n)->setChecked(state->checkedSymbols == n);
    }
    for (std::size_t k = 0; k < kForceSigItems.size(); ++k) {
        Apply(rcForceSigActions_[k], state->forceSig[k]);
    }
    // popup does not block; the chosen action's triggered signal runs its connected handler
    // afterwards.
    mnuRightClick_->popup(picDisplay_->mapToGlobal(at));
}

// --- Moving a dial name ---------------------------------------------------------

bool frmDisplay::IsDraggingDialName() const { return picDisplay_->IsMoving(); }

// Works only on a dial name that has a drawing model. The region is copied to movingName_ because
// region_ changes with every mouse move during the drag.
void frmDisplay::mnuRCNameMove_Click() {
    const auto model = DrawingModel();
    if (region_.lngRegionType != RegionDialName || !model) return;
    std::shared_ptr<gaugery::clsDial> dial;
    Quietly([&] {
        // If the group or dial lookup fails, dial stays null and no move starts.
        dial = model->BusinessObjectives()->Item(region_.intRegionGroup)->Dials()->Item(region_.intRegionDial);
    });
    if (!dial) return;
    movingName_ = region_;
    // The outline is the name's box widened by 2 pixels and shifted by 1 pixel right and 2 down.
    const QRect outline(static_cast<int>(dial->ShortDescriptionX() + 1),
                        static_cast<int>(dial->ShortDescriptionY() + 2),
                        static_cast<int>(dial->ShortDescriptionWidth() + 2),
                        static_cast<int>(dial->ShortDescriptionHeight()));
    // Half the size turns the drop point into the box's top-left corner. For example, a 60 by 20
    // outline gives 30 by 10, so a drop at (200, 100) places the box at (170, 90).
    movingNameHalfSize_ = QSize(outline.width() / 2, outline.height() / 2);
    picDisplay_->StartMove(outline);
}

// The drop point becomes the centre of the name's box.
void frmDisplay::DropMovedDialName(QPoint at) {
    const auto model = DrawingModel();
    if (!model) return;
    // The model is read again at the drop; a model drawn anew without that
    // dial (another dashboard, a display type switch) takes no drop.
    bool dropped = false;
    Quietly([&] {
        const NameDropGeometry geometry = NameDropGeometryOf(
            *model, movingName_, PictureSurface().PixelWidth(), PictureSurface().PixelHeight());
        // The drop runs inside Quietly, so when it fails, dropped stays false and no redraw
        // follows.
        DropDialNameLabel(document_, movingName_.intRegionIndex, geometry,
                          static_cast<Single>(at.x() - movingNameHalfSize_.width()),
                          static_cast<Single>(at.y() - movingNameHalfSize_.height()));
        dropped = true;
    });
    if (dropped) ShowAndRefreshDashboard(false, true, 1);
}

// Ends the drag without a drop; called for Esc and for a click outside the picture.
void frmDisplay::CancelDialNameMove() { picDisplay_->EndMove(); }

// The paint guard stays set while the names dialog is open. The view redraws only when names were
// written.
void frmDisplay::mnuDialsModifyNames_Click() {
    blnIgnorePaintUpdate = true;
    const bool written = ModifyAllDialNames(document_, this);
    blnIgnorePaintUpdate = false;
    if (written) ShowAndRefreshDashboard(false, true, 1);
}

}  // namespace dashboard::display
