#pragma once
// "Print Options": the page margins in the charting program's unit, where the
// graph sits on the page, bold and black-and-white printing, copies, collation
// and the page's orientation, with a preview of the page. It starts from the
// charting program's print settings (Kelvane / StartUp) every time it opens
// and never writes them back.
//
// Margins are twips (567 to the centimetre, 1440 to the inch, 20 to the
// point), index 0 top, 1 right, 2 bottom, 3 left. The arithmetic is plain
// functions and `PrintMarginsState`; `frmprintopt` is the window over them.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <QDialog>

#include "platform/printing/print_document.h"
#include "platform/runtime/types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace dashboard::display {

using platform::Double;
using platform::Integer;
using platform::Long;
using platform::Single;

inline constexpr std::size_t kMarginSides = 4;
using SideMargins = std::array<Single, kMarginSides>;
inline constexpr std::size_t kTopSide = 0;
inline constexpr std::size_t kRightSide = 1;
inline constexpr std::size_t kBottomSide = 2;
inline constexpr std::size_t kLeftSide = 3;

enum class MarginUnit : Integer { kCentimetres = 0, kInches = 1, kPoints = 2 };
Single TwipsPerUnit(MarginUnit unit);
// "cm", a double quote, "pts".
std::string_view UnitSuffix(MarginUnit unit);

// The charting program's print settings as the dialog starts from them.
struct PrintDefaults {
    MarginUnit unit = MarginUnit::kCentimetres;
    SideMargins margins{1417, 850.5f, 1417, 850.5f};
    bool blnPrintBold = false;
    bool blnCollate = true;
    bool blnPrintBlackWhite = false;
    bool blnPrintSize = true;
};

// Judged by the first letter of the trimmed text: "y" true, "n" false, else
// the default.
bool ReadYesNo(std::string_view text, bool blnDefault);
PrintDefaults ReadPrintDefaults();

// The margin in the unit, rounded half up to one decimal (whole points),
// followed at once by the unit's suffix: 1417 twips show as "2.5cm".
std::string FormatMargin(Single twips, MarginUnit unit);
// A margin as typed: cut before the first "c", double quote or "p" (by the
// unit), the rest read as a number, else its leading number (0 when none).
Double ReadMarginNumber(std::string_view text, MarginUnit unit);
// One click of the up or down arrow: 0.1 cm, 0.1 in or 1 pt, to one decimal.
Double StepMarginNumber(Double number, MarginUnit unit, bool up);

// The printer's page in twips: its size in the current orientation and the
// strips along its edges that cannot be printed on.
struct PrintPage {
    Long pageWidth = 0;
    Long pageHeight = 0;
    SideMargins minimum{};

    bool Landscape() const { return pageWidth > pageHeight; }
};
PrintPage PageOf(const platform::PageGeometry& geometry);

// Where the page preview sits in its frame and how big it is (all in the
// frame's units): the page's shape fitted into the frame's width less 180.
struct PreviewPlace {
    Double left = 0;
    Double top = 0;
    Double width = 0;
    Double height = 0;
};
PreviewPlace PreviewGeometry(Double frameWidth, const PrintPage& page);

// The margins the dialog holds and the rules its buttons and boxes follow.
class PrintMarginsState {
  public:
    MarginUnit unit = MarginUnit::kCentimetres;
    SideMargins margins{};
    SideMargins defaults{};
    PrintPage page;
    bool sized = false;         // the "Sized Graph" tick
    bool sizedEnabled = true;   // whether it can be ticked

    // The graph's height: with the tick, the golden-ratio height of the
    // width between the side margins; else the page less top and bottom.
    Double GraphHeight() const;
    void RecalculateBottomMargin();
    // The bottom follows the graph height while the tick is set.
    void ShowMargins();
    // The preview's rules: a landscape page cannot be sized (the tick goes,
    // the defaults come back); a bottom below its minimum unticks; every
    // margin below its minimum is raised to it.
    void Refresh();
    bool BottomEditable() const { return !sized; }

    void PlaceTop();
    void PlaceBottom();
    void PlaceCentre();
    void PlaceDefaults();

    // A box left with `text` in it; an arrow clicked on a box.
    void TypeMargin(std::size_t side, std::string_view text);
    void StepMargin(std::size_t side, std::string_view text, bool up);
    std::string MarginText(std::size_t side) const { return FormatMargin(margins.at(side), unit); }
};

