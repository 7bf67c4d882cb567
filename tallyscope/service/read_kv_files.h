#pragma once
// The chart reader: the library's one public class. Every method that takes a
// chart file reads it into the calling thread's working chart and answers
// from there; objects keep nothing of their own, so every object on a thread
// shares that thread's chart state, and creating one starts it afresh.
//
// Failures never escape a call: a chart that cannot be read, or an error
// raised while it is read or computed, fails that call alone (its outputs
// cleared, the error's number and description kept for the caller) and the
// next call works normally. See docs/reader-service.md.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/component_factory.h"
#include "platform/components/variant.h"
#include "platform/runtime/checked_array.h"
#include "platform/runtime/types.h"

namespace tallyscope {

inline constexpr char kReaderClassId[] = "Tallyscope.clsReadKVFiles";

// Rows of a dial's point data (DialInfo::vReadDataAndLabels).
enum ReadDataArrayIndices : platform::Long {
    RDAI_Data = 0,            // plotted value (Double)
    rdai_datain = 1,          // plotted flag (Integer; not 0 = plotted)
    RDAI_Labels = 2,          // horizontal-axis label (String)
    RDAI_Symbols = 3,         // symbol code in the chart (Integer)
    RDAI_FullDateLabels = 4,  // label remade with full dates (String)
    RDAI_UCL = 5,             // upper control limit (Single) or Empty
    RDAI_Centre = 6,          // centre line (Single) or Empty
    RDAI_LCL = 7,             // lower control limit (Single) or Empty
};
inline constexpr platform::Long kReadDataRowCount = 8;

// The point data of one graph of a chart, columns 0 To Count() - 1 (column j
// is point j). Held as typed columns; Item gives the mixed-value view by
// row and column. A limit not shown at a point is nullopt (Empty).
struct ReadDataAndLabels {
    std::vector<platform::Double> Data;
    std::vector<platform::Integer> DataIn;
    std::vector<std::string> Labels;
    std::vector<platform::Integer> Symbols;
    std::vector<std::string> FullDateLabels;
    std::vector<std::optional<platform::Single>> UCL;
    std::vector<std::optional<platform::Single>> Centre;
    std::vector<std::optional<platform::Single>> LCL;

    platform::Long Count() const { return static_cast<platform::Long>(Data.size()); }
    // Resizes every column; new cells are 0, empty text or Empty.
    void Resize(platform::Long columns);
    // The cell (row by ReadDataArrayIndices, column from 0) as the old
    // runtime's Variant; error 9 outside 0 To 7, 0 To Count() - 1.
    platform::Variant Item(platform::Long row, platform::Long column) const;

    bool operator==(const ReadDataAndLabels&) const = default;
};

// What a dial asks of GetDialInfoForKVFile (its by-value arguments).
struct DialInfoRequest {
    std::string strFileName;
    platform::Flag blnCheckAttachments = platform::kFalse;
    platform::Integer GType = 0;
    platform::Integer intNumberOfSymbols = 0;
    platform::Flag blnForceToKeepUCLAtFixedMaximumIfAppropriate = platform::kFalse;
    platform::Flag blnForceToKeepLCLAtFixedMinimumIfAppropriate = platform::kFalse;
    platform::Flag blnCentreLineIncludedAsTarget = platform::kFalse;
    platform::Flag blnSymbolsMustBeConsecutiveAboveOrBelow = platform::kFalse;
};

// What GetDialInfoForKVFile answers (its by-reference arguments, in their
// order). The caller passes the dial's stored values in; the call writes
// what a read writes and leaves the rest as passed (a chart that cannot be
// read leaves everything after the starting values as the caller had it).
struct DialInfo {
    platform::Integer intChartCType = 0;
    std::string strDescriptiveDialText;
    platform::Single sngUCL = 0;
    std::string strUCLText;
    platform::Flag blnUCLToBeChecked = platform::kFalse;
    platform::Single sngLCL = 0;
    std::string strLCLText;
    platform::Flag blnLCLToBeChecked = platform::kFalse;
    platform::Single sngValueIndicator = 0;
    std::string strVText;
    platform::Flag blnReversed = platform::kFalse;
    platform::Flag blnManualLimits = platform::kFalse;
    // The caller's array: elements 1 To intNumberOfSymbols (counted from its
    // lower bound) are written, others kept. Newest point in the last slot.
    platform::CheckedArray<platform::Integer> intIndicatorSymbols{1, 12};
    platform::Flag blnChartValuesSet = platform::kFalse;
    platform::Integer intDecimalPlaces = 0;
    platform::Integer intLeftDownRightUpGoodBad = 1;
    // Target texts: value TAB colour TAB description. Never empty: with no
    // target it holds one empty text.
    std::vector<std::string> vTargets{std::string()};
    platform::Flag blnKVFileHasAttachment = platform::kFalse;
    std::string strLabelForValue;
    // Every point of the graph, or nullopt (Empty) when no limits could be
    // computed.
    std::optional<ReadDataAndLabels> vReadDataAndLabels;
    platform::Flag blnError = platform::kFalse;
    platform::Integer intLoadEOFState = 0;
    std::string strRuvedIvevoDignificance;  // "a", "r", "g" or "n"
    // A run-time error met while the chart was read or computed (blnError is
    // then True): its number and description; 0 and "" otherwise.
    platform::Long lngErrorNumber = 0;
    std::string strErrorDescription;
};

class clsReadKVFiles : public platform::ComponentObject {
  public:
    // Starts the calling thread's chart engine afresh (settings, constant
    // tables, chart records, working chart "Chart1").
    clsReadKVFiles();
    // Closes and deletes the thread's undo and redo files.
    ~clsReadKVFiles() override;
    clsReadKVFiles(const clsReadKVFiles&) = delete;
    clsReadKVFiles& operator=(const clsReadKVFiles&) = delete;

