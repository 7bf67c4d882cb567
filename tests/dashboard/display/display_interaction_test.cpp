// The display window driven under the offscreen platform on a copy of the
// example: pointing, double-clicking, the right-click menu, the menu bar and
// the picture copies.
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "dashboard/core/settings_keys.h"
#include "dashboard/display/display_window.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// Open turns both dial-info settings to "-1" before building frmDisplay over Doc(), sets the
// recording starter, sizes the window to 1000x700 and shows it. The settings must be saved before
// the window is built, and the window must be shown before the picture can take events.
class DisplayInteractionTest : public DisplayTest {
  protected:
    void Open() {
        OpenExampleCopy();
        SaveSetting(settings::kDialInfoBottom, "-1");
        SaveSetting(settings::kDialInfoToolTip, "-1");
        display_ = std::make_unique<frmDisplay>(Doc());
        display_->SetTargetStarter(Recorder());
        display_->resize(1000, 700);
        display_->show();
        QApplication::processEvents();  // the first activation draws
    }
    void TearDown() override {
        // Unload runs while Doc() is still alive, then the window is freed, then the base fixture
        // tears down.
        if (display_) display_->Unload();
        display_.reset();
        DisplayTest::TearDown();
    }
    // startProgram starts nothing: it records the program followed by its arguments in started_
    // and reports process id 1. The nested-dashboard test expects ownProgram to be the program
    // started.
    TargetStarter Recorder() {
        TargetStarter starter;
        starter.ownProgram = "/opt/spc/vedivurev";
        starter.startProgram = [this](const std::string& program,
                                      const std::vector<std::string>& arguments) {
            started_.push_back(program);
            for (const auto& argument : arguments) started_.push_back(argument);
            platform::ProgramStart start;
            start.processId = 1;
            return start;
        };
        return starter;
    }
    // Each dial of the drawn model with its centre in the picture.
    std::vector<std::pair<std::shared_ptr<gaugery::clsDial>, QPoint>> DialCentres() {
        std::vector<std::pair<std::shared_ptr<gaugery::clsDial>, QPoint>> centres;
        auto model = display_->DrawingModel();
        // Groups and their dials are counted from 1 to Count(); each dial's X_Position and
        // Y_Position are taken as its centre.
        for (Long g = 1; g <= model->BusinessObjectives()->Count(); ++g) {
            auto dials = model->BusinessObjectives()->Item(g)->Dials();
            for (Long d = 1; d <= dials->Count(); ++d) {
                auto dial = dials->Item(d);
                centres.emplace_back(dial, QPoint(static_cast<int>(dial->X_Position()),
                                                  static_cast<int>(dial->Y_Position())));
            }
        }
        return centres;
    }
    // Builds a mouse event at a picture-local point and maps it to global coordinates. A move
    // carries no held button; a press or double-click holds the given button. sendEvent delivers
    // it at once, so effects are visible when Send returns.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        QWidget* picture = display_->PictureWidget();
        QMouseEvent event(type, QPointF(at), picture->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    }

    std::unique_ptr<frmDisplay> display_;
    std::vector<std::string> started_;
};

// For each of the nine dials, pointing at its centre selects that dial's region; the dial's Tag,
// read as an integer, is its slot in Doc(). The file and value panels fill, and the tooltip shows
// because Open turned it on.
TEST_F(DisplayInteractionTest, PointingAtEachDialFillsTheStatusPanels) {
    Open();
    const auto centres = DialCentres();
    ASSERT_EQ(centres.size(), 9u);
    for (const auto& [dial, centre] : centres) {
        Send(QEvent::MouseMove, centre);
        const Integer slot = static_cast<Integer>(std::stoi(dial->Tag()));
        EXPECT_EQ(display_->Region().lngRegionType, RegionDial);
        EXPECT_EQ(display_->Region().intRegionIndex, slot);
        EXPECT_FALSE(display_->StatusPanelText("FileName").empty());
        // rfind with position 0 returning 0 means the panel text begins with "Value=".
        EXPECT_EQ(display_->StatusPanelText("Value").rfind("Value=", 0), 0u);
        EXPECT_FALSE(display_->PictureWidget()->toolTip().isEmpty());
    }
    // Point (2,2) lies off every dial, so the file panel and the tooltip clear.
    Send(QEvent::MouseMove, QPoint(2, 2));
    EXPECT_EQ(display_->StatusPanelText("FileName"), "");
    EXPECT_TRUE(display_->PictureWidget()->toolTip().isEmpty());
}

