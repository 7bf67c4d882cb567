#pragma once
// Windows file filters on Qt's file dialog.
#include <QStringList>
#include <string_view>

#include "platform/runtime/types.h"

class QFileDialog;

namespace platform {

// Qt's name filters for a Windows filter string, one per filter: the
// description followed by its patterns in parentheses, where Qt reads them
// ("Dashboard files (*.dsh)"). A pattern list the description already ends
// with is replaced rather than repeated, and "*.*" becomes "*" (on Windows it
// matched every file, dotted or not).
QStringList QtNameFilters(std::string_view windowsFilter);

// Sets the dialog's filters and selects the one at `filterIndex` (from 1; the
// first when out of range). Patterns match regardless of case, as on Windows.
void ApplyFileFilter(QFileDialog& dialog, std::string_view windowsFilter, Long filterIndex);
// The position of the dialog's selected filter, from 1; `fallback` when the
// dialog has no filters.
Long SelectedFilterIndex(const QFileDialog& dialog, Long fallback);

}  // namespace platform
