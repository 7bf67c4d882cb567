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
// points, else only the axis scales.
void RecalculateWithEnoughPoints(WorkingChart& c) {
    if (c.intIncludedPoints <= 1) return;
    c.blnEnoughPoints = kTrue;
    c.blnRescaleFlag = kFalse;
    const bool allSplits = IsTrue(DoAllSplitsHaveTwoPoints());
    const Integer scaleMode = allSplits ? -1 : 0;
    for (Long g = 0; g <= 1; ++g) c.ValueStatOutA(g) = c.ValueStatOutB(g) = scaleMode;
    RescaleAndRecalculate(allSplits ? rescale_mode::kRecalculate : rescale_mode::kFitAxesToData,
                          c.ValueStatOutA, c.ValueStatOutB);
    c.intGraph = 0;
}

Integer EndState(const ItemReader& in, Integer state) {
    return in.AtEnd() ? state : static_cast<Integer>(state + load_state::kNotAtEnd);
}

// Reads the chart after its header; the load state.
Integer ReadChart(ItemReader& in, SaveVersion version, const std::string& fileName) {
    ResetWorkingChart();
    WorkingChart& c = Chart();
    c.blnDataChanged = kFalse;
    const std::string keywordLine = version == SaveVersion::k108 ? in.ReadLine() : std::string();
    c.strKelvaneFileName = fileName;
    c.blnKelvaneFileNameSetByUser = kTrue;

    ChartFileContext context{in, c, version};
    ReadFixedPart(context);
    const bool labelDefinitionRead = ReadOptionalSections(context, keywordLine);
    if (!IsAtLeast(version, SaveVersion::k107)) DeriveLabelKind(c);
    if (!labelDefinitionRead) DeriveLabelDefinition(c);

    CountIncludedPoints(c);
    c.blnEnoughPoints = kFalse;
    CalculateAllPlottedValues();
    RecalculateWithEnoughPoints(c);
    return EndState(in, context.loadState);
}

// Everything after the open-file test; every error ends the read.
void ReadOpened(const std::string& fileName, const std::function<ItemReader()>& open,
                Integer& loadState) {
    // The defaults of a chart read take dozens of settings; one look at each
    // settings file per read is enough.
    const platform::StoreReadScope settingsReadOnce;
    try {
        platform::RaisingOutOfMemory([&] {
            ItemReader in = open();
            const std::optional<SaveVersion> version = FindSaveVersion(in.ReadText());
            if (!version) {
                Chart().lngChartError = -1;
                loadState = EndState(in, 0);
                return;
            }
            loadState = ReadChart(in, *version, fileName);
        });
    } catch (const platform::RuntimeError& error) {
        ReportFailure(fileName, error.Number(), error.Description());
    }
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
        strFileName, [&] { return ItemReader::FromFile(strFileName); }, intLoadEOFState);
}

void ReadChartFileBytes(const std::string& strFileName, std::string bytes,
                        Integer& intLoadEOFState) {
    if (!PassesOpenFileTest(strFileName)) return;
    ReadOpened(
        strFileName, [&] { return ItemReader(std::move(bytes)); }, intLoadEOFState);
}

}  // namespace tallyscope
