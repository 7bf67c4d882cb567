/*
 * Keeps, for each thread, a pair of temporary undo and redo files, each written with a fixed
 * header and left open, and a flag that says whether both still hold only that header.
 * InitialiseUndoRedoFiles(0) closes and deletes the old undo file, makes a new name, writes the
 * header, then calls itself with 1 to do the same for the redo file. EnsureFreshUndoRedoFiles
 * rebuilds the pair only when the flag is false. CloseUndoRedoFiles removes both files and clears
 * the flag.
 */
#include "tallyscope/chartdata/undo_redo.h"

#include <array>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/runtime/text.h"
#include "platform/stores/user_folders.h"

namespace tallyscope {

namespace {

using platform::Integer;

constexpr std::array<unsigned char, kUndoHeaderSize> kHeader = {
    0x00, 0x00,              // Integer 0
    0x0F, 0x00, 0x00, 0x00,  // Long 15, the position after the header
    0xFF, 0xFF, 0xFF, 0xFF,  // Long -1
    0xFF, 0xFF,              // Integer -1
    0x00, 0x00,              // Integer 0
};

// Runs a step of the file upkeep; a failure is ignored and the next step runs.
template <typename Step>
void IgnoringFailure(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

void CloseAndDelete(std::ofstream& file, const std::string& name) {
    IgnoringFailure([&] { file.close(); });
    // Without a name there is no file to remove.
    if (name.empty()) return;
    IgnoringFailure([&] {
        std::error_code ignored;
        // The error_code overload reports a failure in the code instead of throwing.
        std::filesystem::remove(platform::ToFsPath(name), ignored);
    });
}

bool HoldsTheHeader(const std::ofstream& file, const std::string& name) {
    return !name.empty() && file.is_open() && file.good();
}

bool BothHoldTheHeader(const UndoRedoState& state) {
    return HoldsTheHeader(state.undoFile, state.UndoFileName) &&
           HoldsTheHeader(state.redoFile, state.RedoFileName);
}

}  // namespace

UndoRedoState& UndoRedo() {
    // Each thread keeps its own files, names and flag.
    thread_local UndoRedoState state;
    return state;
}

void MakeUndoRedoTempFileNames(Integer intWhich) {
    std::string& name = intWhich == 0 ? UndoRedo().UndoFileName : UndoRedo().RedoFileName;
    // The name is cleared first, so a failed creation leaves it empty, which later steps test.
    name.clear();
    IgnoringFailure(
        [&] { name = platform::MakeUniqueTemporaryFile(intWhich == 0 ? "kvu" : "kvr"); });
}

void InitialiseUndoRedoFiles(Integer intWhich) {
    UndoRedoState& state = UndoRedo();
    if (intWhich <= 0) CloseAndDelete(state.undoFile, state.UndoFileName);
    if (intWhich == 1) CloseAndDelete(state.redoFile, state.RedoFileName);
    MakeUndoRedoTempFileNames(intWhich);
    std::ofstream& file = intWhich == 0 ? state.undoFile : state.redoFile;
    const std::string& name = intWhich == 0 ? state.UndoFileName : state.RedoFileName;
    IgnoringFailure([&] {
        // With no name nothing is opened, and BothHoldTheHeader then reports false.
        if (name.empty()) return;
        file.open(platform::ToFsPath(name), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(kHeader.data()), kHeader.size());
        file.flush();
    });
    // The inner call with 1 sets the flag too; the outer call then sets it again once both files
    // are in place.
    if (intWhich == 0) InitialiseUndoRedoFiles(1);
    state.holdOnlyHeader = BothHoldTheHeader(state);
}

void EnsureFreshUndoRedoFiles() {
    if (!UndoRedo().holdOnlyHeader) InitialiseUndoRedoFiles(0);
}

// Recording a step would have to clear holdOnlyHeader.
void SaveUndoState(std::string_view, Integer, Integer) {}

void CloseUndoRedoFiles() {
    UndoRedoState& state = UndoRedo();
    CloseAndDelete(state.undoFile, state.UndoFileName);
    CloseAndDelete(state.redoFile, state.RedoFileName);
    // Cleared so that the next EnsureFreshUndoRedoFiles makes a new pair.
    state.holdOnlyHeader = false;
}

}  // namespace tallyscope