// The dial is found by its file name. The move comes first so that the double-click lands on a
// selected region.
TEST_F(DisplayInteractionTest, DoubleClickOnTheNestedDialStartsASecondProgram) {
    Open();
    for (const auto& [dial, centre] : DialCentres()) {
        const Integer slot = static_cast<Integer>(std::stoi(dial->Tag()));
        if (Doc().Dial(slot).strFileName.find("Sites.dsh") == std::string::npos) continue;
        Send(QEvent::MouseMove, centre);
        Send(QEvent::MouseButtonDblClick, centre, Qt::LeftButton);
        // Two entries: the program path and one argument naming Sites.dsh.
        ASSERT_EQ(started_.size(), 2u);
        EXPECT_EQ(started_[0], "/opt/spc/vedivurev");
        EXPECT_NE(started_[1].find("Sites.dsh"), std::string::npos);
        return;
    }
    FAIL() << "no nested dial in the example";
}

// Right-clicking a dial body shows view and name-shrink items but not name-move; once the menu is
// closed, a left press opens no menu.
TEST_F(DisplayInteractionTest, RightClickOnADialShowsTheDialsItems) {
    Open();
    const auto [dial, centre] = DialCentres().front();
    Send(QEvent::MouseButtonPress, centre, Qt::RightButton);
    ASSERT_TRUE(display_->RightClickMenu()->isVisible());
    EXPECT_TRUE(display_->RightClickAction(RightClickItem::mnuRCView)->isVisible());
    EXPECT_TRUE(display_->RightClickAction(RightClickItem::mnuRCNameShrink)->isVisible());
    EXPECT_FALSE(display_->RightClickAction(RightClickItem::mnuRCNameMove)->isVisible());
    display_->RightClickMenu()->close();
    // Left clicks show no menu.
    Send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    EXPECT_FALSE(display_->RightClickMenu()->isVisible());
}

TEST_F(DisplayInteractionTest, EscDuringANameMoveEndsTheMoveOnly) {
    Open();
    const auto dial = DialCentres().front().first;
    // The middle of the dial's name box, e.g. X 100 and width 60 give 130.
    const QPoint name(static_cast<int>(dial->ShortDescriptionX() + dial->ShortDescriptionWidth() / 2),
                      static_cast<int>(dial->ShortDescriptionY() + dial->ShortDescriptionHeight() / 2));
    Send(QEvent::MouseMove, name);
    ASSERT_EQ(display_->Region().lngRegionType, RegionDialName);
    Send(QEvent::MouseButtonPress, name, Qt::RightButton);
    display_->RightClickMenu()->close();
    display_->RightClickAction(RightClickItem::mnuRCNameMove)->trigger();
    ASSERT_TRUE(display_->IsDraggingDialName());
    // Full copy of the dial's record, so the comparison after Esc can show that nothing about the
    // dial changed.
    const DialRecord before = Doc().Dial(display_->Region().intRegionIndex);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(display_->PictureWidget(), &esc);
    QApplication::processEvents();
    EXPECT_TRUE(display_->isVisible());
    EXPECT_FALSE(display_->IsDraggingDialName());
    EXPECT_EQ(Doc().Dial(display_->Region().intRegionIndex), before);

    // A second move dropped on the picture keeps the new place.
    display_->RightClickAction(RightClickItem::mnuRCNameMove)->trigger();
    // The move and the left press at (300,300) drop the name there. The position mode then becomes
    // 2 or 3 and the document is marked.
    Send(QEvent::MouseMove, QPoint(300, 300));
    Send(QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
    EXPECT_FALSE(display_->IsDraggingDialName());
    const DialRecord& after = Doc().Dial(display_->Region().intRegionIndex);
    EXPECT_TRUE(after.lngShortDescriptionPositionMode == 2 || after.lngShortDescriptionPositionMode == 3);
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
}

// blnModified is cleared first so the check below proves the menu command marked the document. The
// picture must sit below the menu bar, not under it.
TEST_F(DisplayInteractionTest, ViewTiledFromTheMenuBarRedrawsAndMarksTheDashboard) {
    Open();
    Doc().blnModified = platform::kFalse;
    QAction* tiled = display_->MenuAction("mnuViewDialsTiled");
    ASSERT_NE(tiled, nullptr);
    EXPECT_TRUE(display_->MenuBar()->isVisible());
    EXPECT_GE(display_->PictureWidget()->y(), display_->MenuBar()->height());
    tiled->trigger();
    EXPECT_TRUE(platform::IsTrue(Doc().blnTiledView));
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));
    EXPECT_TRUE(display_->DrawingModel()->TileMode());
}

