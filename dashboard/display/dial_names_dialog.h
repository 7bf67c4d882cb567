#pragma once
// "Dial Names": every dial name of the dashboard in a grid of original and
// new names, edited in place, copied out and pasted back as lines of text,
// and written to the dials on OK (which marks the dashboard modified, also
// when nothing changed). The grid's rules are plain; the window is Qt's.
#include <string>
#include <vector>

#include <QDialog>

#include "dashboard/core/dashboard_document.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dashboard::display {

struct DialNameRow {
    Integer slot = 0;
    std::string original;
    std::string newName;
};

class DialNamesGrid {
  public:
    // The grid shows at most this many data rows; more need the scroll bar.
    static constexpr int kShownRows = 19;

    // One row per dial in use: groups in order, dials in their group order.
    explicit DialNamesGrid(const DashboardDocument& document);

    std::vector<DialNameRow> rows;  // data row r (from 1) is rows[r - 1]
    int ShownRows() const { return std::min<int>(static_cast<int>(rows.size()), kShownRows); }
    bool NeedsScrollBar() const { return static_cast<int>(rows.size()) > kShownRows; }

    // The new names of rows `first` to `last` (either order), each ended by
    // CR LF.
    std::string CopyText(int first, int last) const;
    // Fields of the text (ended by TAB or CR, a LF after CR dropped) fill the
    // new names from `currentRow` down until the rows or the fields end.
    void Paste(std::string text, int currentRow);
    // OK: double quotes become single ones (told once), every name is
    // written, the dashboard is marked modified.
    void WriteNames(DashboardDocument& document) const;
};

class frmChangeNames final : public QDialog {
  public:
    frmChangeNames(DashboardDocument& document, QWidget* parent = nullptr);

    bool blnCancel = true;

    QTableWidget* Grid() const { return fgLabels_; }
    QLineEdit* EditBox() const { return txtinput_; }
    void mnucopy_Click();
    void mnupaste_Click();
    void mnuselectall_Click();
    void cmdOK_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void FillGrid();
    void SizeGrid();
    int CurrentRow() const;  // from 1
    void SyncFromTable();
    bool SingleRowSelected() const;
    void StartEdit(const QString& text, bool selectAll);
    void StoreEdit();
    void EndEdit();
    void MoveEdit(int step);
    bool EditBoxKey(int key, Qt::KeyboardModifiers modifiers);

    DashboardDocument& document_;
    DialNamesGrid grid_;
    QTableWidget* fgLabels_ = nullptr;
    QLineEdit* txtinput_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdcan_ = nullptr;
};

// "Modify All Dial &Names ...": true when the names were written.
bool ModifyAllDialNames(DashboardDocument& document, QWidget* parent);

}  // namespace dashboard::display
