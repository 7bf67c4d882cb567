/*
 * Makes and manages one group's band of widgets in the editor: a heading, a title box, a colour
 * sample with its Change button, a file list and an Add Files button. Create makes and shows them
 * on the parent, TextNeeds measures their texts in twips for the layout, Place applies the
 * resulting twip rectangles as pixels, and Destroy releases them. The list takes two kinds of
 * drop: a group moved within the editor, carrying its number under a private MIME type and
 * reported through onRowsMoved, and local files, reported through onFilesDropped.
 */
#include "dashboard/editor/group_band.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <initializer_list>

#include "dashboard/ui/qt_dialog_support.h"
#include "platform/dialogs/common_dialogs.h"

namespace dashboard::editor {
namespace {

constexpr char kMoveMime[] = "application/x-vedivurev-move";
constexpr int kTwipsPerPixel = 15;

// Both the cast and the division truncate; for example, 1000 twips gives 66 pixels, not 67.
int Pixels(Single twips) { return static_cast<int>(twips) / kTwipsPerPixel; }

}  // namespace

QRect ToPixels(const TwipRect& r) {
    // Each field is converted on its own, so a rectangle's right edge can land a pixel away from
    // converting left plus width together.
    return {Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height)};
}

TwipSize TextNeedInTwips(const QWidget& control) {
    const QSize need = ui::ShownTextNeed(control);
    // The shown text's need in pixels is turned back into twips, the unit the layout rectangles
    // use.
    return {ui::ToTwips(need.width()), ui::ToTwips(need.height())};
}

void BandList::StartMove(int group) {
    auto* data = new QMimeData;
    // The payload is the group number as text; dropEvent reads it back with toInt.
    data->setData(kMoveMime, QByteArray::number(group));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

int BandList::DropRowAt(const QPoint& point) const {
    // The result is -1 outside the viewport less two pixels at the right and bottom, and -2 inside
    // it but over no row, for example below the last item. The move callback receives these values
    // unchanged.
    if (!viewport()->rect().adjusted(0, 0, -2, -2).contains(point)) return -1;
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -2;
}

// Both enter and move must accept the drag, or the drop is not offered; the two handlers apply the
// same rules.
void BandList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(kMoveMime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (event->mimeData()->hasUrls()) {
        // The file manager's files are never moved.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void BandList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(kMoveMime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void BandList::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(kMoveMime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        if (onRowsMoved) {
            // The group number comes from the payload, and the target row can be -1 or -2 as
            // DropRowAt gives it.
            onRowsMoved(data->data(kMoveMime).toInt(), DropRowAt(event->position().toPoint()));
        }
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    std::vector<std::string> files;
    for (const QUrl& url : data->urls()) {
        // Only files on the local file system are taken; other addresses are skipped silently.
        if (!url.isLocalFile()) continue;
        // A name Windows-1252 cannot hold is refused with a message.
        const std::filesystem::path path(url.toLocalFile().toStdString());
        if (auto name = platform::AcceptChosenName(path)) files.push_back(*name);
    }
    // The callback runs only when at least one dropped name was accepted.
    if (onFilesDropped && !files.empty()) onFilesDropped(files);
}

GroupBand GroupBand::Create(QWidget* parent) {
    GroupBand band;
    band.heading = new QLabel(parent);
    QFont bold = band.heading->font();
    bold.setBold(true);
    band.heading->setFont(bold);
    band.titleLabel = new QLabel("&Title:", parent);
    band.name = new QLineEdit(parent);
    // The buddies make Alt+T focus the name box and Alt+C the Change button.
    band.titleLabel->setBuddy(band.name);
    band.colourLabel = new QLabel("&Colour", parent);
    band.colourSample = new QLabel(parent);
    band.colourSample->setAutoFillBackground(true);
    band.colourSample->setFrameShape(QFrame::Box);
    band.changeColour = new QPushButton("&Change ...", parent);
    band.colourLabel->setBuddy(band.changeColour);
    band.list = new BandList(parent);
    band.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    band.list->setAcceptDrops(true);
    // With a custom policy, the list emits customContextMenuRequested instead of showing a default
    // menu.
    band.list->setContextMenuPolicy(Qt::CustomContextMenu);
    band.addFiles = new QPushButton("&Add Files ...", parent);
    band.addFiles->setToolTip(
        "Files can also be added by 'dragging and dropping' from Windows Explorer.");
    for (QWidget* w :
         {static_cast<QWidget*>(band.heading), static_cast<QWidget*>(band.titleLabel),
          static_cast<QWidget*>(band.name), static_cast<QWidget*>(band.colourLabel),
          static_cast<QWidget*>(band.colourSample), static_cast<QWidget*>(band.changeColour),
          static_cast<QWidget*>(band.list), static_cast<QWidget*>(band.addFiles)}) {
        // Widgets added to a parent that is already visible stay hidden until shown, so each one
        // is shown here.
        w->show();
    }
    return band;
}

void GroupBand::Destroy() {
    for (QWidget* w : {static_cast<QWidget*>(heading), static_cast<QWidget*>(titleLabel),
                       static_cast<QWidget*>(name), static_cast<QWidget*>(colourLabel),
                       static_cast<QWidget*>(colourSample), static_cast<QWidget*>(changeColour),
                       static_cast<QWidget*>(list), static_cast<QWidget*>(addFiles)}) {
        // deleteLater waits until control returns to the event loop, so Destroy can run from one
        // of these widgets' own signals. The band's pointers must not be used afterwards.
        w->deleteLater();
    }
}

BandTextNeeds GroupBand::TextNeeds(const QLabel& widestHeading) const {
    // The heading is measured from the widest heading passed in, not from the band's own one, so
    // every band gets the same heading width.
    return {TextNeedInTwips(widestHeading), TextNeedInTwips(*titleLabel),
            TextNeedInTwips(*colourLabel), TextNeedInTwips(*changeColour),
            TextNeedInTwips(*addFiles)};
}

void GroupBand::Place(const BandGeometry& g) {
    heading->setGeometry(ToPixels(g.heading));
    heading->setVisible(g.headingVisible);
    titleLabel->setGeometry(ToPixels(g.titleLabel));
    name->setGeometry(ToPixels(g.nameBox));
    colourLabel->setGeometry(ToPixels(g.colourLabel));
    colourSample->setGeometry(ToPixels(g.colourSample));
    changeColour->setGeometry(ToPixels(g.colourButton));
    list->setGeometry(ToPixels(g.list));
    addFiles->setGeometry(ToPixels(g.addButton));
}

void GroupBand::SetColour(long colour) {
    QPalette palette = colourSample->palette();
    palette.setColor(QPalette::Window,
                     QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    colourSample->setPalette(palette);
}

void GroupBand::ShowGroupDetails(bool shown) {
    // Only the title and colour widgets are hidden or shown; the heading, list and Add Files
    // button keep their visibility.
    for (QWidget* w : std::initializer_list<QWidget*>{titleLabel, name, colourLabel, colourSample,
                                                      changeColour}) {
        w->setVisible(shown);
    }
}

}  // namespace dashboard::editor