// Copy gives an image of the picture's size; Copy1024 gives 1024x768 and leaves the picture at the
// window's full width and still visible.
TEST_F(DisplayInteractionTest, BothCopiesPutPicturesOfTheirSizeOnTheClipboard) {
    Open();
    display_->MenuAction("mnuEditCopy")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), display_->PictureWidget()->size());
    display_->MenuAction("mnuEditCopy1024")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1024, 768));
    EXPECT_EQ(display_->PictureWidget()->width(), display_->width());
    EXPECT_TRUE(display_->PictureWidget()->isVisible());
}

TEST_F(DisplayInteractionTest, ARenameFromTheMenuAndTheTiledViewAreKeptAfterSave) {
    Open();
    auto group = display_->DrawingModel()->BusinessObjectives()->Item(1);
    // The middle of group 1's key-text box, where a right press selects the objective key.
    const QPoint key(static_cast<int>((group->KeyText_X_Left() + group->KeyText_X_right()) / 2),
                     static_cast<int>((group->KeyText_Y_Top() + group->KeyText_Y_Bottom()) / 2));
    Send(QEvent::MouseButtonPress, key, Qt::RightButton);
    ASSERT_EQ(display_->Region().lngRegionType, RegionObjectiveKey);
    // The region index is the group's slot in ObjectiveGroups, used after reopening to find the
    // renamed group.
    const Integer slot = display_->Region().intRegionIndex;
    display_->RightClickMenu()->close();
    // The queued text answers the rename prompt that mnuRCText raises.
    Messages().QueueText("Packing Line");
    display_->RightClickAction(RightClickItem::mnuRCText)->trigger();
    display_->MenuAction("mnuViewDialsTiled")->trigger();
    const std::string path = Doc().strFilePath;
    ASSERT_TRUE(SaveData(Doc(), path));
    display_->Unload();
    display_.reset();
    // InitVars clears the document, so the name and tiled view checked below can only come from
    // the saved file.
    Doc().InitVars();
    ASSERT_TRUE(OpenData(Doc(), path));
    EXPECT_EQ(Doc().ObjectiveGroups[static_cast<std::size_t>(slot)].strName, "Packing Line");
    EXPECT_TRUE(platform::IsTrue(Doc().blnTiledView));
}

// Esc sent to the right-click menu must not close the display window.
TEST_F(DisplayInteractionTest, EscInAnOpenMenuLeavesTheWindowOpen) {
    Open();
    display_->MenuAction("mnuViewDialsTiled");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(display_->RightClickMenu(), &esc);
    EXPECT_TRUE(display_->isVisible());
}

}  // namespace
}  // namespace dashboard::display
