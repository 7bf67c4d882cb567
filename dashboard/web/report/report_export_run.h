#pragma once
// What OK of the Export Display window does: check the report file, save the
// choices, make sure every picture exists (remaking missing ones through the
// page maker or the charting program), write the report information text and
// run the report macro through the office runner.
#include <optional>
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/web/report/report_export_choices.h"

namespace dashboard::web::report {

// The display window the export works through.
class ReportExportDisplay {
  public:
    virtual ~ReportExportDisplay() = default;
    virtual DashboardDocument& Document() = 0;
    // A dial's (or, for -1, the dashboard's) page or JPEG for a dimension row.
    virtual std::string GetDialWebPagePathAndFileName(Integer dial, bool htmTrueJpgFalse, Integer row) = 0;
    // The dashboard's whole page set, made over the visible display.
    virtual bool MakeWebPage() = 0;
    // The charting program on the TAB-ended chart files.
    virtual bool MultiCallerKelvaneFilesForDials(Integer options, const std::string& files) = 0;
};

// The window's state as OK finds it.
struct ExportRequest {
    ExportChoices choices;
    std::string reportFile;
    bool redoWebPages = false;
    bool dimensionsEnabled = true;
    std::optional<Long> selectedDimension;  // the picked entry's item data
    std::string programFolder;
};

enum class ExportSource { kDashboardPicture, kDialAreas, kChartPictures, kMicroChartPictures };
ExportSource ExportSourceFor(const ExportChoices& choices, Long displayType);

class ReportExportRun {
  public:
    ReportExportRun(ReportExportDisplay& display, ExportRequest request);

    // True when the macro ran (the window then closes); false when the export
    // stopped with its message and the window stays open.
    bool OKButton_Click();

    // The report information text, or nothing when the export stopped (its
    // message shown). The remake list of chart or MicroChart pictures is kept
    // for the run.
    std::optional<std::string> ReportInformation();

    // Remakes the sources of the pairs (source TAB picture TAB) whose picture
    // is missing (or out of date, with "Re-make" ticked). False when the
    // export must stop; the message is shown.
    bool RemakeRequiredFiles(const std::string& strFilePairs, bool blnUseKelvane);

  private:
    std::optional<std::string> DashboardExport();
    std::optional<std::string> DialsExport();
    std::optional<std::string> DialAreas();
    bool AskBlackAndWhite();
    std::optional<std::string> DialItem(Integer dial, std::string& areas);
    bool PicturesExist(const std::string& information);
    std::string DashboardJpeg();

    ReportExportDisplay& display_;
    DashboardDocument& document_;
    ExportRequest request_;
    ExportSource source_;
    Integer row_ = 0;
    std::string remakeList_;
    std::string microChartColour_ = "_Col";
};

}  // namespace dashboard::web::report