    // Everything a dial shows of graph request.GType of a chart file.
    void GetDialInfoForKVFile(const DialInfoRequest& request, DialInfo& info);

    // 1 for the chart types with a second graph (-1 and -3), else 0; a chart
    // that cannot be read leaves intMaxGType and sets blnError.
    void ReadMaxGtypeFromKVFile(const std::string& strFileName, platform::Integer& intMaxGType,
                                platform::Flag& blnError);
    // Title of graph intGType (0 or 1); "" with blnError on failure (also for
    // a graph number outside 0 To 1: LastErrorNumber() then says 9).
    std::string ReadTitleFromKVFile(const std::string& strFileName, platform::Integer intGType,
                                    platform::Flag& blnError);
    // The partition (from 1) holding the last plotted point; 1 when there is
    // one partition, no plotted point, or the file cannot be read (blnError).
    void ReadLastDataPartitionStart1FromKVFile(const std::string& strFileName,
                                               platform::Integer& intLastDataPartition,
                                               platform::Flag& blnError);

    // The user's documents folder ("" when none is known).
    std::string GetMyDocumentsFolder();
    // The charting program's executable from the ".kvf" association's open
    // command, without its arguments; "" when there is none.
    std::string GetKelvanePathAndFileNameForOpenCommand();

    // Whether refreshing the chart's external data would change its points
    // or labels. blnErrorOrCancel: the file could not be read, or the refresh
    // failed or was cancelled (the answer is then False).
    platform::Flag DoesKVFileNeedUpdating(const std::string& strFileName);
    platform::Flag DoesKVFileNeedUpdating(const std::string& strFileName,
                                          platform::Flag& blnErrorOrCancel,
                                          platform::Flag blnWaitIntermittently = platform::kTrue);
    // Whether the chart fetches its external data when it is opened.
    platform::Flag IsKVFileSetToUpdateOnOpen(const std::string& strFileName);
    platform::Flag IsKVFileSetToUpdateOnOpen(const std::string& strFileName,
                                             platform::Flag& blnErrorOrCancel);

    // The run-time error that ended the last call on this object, if any
    // (number 0 and "" after a call that met none).
    platform::Long LastErrorNumber() const { return lastErrorNumber_; }
    const std::string& LastErrorDescription() const { return lastErrorDescription_; }

  private:
    // Runs one call, keeping a run-time error inside it; true when none.
    bool Guarded(const std::function<void()>& call);

    platform::Long lastErrorNumber_ = 0;
    std::string lastErrorDescription_;
};

// Registers the library's creatable classes ("Tallyscope.clsReadKVFiles")
// with the component factory. The programs call it at start.
void RegisterTallyscopeClasses();

}  // namespace tallyscope