// The printer the dialog reads and turns: the program's printer, or a stand-in.
class PrintOptionsPrinter {
  public:
    virtual ~PrintOptionsPrinter() = default;
    virtual std::string DeviceName() = 0;
    virtual std::string Port() = 0;
    // 1 portrait, 2 landscape; both raise when the printer cannot say or turn.
    virtual Integer Orientation() = 0;
    virtual void SetOrientation(Integer code) = 0;
    virtual platform::PageGeometry Geometry() = 0;
    // Ends a print document under way.
    virtual void EndDocument() = 0;
    virtual void SetScaleMode(Integer mode) = 0;
};

// The program's printer as it stands at each call (Print Set-up may change it).
std::unique_ptr<PrintOptionsPrinter> ProgramPrintOptionsPrinter();

class PreviewBox;

class frmprintopt final : public QDialog {
    Q_OBJECT

  public:
    explicit frmprintopt(PrintOptionsPrinter& printer, QWidget* parent = nullptr);
    ~frmprintopt() override;

    // --- Public variables ----------------------------------------------------
    bool blnPrintBold = false;
    Integer NumberOfCopies = 1;
    bool blnOkayToPrint = false;
    Integer OrientCode = 0;
    bool blnCollate = false;
    bool blnPrintBlackWhite = false;
    bool blnPrintSize = false;

    // Margins in twips; an index outside 0-3 raises error 9.
    Single TopMargin() const { return state_.margins[kTopSide]; }
    Single RightMargin() const { return state_.margins[kRightSide]; }
    Single BottomMargin() const { return state_.margins[kBottomSide]; }
    Single LeftMargin() const { return state_.margins[kLeftSide]; }
    Single MarginsArray(Integer index) const;
    void SetMarginsArray(Integer index, Single twips);
    Single GetMinMargins(Integer index) const;
    Single GetDefMargins(Integer index) const;
    Single GetMargins(Integer index) const { return MarginsArray(index); }

    // Loads (false: the load failed, was reported and the dialog is closed)
    // and shows the dialog modally.
    void ShowModal();
    bool Form_Load();

    // --- Controls and their reactions (tests drive them) ----------------------
    void cmdtop_Click();
    void cmdbottom_Click();
    void cmdcentre_Click();
    void cmddefaults_Click();
    void cmdsetup_Click();
    void cmdOK_Click();
    void chksize_Click();
    void txtmarg_LostFocus(std::size_t side);
    void updMarg_Click(std::size_t side, bool up);
    void DisplayOrientation_Change(Integer code);
    QLineEdit* MarginBox(std::size_t side) const { return txtmarg_.at(side); }
    QCheckBox* SizedCheck() const { return chksize_; }
    QCheckBox* BoldCheck() const { return chkbold_; }
    QCheckBox* BlackWhiteCheck() const { return chkBlackWhite_; }
    QCheckBox* CollateCheck() const { return chkCollate_; }
    QSpinBox* CopiesBox() const { return spnCopies_; }
    QComboBox* OrientationList() const { return cboOrientation_; }
    QWidget* OrientationControl() const { return fraOrientation_; }
    QLabel* PrinterLabel() const { return lblprinter_; }
    QLabel* PortLabel() const { return lblport_; }
    const PrintMarginsState& State() const { return state_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

  private:
    void CreateControls();
    QWidget* CreatePrinterFrame();
    QWidget* CreateDetailsFrame();
    QWidget* CreateMarginsFrame();
    void SetUpFromPrinter();
    void ShowMargins();
    void RefreshPreview();
    void ShowOrientation();
    void MoveFocusOnFromBox(std::size_t side);

    PrintOptionsPrinter& printer_;
    PrintMarginsState state_;
    bool loading_ = false;
    bool previewGuard_ = false;

    QLabel* lblprinter_ = nullptr;
    QLabel* lblport_ = nullptr;
    QWidget* fraOrientation_ = nullptr;
    QComboBox* cboOrientation_ = nullptr;
    QCheckBox* chkBlackWhite_ = nullptr;
    QCheckBox* chkbold_ = nullptr;
    QCheckBox* chksize_ = nullptr;
    QCheckBox* chkCollate_ = nullptr;
    QSpinBox* spnCopies_ = nullptr;
    std::array<QLabel*, kMarginSides> lblmarg_{};
    std::array<QLineEdit*, kMarginSides> txtmarg_{};
    std::array<std::array<QToolButton*, 2>, kMarginSides> updMarg_{};
    PreviewBox* pic_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace dashboard::display
