/*
 * Turns the document into dashboard file bytes and reads such bytes back into it, and wraps both
 * in save and open steps that report failures. Writing goes head, then groups with their dials in
 * display order, then the remaining sections; reading takes the same items in the same order, so a
 * change to one side needs the same change on the other. When SaveData gets a non-empty old path,
 * relative dial files and the central link are re-expressed for the new folder and written into
 * the document only after the file is replaced. Opening reads into a staged copy and replaces the
 * document only when the whole read succeeds. Groups and dials that the tables cannot hold are
 * still read past, then dropped.
 */
#include "dashboard/core/dashboard_file.h"

#include <algorithm>
#include <memory>
#include <new>

#include "dashboard/core/dashboard_sections.h"
#include "dashboard/core/dial_record_io.h"
#include "dashboard/core/messages.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/out_of_memory.h"

namespace dashboard {
namespace {

using platform::ItemReader;
using platform::ItemWriter;
using platform::RuntimeError;

// Shown once when the file holds more than 21 groups.
constexpr std::string_view kTooManyGroupsMessage =
    "Unable to create enough objectives (opendata).\r\n"
    "NOTE: the program will probably not function properly.\r\n"
    "Save your work in a new file and then contact Valde Devado.";
// Shown at most once per file, for the first dial that finds no free slot.
constexpr std::string_view kTooManyDialsMessage =
    "Unable to create more dials.\r\n"
    "NOTE: the program will probably not function properly.\r\n"
    "Save your work in a new file and then contact Valde Devado.";

// --- Writing -------------------------------------------------------------------

void WriteHead(ItemWriter& out, const DashboardDocument& d) {
    // These items come back in this order: the header and keyword line in ReadDashboardFile, the
    // rest in ReadHead and ReadGroupCount.
    out.WriteLine(kCurrentSaveHeader);
    out.WriteLine(BuildKeywordLine(d));
    out.WriteNumber(d.DashboardDisplay);
    out.WriteFlag(d.blnTiledView);
    out.EndLine();
    out.WriteLine(TextForFile(d.strTitle));
    out.WriteNumber(d.lngTitleColour);
    out.EndLine();
    WriteFontRecord(out, d.titleFont);
    out.WriteLine(NameForFile(d.strCentralText));
    out.WriteNumber(d.lngCentralTextColour);
    out.EndLine();
    WriteFontRecord(out, d.centralTextFont);
    // The count, not the index, is stored, so an intHighestGroup of -1 writes 0.
    out.WriteNumber(static_cast<Integer>(d.intHighestGroup + 1));
    out.EndLine();
    WriteFontRecord(out, d.objectiveGroupFont);
    WriteFontRecord(out, d.dialFont);
}

// A relative link re-expressed for the folder of the file's new path.
std::string Rebased(const DashboardDocument& d, std::string_view oldPath, std::string_view link) {
    // The link is made absolute against the old folder and then relative to the folder of
    // strFilePath, so strFilePath must already hold the new path.
    const std::string absolute = platform::GetAbsolutePath(platform::FolderOfPath(oldPath), link);
    return platform::GetRelativePath(platform::FolderOfPath(d.strFilePath), absolute);
}

void WriteGroups(ItemWriter& out, const DashboardDocument& d, std::string_view oldPath,
                 RebasedLinks& rebased) {
    for (Integer g = 0; g <= d.intHighestGroup; ++g) {
        const ObjectiveGroupRecord& group = d.ObjectiveGroups[static_cast<std::size_t>(g)];
        // The count written is the number of in-use dials, so slots that are not in use are left
        // out of the file.
        const std::vector<Integer> dials = d.GetDialsOfGroup(g);
        out.WriteLine(TextForFile(group.strName));
        out.WriteNumber(group.lngColour);
        out.EndLine();
        out.WriteNumber(static_cast<Long>(dials.size()));
        out.EndLine();
        for (const Integer slot : dials) {
            std::string fileName = d.Dial(slot).strFileName;
            // The rebased names are only collected here; the document keeps its old names until
            // SaveData has replaced the file.
            if (!oldPath.empty()) {
                fileName = Rebased(d, oldPath, fileName);
                rebased.dialFiles.emplace_back(slot, fileName);
            }
            WriteDialRecord(out, d.Dial(slot), PathForFile(fileName));
        }
    }
}

// --- Reading -------------------------------------------------------------------

// Everything one reading keeps track of besides the document.
struct ReadingState {
    ItemReader& in;
    DashboardDocument& document;
    KeywordLine keywords;
    // True only for files with the current save header; every dial record is read with it.
    bool endMarked;
    bool dialsWarned = false;
};

void ReadHead(ReadingState& s) {
    DashboardDocument& d = s.document;
    const Long displayType = s.in.ReadLong();
    d.DashboardDisplay = displayType < 0 || displayType > kHighestDisplayType ? 0 : displayType;
    d.blnTiledView = s.in.ReadFlag();
    d.strTitle = s.in.ReadLine();
    d.lngTitleColour = s.in.ReadLong();
    ReadFontRecord(s.in, d.titleFont);
    d.strCentralText = s.in.ReadLine();
    // Central text saved with the older line-break character gets kNameLineBreak in its place.
    std::replace(d.strCentralText.begin(), d.strCentralText.end(), kOldLineBreakCharacter,
                 kNameLineBreak);
    d.lngCentralTextColour = s.in.ReadLong();
    ReadFontRecord(s.in, d.centralTextFont);
}

// The rest of a dial record that the document cannot hold.
void DropDialRecord(ReadingState& s) {
    DialRecord dropped;
    ReadDialRecord(s.in, dropped, s.keywords, s.endMarked);
}

// One dial record; a dial beyond the 301 slots is read and dropped, with one
// warning per file.
void ReadDial(ReadingState& s, Integer group, Long order) {
    const std::string fileName = s.in.ReadLine();
    // Checking first keeps AddDial's own limit message from appearing for every extra dial, and
    // dialsWarned limits this warning to one per file.
    if (!s.document.FreeDialSlot()) {
        if (!s.dialsWarned) ShowCoreMessage(kTooManyDialsMessage, kStyleCritical);
        s.dialsWarned = true;
        DropDialRecord(s);
        return;
    }
    DialRecord& dial = s.document.Dial(s.document.AddDial(fileName, group));
    // The dial's position in the file becomes its order in the group, so a group's dials read back
    // in the order they were written.
    dial.intOrderInGroup = static_cast<Integer>(order);
    ReadDialRecord(s.in, dial, s.keywords, s.endMarked);
}

// The groups beyond the 21 slots are read and dropped whole, so that the
// sections after them are read where they stand.
void ReadGroups(ReadingState& s, Long groupsInFile) {
    DashboardDocument& d = s.document;
    for (Long g = 0; g < groupsInFile; ++g) {
        // Only groups up to the index ReadGroupCount set go into the document; the rest are read
        // into the local record and discarded.
        const bool kept = g <= d.intHighestGroup;
        ObjectiveGroupRecord dropped;
        ObjectiveGroupRecord& group = kept ? d.Group(static_cast<Integer>(g)) : dropped;
        // InitGroup sets the defaults and advances intGroupNameCounter; the name and colour from
        // the file then replace those defaults.
        if (kept) d.InitGroup(static_cast<Integer>(g));
        group.strName = s.in.ReadLine();
        group.lngColour = s.in.ReadLong();
        const Long dials = s.in.ReadLong();
        for (Long j = 0; j < dials; ++j) {
            if (kept) {
                ReadDial(s, static_cast<Integer>(g), j);
            } else {
                // The dials of a dropped group take no slot, but their file name and record are
                // still read to stay in step with the file.
                s.in.ReadLine();  // the file name
                DropDialRecord(s);
            }
        }
    }
}

// The number of groups: at most the 21 slots (with a warning), none when
// not above 0.
Long ReadGroupCount(ReadingState& s) {
    const Long groupsInFile = s.in.ReadLong();
    // A count of 25 gives highest 24, so intHighestGroup becomes 20 with a warning and groups 21
    // to 24 are dropped. A count of 0 or below gives -1 and no groups.
    const Long highest = std::max<Long>(groupsInFile, 0) - 1;
    s.document.intHighestGroup = static_cast<Integer>(std::min<Long>(highest, kMaxGroupIndex));
    if (highest > kMaxGroupIndex) ShowCoreMessage(kTooManyGroupsMessage, kStyleCritical);
    // The count from the file, not the clamped one, is returned, so ReadGroups reads past every
    // group the file holds.
    return groupsInFile;
}

// Every failed open names its file first, as "Invalid save format." does, so
// that a batch log tells which dashboard failed.
std::string OpenErrorMessage(std::string_view path, const RuntimeError& error) {
    return std::string(path).append(kCrLf).append(ErrorMessage(error));
}

void ShowReadError(std::string_view path, const RuntimeError& error, Long line) {
    std::string text = OpenErrorMessage(path, error);
    // The line given is the reader's line number at the moment the error was raised.
    text.append(kCrLf).append("The file is damaged near line " + std::to_string(line) + ".");
    ShowCoreMessage(text, kStyleExclamation);
}

}  // namespace

void WriteFontRecord(ItemWriter& writer, const FontRecord& font) {
    // Field order must match ReadFontRecord.
    writer.WriteText(TextForFile(font.Name));
    writer.WriteFlag(font.Bold);
    writer.WriteFlag(font.Italic);
    writer.WriteNumber(font.Size);
    writer.WriteFlag(font.Strikethrough);
    writer.WriteFlag(font.Underline);
    writer.EndLine();
}

void ReadFontRecord(ItemReader& reader, FontRecord& font) {
    font.Name = reader.ReadText();
    font.Bold = reader.ReadFlag();
    font.Italic = reader.ReadFlag();
    font.Size = reader.ReadSingle();
    font.Strikethrough = reader.ReadFlag();
    font.Underline = reader.ReadFlag();
}

std::string WriteDashboardFile(const DashboardDocument& document, std::string_view oldPath,
                               RebasedLinks& rebased) {
    ItemWriter out;
    WriteHead(out, document);
    WriteGroups(out, document, oldPath, rebased);
    std::string target = document.centralHyperlink.strTarget;
    // Only a non-empty relative target is rebased; an absolute one is written as it stands.
    if (!oldPath.empty() && !target.empty() && !document.centralHyperlink.blnAbsolute) {
        target = Rebased(document, oldPath, target);
        rebased.hyperlinkTarget = target;
    }
    WriteSections(out, document, target);
    return out.Bytes();
}

ReadOutcome ReadDashboardFile(DashboardDocument& document, ItemReader& reader) {
    const std::string header = reader.ReadLine();
    // An unknown header returns before InitVars, so nothing has been reset.
    if (!IsAcceptedSaveHeader(header)) return ReadOutcome::kUnknownHeader;
    document.InitVars();
    ReadingState state{reader, document, KeywordLine(reader.ReadLine()),
                       header == kCurrentSaveHeader};
    ReadHead(state);
    const Long groupsInFile = ReadGroupCount(state);
    ReadFontRecord(reader, document.objectiveGroupFont);
    ReadFontRecord(reader, document.dialFont);
    // The group count read earlier drives the group loop, and the keyword line read after the
    // header goes to the sections too.
    ReadGroups(state, groupsInFile);
    ReadSections(reader, document, state.keywords);
    return ReadOutcome::kRead;
}

bool SaveData(DashboardDocument& document, std::string_view oldPath) {
    RebasedLinks rebased;
    try {
        const std::string bytes = WriteDashboardFile(document, oldPath, rebased);
        // Any RuntimeError from writing or replacing the file returns before the document changes,
        // so its dial names and link stay as they were.
        platform::ReplaceFileAtomically(document.strFilePath, bytes);
    } catch (const RuntimeError& error) {
        ShowCoreMessage(ErrorMessage(error), kStyleExclamation);
        return false;
    }
    // Applied only once the file is in place, so the document's relative names now match the
    // folder the file sits in.
    for (auto& [slot, fileName] : rebased.dialFiles) document.Dial(slot).strFileName = fileName;
    if (rebased.hyperlinkTarget) document.centralHyperlink.strTarget = *rebased.hyperlinkTarget;
    document.blnModified = platform::kFalse;
    return true;
}

bool OpenData(DashboardDocument& document, std::string_view path) {
    std::string bytes;
    try {
        // A read failure shows a message that names the file first, and leaves the document
        // untouched.
        bytes = platform::RaisingOutOfMemory([&] { return platform::ReadFileBytes(path); });
    } catch (const RuntimeError& error) {
        ShowCoreMessage(OpenErrorMessage(path, error), kStyleExclamation);
        return false;
    }
    return OpenDataBytes(document, path, std::move(bytes));
}

bool OpenDataBytes(DashboardDocument& document, std::string_view path, std::string bytes) {
    // Everything the reset keeps comes along in the copy.
    auto staged = std::make_unique<DashboardDocument>(document);
    ItemReader reader(std::move(bytes));
    try {
        // A damaged file asking for more than there is ends as "Out of memory".
        if (platform::RaisingOutOfMemory([&] { return ReadDashboardFile(*staged, reader); }) ==
            ReadOutcome::kUnknownHeader) {
            ShowCoreMessage(std::string(path) + "\r\nInvalid save format.", kStyleExclamation);
            return false;
        }
    } catch (const RuntimeError& error) {
        ShowReadError(path, error, reader.LineNumber());
        return false;
    }
    // The path is set after reading because InitVars cleared it in the staged copy.
    staged->strFilePath = path;
    staged->blnModified = platform::kFalse;
    // The document is replaced only here, after the whole read has succeeded.
    document = std::move(*staged);
    return true;
}

}  // namespace dashboard
