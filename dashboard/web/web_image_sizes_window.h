#pragma once
// The "Web Page Jpeg Image Dimensions" window over the image size rules
// (web_image_sizes.h). Qt's cell editing stands in for the edit box laid over
// the grid: only the editable cells open; Enter moves to the next editable
// cell, the up and down arrows to the row above or below, Escape restores the
// cell, and leaving the cell keeps what was typed.
#include <QDialog>
#include <QStyledItemDelegate>

#include "dashboard/web/web_image_sizes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace dashboard::web {

// Opens the dialog modally over `parent`; nothing is returned (OK stores).
void ShowWebImageSizes(QWidget* parent);

// The screen size the dialog offers and calculates from: the primary
// screen's, unless a test pins it (an empty size restores the screen's).
QSize OfferedScreenSize();
void PinOfferedScreenSize(QSize size);

class WebImageSizesWindow final : public QDialog {
    Q_OBJECT
  public:
    // Loads the dialog's rules for the offered screen size.
    WebImageSizesWindow(frmWebPageDimensions& form, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    QRadioButton* CurrentScreenOption() const { return currentScreen_; }
    QRadioButton* PerScreenOption() const { return perScreen_; }
    QCheckBox* AutoCalcBox() const { return autoCalc_; }
    QCheckBox* AutoDetectBox() const { return autoDetect_; }
    QCheckBox* MarkOfTheWebBox() const { return markOfTheWeb_; }
    QLineEdit* VertReductionBox() const { return vert_; }
    QLineEdit* HorizReductionBox() const { return horiz_; }
    QComboBox* DefaultChoice() const { return default_; }
    QLabel* CurrentDimensionsLabel() const { return currentDimensions_; }
    QLabel* CurrentJpegDimensionsLabel() const { return currentJpeg_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // Moves editing to `cell` (nothing when it is not editable).
    void EditCell(GridCell cell);

  private:
    void BuildControls();
    QWidget* BuildReductionFrame();
    void Connect();
    void KeepGridWhole();
    void ShowGrid();
    void ShowModeParts();
    void ReadWidgets();
    void CellEdited(int row, int column);

    frmWebPageDimensions& form_;
    QTableWidget* grid_ = nullptr;
    QRadioButton* currentScreen_ = nullptr;
    QRadioButton* perScreen_ = nullptr;
    QCheckBox* autoCalc_ = nullptr;
    QLabel* autoCalcNote_ = nullptr;
    QCheckBox* autoDetect_ = nullptr;
    QCheckBox* markOfTheWeb_ = nullptr;
    QCheckBox* hideResizing_ = nullptr;
    QCheckBox* reduceFont_ = nullptr;
    QCheckBox* enlargeFont_ = nullptr;
    QLineEdit* vert_ = nullptr;
    QLineEdit* horiz_ = nullptr;
    QComboBox* default_ = nullptr;
    QLabel* currentDimensions_ = nullptr;
    QLabel* currentJpeg_ = nullptr;
    QPushButton* motwInfo_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool showing_ = false;
};

// The grid's cell editor: Enter and the up and down arrows hand the move to
// the window's rules.
class SizeCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
  public:
    SizeCellDelegate(WebImageSizesWindow& window, frmWebPageDimensions& form);
    bool eventFilter(QObject* editor, QEvent* event) override;

  private:
    WebImageSizesWindow& window_;
    frmWebPageDimensions& form_;
};

}  // namespace dashboard::web
