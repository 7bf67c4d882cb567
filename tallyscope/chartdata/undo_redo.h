#pragma once
// The working chart's undo and redo files. The undo mechanism is dormant:
// the first reset of the working chart makes the pair of temporary files, each
// holding only a 14-byte header, and they stay open until the chart reader
// object ends. Nothing records or reads a step, so a later reset keeps a pair
// that still holds only its header: replacing it would give the same bytes
// under new names, at the price of four file creations and deletions per
// chart read. The files are written plainly, not through the atomic writer:
// nothing reads them.
#include <fstream>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace tallyscope {

struct UndoRedoState {
    std::string UndoFileName;  // full path; empty until the first reset
    std::string RedoFileName;
    std::ofstream undoFile;  // open while the name is set
    std::ofstream redoFile;
    // Both files are open and hold the header and nothing more.
    bool holdOnlyHeader = false;
};

// The calling thread's state.
UndoRedoState& UndoRedo();

// The header both files hold: Integer 0, Long 15, Long -1, Integer -1,
// Integer 0, little-endian.
inline constexpr std::size_t kUndoHeaderSize = 14;

// Makes a new, empty, uniquely named file in the temporary folder, "kvu..."
// for the undo file (intWhich 0), "kvr..." otherwise, and keeps its path. A
// name that cannot be made is left empty.
void MakeUndoRedoTempFileNames(platform::Integer intWhich);

// Replaces the undo file (intWhich 0, and then the redo file too) or the redo
// file (intWhich 1): the old one is closed and deleted, a new one made, opened
// and given the header. Every failure is ignored.
void InitialiseUndoRedoFiles(platform::Integer intWhich);

// The pair a reset of the working chart needs: kept while both files hold only
// their header, made afresh (InitialiseUndoRedoFiles(0)) otherwise.
void EnsureFreshUndoRedoFiles();

// Would record an undo step; the library keeps none, so it does nothing.
void SaveUndoState(std::string_view strDescription, platform::Integer, platform::Integer);

// The end of a chart reader object: closes both files and deletes those whose
// names are set, ignoring every failure.
void CloseUndoRedoFiles();

}  // namespace tallyscope
