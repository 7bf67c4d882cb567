// The external-data settings part of the exchange, carried to the data
// wizard's object and back. The put skips every member that fails; the get
// lets a failure reach the caller's trap, except in the three newest members,
// which an older component lacks.
#include <string>

#include "platform/paths/relative_paths.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/addon/chart_members.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/external_data_file.h"
#include "tallyscope/service/addon/member_channel.h"

namespace tallyscope {

// The exchange's own vocabulary (channel, member types, directions).
using namespace addon;

namespace {

using C = WorkingChart;

// Where the data is: the table (or sheet) and its index and label fields.
constexpr FieldMember kSourceMembers[] = {
    {"ExDataTable", MemberType::kString, &C::ExDataTable},
    {"ExDataIndexField", MemberType::kString, &C::ExDataIndexField},
    {"ExDataLabelField", MemberType::kString, &C::ExDataLabelField},
};

// The source fields behind each chart field, element by element.
constexpr ElementMember kFieldListMembers[] = {
    {"ExDataChartFields", MemberType::kString, &C::ExDataChartFields},
    {"ExDataQuestionFields", MemberType::kString, &C::ExDataQuestionFields},
    {"ExDataCommentsFields", MemberType::kString, &C::ExDataCommentsFields},
    {"ExDataLogFields", MemberType::kString, &C::ExDataLogFields},
};

// How the source is read, up to its end index.
constexpr FieldMember kReadingMembers[] = {
    {"ExDataSymbolField", MemberType::kString, &C::ExDataSymbolField},
    {"ExDataLastIndex", MemberType::kString, &C::ExDataLastIndex},
    {"ExDataLastHAxLPosition", MemberType::kInteger, &C::ExDataLastHAxLPosition},
    {"ExDataSQL", MemberType::kString, &C::ExDataSQL},
    {"ExDataUserSQL", MemberType::kInteger, &C::ExDataUserSQL},
    {"ExDataUpdateOnStartup", MemberType::kInteger, &C::ExDataUpdateOnStartup},
    {"ExDataLabelFilter", MemberType::kString, &C::ExDataLabelFilter},
    {"ExDataSortByFieldNumber", MemberType::kInteger, &C::ExDataSortByFieldNumber},
    {"ExDataZeroIsX", MemberType::kInteger, &C::ExDataZeroIsX},
    {"ExDataIsPercentage", MemberType::kInteger, &C::ExDataIsPercentage},
    {"ExDataRowsAreFields", MemberType::kInteger, &C::ExDataRowsAreFields},
    {"ExDataOtherBeforeFileName", MemberType::kString, &C::ExDataOtherBeforeFileName},
    {"ExDataOtherAfterFileName", MemberType::kString, &C::ExDataOtherAfterFileName},
    {"ExDataFirstRecordInSheetIsNames", MemberType::kInteger, &C::ExDataFirstRecordInSheetIsNames},
    {"ExDataFieldNamesIndexInSheet", MemberType::kString, &C::ExDataFieldNamesIndexInSheet},
    {"ExDataEndIndex", MemberType::kString, &C::ExDataEndIndex},
};

// An outside component that reads the source itself.
constexpr FieldMember kAdvancedMembers[] = {
    {"ExDataBlnUseAdvancedDLLHandling", MemberType::kBoolean, &C::ExDataBlnUseAdvancedDLLHandling},
    {"ExDataStrCreateObjectName", MemberType::kString, &C::ExDataStrCreateObjectName},
    {"ExDataStrAdvancedDetails1", MemberType::kString, &C::ExDataStrAdvancedDetails1},
    {"ExDataStrAdvancedDetails2", MemberType::kString, &C::ExDataStrAdvancedDetails2},
};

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
    MoveFieldMembers(ch, c, kSourceMembers);
    for (Long i = 0; i <= kLastExternalField; ++i) MoveElementMembers(ch, c, kFieldListMembers, i);
    MoveFieldMembers(ch, c, kReadingMembers);
    MoveStartSettings(ch, c, oldFileType);
    MoveFieldMembers(ch, c, kAdvancedMembers);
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
void ReceiveUpdateOptions(platform::LateBoundObject& objData, WorkingChart& c,
                          Integer oldFileType) {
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

void PutExDataToAddOn(platform::LateBoundObject& objData) {
    WorkingChart& c = Chart();
    MemberChannel ch(objData, TransferDirection::kPut, OnMemberError::kIgnore);
    TransferSettings(ch, c, c.ExDataFileType);
    UpdateOptions options = UpdateOptionsOf(c);
    TransferUpdateOptions(ch, options);
}

void GetExDataFromAddOn(platform::LateBoundObject& objData) {
    WorkingChart& c = Chart();
    const Integer oldFileType = c.ExDataFileType;
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kRaise);
    TransferSettings(ch, c, oldFileType);
    ReceiveUpdateOptions(objData, c, oldFileType);
}

}  // namespace tallyscope
