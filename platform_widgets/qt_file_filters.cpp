/*
 * Turns a Windows-style filter string into Qt name filters and moves the selected filter between
 * the 1-based index the callers use and QFileDialog. ParseFileFilter splits the string into
 * descriptions and pattern lists. WithoutPatternList drops a pattern list already written into a
 * description, and QtPatterns rebuilds the list in Qt's space-separated form. QtNameFilters joins
 * the two into one name filter each. ApplyFileFilter installs those filters and selects one, and
 * SelectedFilterIndex reads the choice back in the same 1-based form.
 */
#include "platform_widgets/qt_file_filters.h"

#include <QDir>
#include <QFileDialog>

#include "platform/dialogs/common_dialogs.h"
#include "platform/runtime/qt_text.h"

namespace platform {
namespace {

// Joins the patterns with single spaces and writes "*.*" as "*". For example, {"*.dsh", "*.*"}
// gives "*.dsh *", and an empty vector gives "".
QString QtPatterns(const std::vector<std::string>& patterns) {
    QStringList qtPatterns;
    for (const std::string& pattern : patterns) {
        qtPatterns << (pattern == "*.*" ? QStringLiteral("*") : ToQString(pattern));
    }
    return qtPatterns.join(u' ');
}

// The description without a pattern list in parentheses at its end
// ("Dashboard files (*.dsh)" -> "Dashboard files"); other parentheses stay.
QString WithoutPatternList(QString description) {
    description = description.trimmed();
    // Only a description ending in ')' can carry a pattern list. lastIndexOf takes the last '(',
    // so in "Files (old) (*.a)" only "(*.a)" is considered.
    if (!description.endsWith(u')')) return description;
    const qsizetype open = description.lastIndexOf(u'(');
    if (open < 0) return description;
    // This takes the text between the brackets without the closing one. For "A (*.x)": size 7,
    // open 2, so mid(3, 3) is "*.x".
    const QString inside = description.mid(open + 1, description.size() - open - 2);
    // A wildcard is what marks a pattern list, so "Report (final)" keeps its parentheses.
    if (!inside.contains(u'*') && !inside.contains(u'?')) return description;
    return description.left(open).trimmed();
}

}  // namespace

QStringList QtNameFilters(std::string_view windowsFilter) {
    QStringList nameFilters;
    for (const FileFilter& filter : ParseFileFilter(windowsFilter)) {
        const QString description = WithoutPatternList(ToQString(filter.description));
        const QString patterns = u'(' + QtPatterns(filter.patterns) + u')';
        // A description that is empty after stripping, such as one that was only "(*.txt)", leaves
        // just the parenthesised patterns.
        nameFilters << (description.isEmpty() ? patterns : description + u' ' + patterns);
    }
    return nameFilters;
}

void ApplyFileFilter(QFileDialog& dialog, std::string_view windowsFilter, Long filterIndex) {
    // Clears only the case-sensitivity bit and keeps the dialog's other QDir filter flags. This
    // happens before the empty check, so it applies even when no name filters are set.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList nameFilters = QtNameFilters(windowsFilter);
    // With no parsed filters, the dialog keeps the name filters it already had.
    if (nameFilters.isEmpty()) return;
    dialog.setNameFilters(nameFilters);
    // The index counts from 1. With two filters, an index of 3 or of 0 selects the first filter.
    const bool inRange = filterIndex >= 1 && filterIndex <= nameFilters.size();
    dialog.selectNameFilter(dialog.nameFilters().at(inRange ? filterIndex - 1 : 0));
}

Long SelectedFilterIndex(const QFileDialog& dialog, Long fallback) {
    // indexOf gives -1 when the selected filter string is not in the list, which leads to
    // `fallback`. Otherwise position 0 maps to 1.
    const qsizetype position = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    return position < 0 ? fallback : static_cast<Long>(position + 1);
}

}  // namespace platform
