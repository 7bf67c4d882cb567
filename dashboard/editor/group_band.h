#pragma once
// The widgets of one objective group band: heading, name box, colour sample
// and button, the file list and the Add Files button. The band only shows
// what the editor's GroupLists hold and reports the person's actions.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "dashboard/editor/logic/band_layout.h"

namespace dashboard::editor {

// The file list: accepts files dropped from the file manager (copy or link,
// never move) and rows moved from another band.
class BandList : public QListWidget {
    Q_OBJECT
  public:
    explicit BandList(QWidget* parent) : QListWidget(parent) {}
    std::function<void(const std::vector<std::string>&)> onFilesDropped;
    std::function<void(int sourceGroup, int dropRow)> onRowsMoved;
    // Starts moving the selected rows of band `group`.
    void StartMove(int group);
    // The drop row: -1 on the border, -2 below the last row, else the row.
    int DropRowAt(const QPoint& point) const;

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// Rectangles in twips at 15 to a pixel, and back.
QRect ToPixels(const TwipRect& rect);
// What `control` needs to show its text whole, in twips.
TwipSize TextNeedInTwips(const QWidget& control);

struct GroupBand {
    QLabel* heading = nullptr;
    QLabel* titleLabel = nullptr;
    QLineEdit* name = nullptr;
    QLabel* colourLabel = nullptr;
    QLabel* colourSample = nullptr;
    QPushButton* changeColour = nullptr;
    BandList* list = nullptr;
    QPushButton* addFiles = nullptr;

    static GroupBand Create(QWidget* parent);
    void Destroy();
    // What the band's texts need at the window's font; `widestHeading` is
    // the widest heading text of all the bands.
    BandTextNeeds TextNeeds(const QLabel& widestHeading) const;
    void Place(const BandGeometry& geometry);
    void SetColour(long colour);
    // The name and colour controls; hidden while the band lists the files
    // to harmonise.
    void ShowGroupDetails(bool shown);
};

}  // namespace dashboard::editor
