// The external-data settings part of the exchange, carried to the data
// wizard's object and back. The put skips every member that fails; the get
// lets a failure reach the caller's trap, except in the three newest members,
// which an older component lacks.
#include <string>

#include "platform/paths/relative_paths.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/external_data_file.h"
#include "tallyscope/service/addon/member_channel.h"

namespace tallyscope {

using addon::MemberChannel;
using addon::MemberType;
using addon::OnMemberError;
using addon::TransferDirection;
using platform::Flag;
using platform::Integer;
using platform::LateBoundObject;

namespace {

// Sent as the path that reaches the file; kept relative to the chart's folder.
void MoveDataFileName(MemberChannel& ch, WorkingChart& c) {
    if (ch.Putting()) {
        ch.Run([&] { ch.PutString("ExDataFileName", ResolveExternalDataFile({})); });
        return;
    }
    if (const std::optional<std::string> path = ch.ReceiveString("ExDataFileName")) {
        c.ExDataFileName =
            platform::GetRelativePath(platform::FolderOfPath(c.strKelvaneFileName), *path);
    }
}

// The first record and position the chart takes from the source. The count
// of records already taken starts again when the source or its start changes.
void MoveStartSettings(MemberChannel& ch, WorkingChart& c, Integer oldFileType) {
    const std::string oldStartIndex = c.ExDataStartIndex;
    const Integer oldStartPosition = c.ExDataStartHaxlPosition;
    ch.MoveString("ExDataStartIndex", c.ExDataStartIndex);
    ch.MoveInteger("ExDataStartHaxlPosition", c.ExDataStartHaxlPosition);
    if (ch.Putting()) return;
    const bool sameSource = oldFileType != 0 && c.ExDataFileType != 0 &&
                            oldStartIndex == c.ExDataStartIndex &&
                            oldStartPosition == c.ExDataStartHaxlPosition;
    if (!sameSource) c.lngShiftedAlongTotal = 0;
}

// Members 1 to 31, in the protocol's order.
void TransferSettings(MemberChannel& ch, WorkingChart& c, Integer oldFileType) {
    ch.MoveInteger("ExDataFileType", c.ExDataFileType);
    MoveDataFileName(ch, c);
    ch.MoveString("ExDataTable", c.ExDataTable);
    ch.MoveString("ExDataIndexField", c.ExDataIndexField);
    ch.MoveString("ExDataLabelField", c.ExDataLabelField);
    for (Long i = 0; i <= kLastExternalField; ++i) {
        ch.MoveElement(MemberType::kString, "ExDataChartFields", c.ExDataChartFields, i);
        ch.MoveElement(MemberType::kString, "ExDataQuestionFields", c.ExDataQuestionFields, i);
        ch.MoveElement(MemberType::kString, "ExDataCommentsFields", c.ExDataCommentsFields, i);
        ch.MoveElement(MemberType::kString, "ExDataLogFields", c.ExDataLogFields, i);
    }
    ch.MoveString("ExDataSymbolField", c.ExDataSymbolField);
    ch.MoveString("ExDataLastIndex", c.ExDataLastIndex);
    ch.MoveInteger("ExDataLastHAxLPosition", c.ExDataLastHAxLPosition);
    ch.MoveString("ExDataSQL", c.ExDataSQL);
    ch.MoveInteger("ExDataUserSQL", c.ExDataUserSQL);
    ch.MoveInteger("ExDataUpdateOnStartup", c.ExDataUpdateOnStartup);
    ch.MoveString("ExDataLabelFilter", c.ExDataLabelFilter);
    ch.MoveInteger("ExDataSortByFieldNumber", c.ExDataSortByFieldNumber);
    ch.MoveInteger("ExDataZeroIsX", c.ExDataZeroIsX);
    ch.MoveInteger("ExDataIsPercentage", c.ExDataIsPercentage);
    ch.MoveInteger("ExDataRowsAreFields", c.ExDataRowsAreFields);
    ch.MoveString("ExDataOtherBeforeFileName", c.ExDataOtherBeforeFileName);
    ch.MoveString("ExDataOtherAfterFileName", c.ExDataOtherAfterFileName);
    ch.MoveInteger("ExDataFirstRecordInSheetIsNames", c.ExDataFirstRecordInSheetIsNames);
    ch.MoveString("ExDataFieldNamesIndexInSheet", c.ExDataFieldNamesIndexInSheet);
    ch.MoveString("ExDataEndIndex", c.ExDataEndIndex);
    MoveStartSettings(ch, c, oldFileType);
    ch.MoveBoolean("ExDataBlnUseAdvancedDLLHandling", c.ExDataBlnUseAdvancedDLLHandling);
    ch.MoveString("ExDataStrCreateObjectName", c.ExDataStrCreateObjectName);
    ch.MoveString("ExDataStrAdvancedDetails1", c.ExDataStrAdvancedDetails1);
    ch.MoveString("ExDataStrAdvancedDetails2", c.ExDataStrAdvancedDetails2);
}

// Members 32 to 34.
struct UpdateOptions {
    Flag fromFirst;
    Flag intoFirst;
    Long options;
};

void TransferUpdateOptions(MemberChannel& ch, UpdateOptions& o) {
    ch.MoveBoolean("ExDatablnUpdateFROM1stInExternalData", o.fromFirst);
    ch.MoveBoolean("ExDatablnUpdateINTO1stInKV", o.intoFirst);
    ch.MoveLong("ExDatalngUpdateOptions", o.options);
}

UpdateOptions UpdateOptionsOf(const WorkingChart& c) {
    return {c.ExDatablnUpdateFROM1stInExternalData, c.ExDatablnUpdateINTO1stInKV,
            c.ExDatalngUpdateOptions};
}

void SetUpdateOptions(WorkingChart& c, const UpdateOptions& o) {
    c.ExDatablnUpdateFROM1stInExternalData = o.fromFirst;
    c.ExDatablnUpdateINTO1stInKV = o.intoFirst;
    c.ExDatalngUpdateOptions = o.options;
}

// An older component without the three newest members: an unchanged source
// keeps the chart's options; otherwise a source with an end index is read
// whole from its first record, one without from where it was left.
void ReceiveUpdateOptions(LateBoundObject& objData, WorkingChart& c, Integer oldFileType) {
    UpdateOptions received = UpdateOptionsOf(c);
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kRaise);
    try {
        TransferUpdateOptions(ch, received);
    } catch (const platform::RuntimeError&) {
        if (oldFileType == c.ExDataFileType && oldFileType != 0) return;
        const Flag fromFirst = platform::ToFlag(!c.ExDataEndIndex.empty());
        SetUpdateOptions(c, {fromFirst, fromFirst, 0});
        return;
    }
    SetUpdateOptions(c, received);
}

}  // namespace

void PutExDataToAddOn(LateBoundObject& objData) {
    WorkingChart& c = Chart();
    MemberChannel ch(objData, TransferDirection::kPut, OnMemberError::kIgnore);
    TransferSettings(ch, c, c.ExDataFileType);
    UpdateOptions options = UpdateOptionsOf(c);
    TransferUpdateOptions(ch, options);
}

void GetExDataFromAddOn(LateBoundObject& objData) {
    WorkingChart& c = Chart();
    const Integer oldFileType = c.ExDataFileType;
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kRaise);
    TransferSettings(ch, c, oldFileType);
    ReceiveUpdateOptions(objData, c, oldFileType);
}

}  // namespace tallyscope
