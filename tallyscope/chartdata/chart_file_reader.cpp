#include "tallyscope/chartdata/chart_file_reader.h"

#include <functional>
#include <new>
#include <utility>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/text.h"
#include "platform/services/event_loop.h"
#include "platform/stores/store_read_scope.h"
#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/plotted_values.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/spc/rescale.h"
#include "tallyscope/spc/value_stat.h"

namespace tallyscope {

namespace {

using platform::ItemReader;

constexpr platform::Long kWarningBox =
    platform::message_box::kExclamation | platform::message_box::kOkOnly;

// A chart record holds the file when it has points, was named by the user
// and has that name, letter case aside.
bool IsHeldOpen(const std::string& fileName) {
    const std::string name = platform::LCase(fileName);
    for (Long k = 0; k <= ChartRecordUBound(); ++k) {
        const clsKVFile& record = ChartRecord(k);
        if (record.TNVal != 0 && IsTrue(record.blnKelvaneFileNameSetByUser) &&
            platform::LCase(record.strKelvaneFileName) == name) {
            return true;
        }
    }
    return false;
}

void ReportFailure(const std::string& fileName, Long number, const std::string& description) {
    Chart().lngChartError = number;
    platform::DoEvents();
    ShowLibraryMessage(fileName + ":" + "\r\n" + description, kWarningBox);
}

void CountIncludedPoints(WorkingChart& c) {
    Long included = 0;
    for (Long k = 0; k <= c.TNVal; ++k) {
        if (c.XDataI(k) == -1) ++included;
    }
    c.intIncludedPoints = static_cast<Integer>(included);
}

// With more than one data point the limits and scales are recalculated: the
// whole statistics pass when every split that needs limits has two usable
// points, else only the axis scales. True when the pass is left to the
// caller (`leaveLimits`): everything before it is done.
bool RecalculateWithEnoughPoints(WorkingChart& c, bool leaveLimits) {
    if (c.intIncludedPoints <= 1) return false;
    c.blnEnoughPoints = kTrue;
    c.blnRescaleFlag = kFalse;
    const bool allSplits = IsTrue(DoAllSplitsHaveTwoPoints());
    const Integer scaleMode = allSplits ? -1 : 0;
    for (Long g = 0; g <= 1; ++g) c.ValueStatOutA(g) = c.ValueStatOutB(g) = scaleMode;
    const bool left = allSplits && leaveLimits;
    const Long flags = left        ? 0
                       : allSplits ? rescale_mode::kRecalculate
                                   : rescale_mode::kFitAxesToData;
    RescaleAndRecalculate(flags, c.ValueStatOutA, c.ValueStatOutB);
    c.intGraph = 0;
    return left;
}

Integer EndState(const ItemReader& in, Integer state) {
    return in.AtEnd() ? state : static_cast<Integer>(state + load_state::kNotAtEnd);
}

// Starts the read of the chart after its header: the keyword line of the
// newest version, the file name, the fixed part.
std::string ReadKeywordsAndFixedPart(ChartFileContext& context, const std::string& fileName) {
    ResetWorkingChart();
    WorkingChart& c = context.chart;
    c.blnDataChanged = kFalse;
    std::string keywordLine =
        context.version == SaveVersion::k108 ? context.in.ReadLine() : std::string();
    c.strKelvaneFileName = fileName;
    c.blnKelvaneFileNameSetByUser = kTrue;
    ReadFixedPart(context);
    return keywordLine;
}

// Reads the chart after its header; the load state.
Integer ReadChart(ItemReader& in, SaveVersion version, const std::string& fileName,
                  LeftLimitsPass* leave) {
    WorkingChart& c = Chart();
    ChartFileContext context{in, c, version};
    const std::string keywordLine = ReadKeywordsAndFixedPart(context, fileName);
    const bool labelDefinitionRead = ReadOptionalSections(context, keywordLine);
    if (!IsAtLeast(version, SaveVersion::k107)) DeriveLabelKind(c);
    if (!labelDefinitionRead) DeriveLabelDefinition(c);

    CountIncludedPoints(c);
    c.blnEnoughPoints = kFalse;
    CalculateAllPlottedValues();
    const bool left = RecalculateWithEnoughPoints(c, leave != nullptr);
    if (left) *leave = LeftLimitsPass{true, fileName, EndState(in, context.loadState), 0};
    return EndState(in, context.loadState);
}

// Runs one step of a read: a run-time error fails the read with its message.
template <typename Step>
void AsPartOfRead(const std::string& fileName, const Step& step) {
    // The defaults of a chart read take dozens of settings; one look at each
    // settings file per read is enough.
    const platform::StoreReadScope settingsReadOnce;
    try {
        platform::RaisingOutOfMemory(step);
    } catch (const platform::RuntimeError& error) {
        ReportFailure(fileName, error.Number(), error.Description());
    }
}

// Everything after the open-file test; every error ends the read. A read
// that leaves its limits pass keeps the load state for FinishChartRead.
void ReadOpened(const std::string& fileName, const std::function<ItemReader()>& open,
                Integer& loadState, LeftLimitsPass* leave) {
    AsPartOfRead(fileName, [&] {
        ItemReader in = open();
        const std::optional<SaveVersion> version = FindSaveVersion(in.ReadText());
        if (!version) {
            Chart().lngChartError = -1;
            loadState = EndState(in, 0);
            return;
        }
        const Integer state = ReadChart(in, *version, fileName, leave);
        if (leave == nullptr || !leave->left) loadState = state;
    });
}

// Refuses a file a chart record holds; true when the read may go on.
bool PassesOpenFileTest(const std::string& fileName) {
    WorkingChart& c = Chart();
    c.lngChartError = 0;
    if (c.Template == "X" || !IsHeldOpen(fileName)) return true;
    platform::DoEvents();
    ShowLibraryMessage("File " + fileName + " is already open.", kWarningBox);
    c.lngChartError = -1;
    return false;
}

}  // namespace

std::optional<SaveVersion> FindSaveVersion(std::string_view firstItem) {
    for (const SaveHeader& header : kSaveHeaders) {
        if (header.text == firstItem) return header.version;
    }
    return std::nullopt;
}

void ReadChartFile(const std::string& strFileName, Integer& intLoadEOFState) {
    if (!PassesOpenFileTest(strFileName)) return;
    ReadOpened(
        strFileName, [&] { return ItemReader::FromFile(strFileName); }, intLoadEOFState, nullptr);
}

void ReadChartFileBytes(const std::string& strFileName, std::string bytes,
                        Integer& intLoadEOFState) {
    if (!PassesOpenFileTest(strFileName)) return;
    ReadOpened(
        strFileName, [&] { return ItemReader(std::move(bytes)); }, intLoadEOFState, nullptr);
}

void ReadChartFileUpToExternalData(const std::string& strFileName) {
    if (!PassesOpenFileTest(strFileName)) return;
    AsPartOfRead(strFileName, [&] {
        ItemReader in = ItemReader::FromFile(strFileName);
        const std::optional<SaveVersion> version = FindSaveVersion(in.ReadText());
        if (!version) {
            Chart().lngChartError = -1;
            return;
        }
        ChartFileContext context{in, Chart(), *version};
        const std::string keywordLine = ReadKeywordsAndFixedPart(context, strFileName);
        ReadOptionalSectionsThrough(context, keywordLine, kExternalDataKeyword);
    });
}

void ReadChartFileLeavingLimits(const std::string& strFileName, Integer& intLoadEOFState,
                                LeftLimitsPass& pass) {
    pass = LeftLimitsPass{};
    if (!PassesOpenFileTest(strFileName)) return;
    ReadOpened(
        strFileName, [&] { return ItemReader::FromFile(strFileName); }, intLoadEOFState, &pass);
    if (Chart().lngChartError != 0) pass.left = false;
}

bool FinishChartRead(LeftLimitsPass& pass, Integer& intLoadEOFState) {
    if (!pass.left) return Chart().lngChartError == 0;
    pass.left = false;
    AsPartOfRead(pass.fileName, [&] {
        WorkingChart& c = Chart();
        pass.highestGraph = ValueStatLimits();
        ValueStatRanges(pass.highestGraph, c.ValueStatOutA, c.ValueStatOutB);
        c.intGraph = 0;
        intLoadEOFState = pass.loadState;
    });
    return Chart().lngChartError == 0;
}

}  // namespace tallyscope
