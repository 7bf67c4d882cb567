#pragma once
// The "Harmonise Dashboards" window over the harmonising rules
// (logic/harmonise.h): the text changes grid, the case and colours check
// boxes, Preview, Harmonise and Cancel. Qt's cell editing stands in for the
// edit box laid over the grid: a typed character starts an edit with the
// cell's text followed by it, Enter or a double-click with the text as it
// is; Enter keeps the edit, Escape or leaving the cell drops it. Only
// Backspace and Delete empty a cell; the arrow keys move without emptying.
#include <QDialog>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "dashboard/editor/logic/harmonise.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dashboard::editor {

// Shows the dialog for the editor's harmonise list; true when the document
// was replaced (the editor then starts a new dashboard).
bool RunHarmoniseDialog(DashboardDocument& document, const GroupList& list, QWidget* parent);

class HarmoniseGrid final : public QTableWidget {
    Q_OBJECT
  public:
    explicit HarmoniseGrid(frmHarmoniseDashboards& form, QWidget* parent = nullptr);
    // Starts an edit of the current cell with `text` (caret at its end).
    void StartEdit(const QString& text);
    QWidget* OpenEditor() const { return editor_; }
    void SetOpenEditor(QWidget* editor) { editor_ = editor; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    frmHarmoniseDashboards& form_;
    QWidget* editor_ = nullptr;
};

class HarmoniseWindow final : public QDialog {
    Q_OBJECT
  public:
    HarmoniseWindow(frmHarmoniseDashboards& form, QWidget* parent = nullptr);

    HarmoniseGrid* Grid() const { return grid_; }
    QCheckBox* CaseSensitiveBox() const { return caseSensitive_; }
    QCheckBox* ColoursFontsBox() const { return coloursFonts_; }
    QLabel* FileNameNote() const { return fileNameNote_; }
    QLabel* SourceFileLabel() const { return sourceFile_; }
    QPushButton* PreviewButton() const { return preview_; }
    QPushButton* HarmoniseButton() const { return harmonise_; }
    QPushButton* CancelButton() const { return cancel_; }

  private:
    QWidget* BuildTextTab();
    QWidget* BuildColoursTab();
    void FillGrid();
    void ShowRow(int tableRow);
    void CellChanged(int tableRow, int column);

    frmHarmoniseDashboards& form_;
    HarmoniseGrid* grid_ = nullptr;
    QCheckBox* caseSensitive_ = nullptr;
    QCheckBox* coloursFonts_ = nullptr;
    QLabel* fileNameNote_ = nullptr;
    QLabel* sourceFile_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* harmonise_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool filling_ = false;
};

}  // namespace dashboard::editor
