/*
 * Runs the common dialogs on screen, each parented to BoxOwner and run modally, returning nothing
 * when cancelled. File dialogs share their set-up and filter handling, and their chosen paths are
 * turned into Windows-1252 names. Colours cross between the program's Long form and QColor. The
 * font dialog compares what the person chose with what it first showed, so a font it cannot show
 * exactly comes back unchanged unless altered, and the size is then kept within the request's
 * limits.
 */
#include "platform_widgets/qt_common_dialogs.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <algorithm>

#include "platform/drawing/colour.h"
#include "platform/runtime/qt_text.h"
#include "platform_widgets/box_owner.h"
#include "platform_widgets/font_colour_dialog.h"
#include "platform_widgets/printer_choice_dialog.h"
#include "platform_widgets/qt_file_filters.h"

namespace platform {
namespace {

QColor ToQColour(Long colour) {
    // A colour that cannot be translated falls back to 0.
    const Long plain = TranslateOleColour(colour).value_or(0);
    return QColor(RedOf(plain), GreenOf(plain), BlueOf(plain));
}

Long FromQColour(const QColor& colour) {
    return ColourFromRgb(colour.red(), colour.green(), colour.blue());
}

// A file dialog prepared with what open and save requests share.
template <typename Request>
void PrepareFileDialog(QFileDialog& dialog, const Request& request) {
    if (!request.title.empty()) dialog.setWindowTitle(ToQString(request.title));
    if (!request.initialFolder.empty()) dialog.setDirectory(ToQString(request.initialFolder));
    ApplyFileFilter(dialog, request.filter, request.filterIndex);
    if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));
}

template <typename Request>
Long ChosenFilterIndex(const QFileDialog& dialog, const Request& request) {
    // Without a filter there is nothing to select, so the request's index is handed back
    // unchanged.
    return request.filter.empty() ? request.filterIndex
                                  : SelectedFilterIndex(dialog, request.filterIndex);
}

// The chosen names as the file system spells them.
std::vector<std::filesystem::path> ChosenPaths(const QFileDialog& dialog) {
    std::vector<std::filesystem::path> paths;
    for (const QString& file : dialog.selectedFiles()) {
        // encodeName gives the bytes the file system uses, so names are judged as stored and not
        // as Qt shows them.
        paths.emplace_back(QFile::encodeName(file).toStdString());
    }
    return paths;
}

QFont ToQFont(const FontChoice& font) {
    QFont qfont(ToQString(font.name));
    // A size of 0 or less leaves the font's default size.
    if (font.size > 0) qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    return qfont;
}

// What the dialog shows. It can only show installed families and their
// styles, so a font it was given may look different in it.
FontChoice FromDialog(const FontColourDialog& dialog) {
    const QFont font = dialog.CurrentFont();
    return {FromQString(font.family()),
            static_cast<Single>(font.pointSizeF()),
            font.bold(),
            font.italic(),
            font.underline(),
            font.strikeOut(),
            FromQColour(dialog.Colour())};
}

// The given font with what the person changed in the dialog: a font name
// stays as given ("Arial", shown as an installed look-alike) unless another
// family is chosen, and so do the style and the colour.
FontChoice KeepUnchanged(const FontChoice& given, const FontChoice& shown,
                         const FontChoice& chosen) {
    // Changes are found by comparing with what the dialog showed, not with what was given: given
    // "Arial" may show as an installed look-alike; if only bold is then ticked, the shown and
    // chosen names match, so "Arial" stays and bold is taken.
    FontChoice font = given;
    auto takeChanged = [&](auto member) {
        if (chosen.*member != shown.*member) font.*member = chosen.*member;
    };
    takeChanged(&FontChoice::name);
    takeChanged(&FontChoice::size);
    takeChanged(&FontChoice::bold);
    takeChanged(&FontChoice::italic);
    takeChanged(&FontChoice::underline);
    takeChanged(&FontChoice::strikethrough);
    takeChanged(&FontChoice::colour);
    return font;
}

Single LimitedSize(Single size, const FontRequest& request) {
    // A limit of 0 or less means none: with a minimum of 8 and a maximum of 72, a size of 6
    // becomes 8 and 100 becomes 72.
    if (request.minimumSize > 0) size = std::max(size, request.minimumSize);
    if (request.maximumSize > 0) size = std::min(size, request.maximumSize);
    return size;
}

}  // namespace

std::optional<OpenFileChoice> QtCommonDialogService::OpenFile(const OpenFileRequest& request) {
    QFileDialog dialog(BoxOwner());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Multiple selection wins over fileMustExist, and its files must always exist.
    dialog.setFileMode(request.multiSelect     ? QFileDialog::ExistingFiles
                       : request.fileMustExist ? QFileDialog::ExistingFile
                                               : QFileDialog::AnyFile);
    PrepareFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::optional<std::vector<std::string>> names = AcceptChosenNames(ChosenPaths(dialog));
    // A list with a name that cannot be held is refused whole, as is an empty list, and the dialog
    // counts as cancelled.
    if (!names || names->empty()) return std::nullopt;
    return OpenFileChoice{std::move(*names), ChosenFilterIndex(dialog, request)};
}

std::optional<SaveFileChoice> QtCommonDialogService::SaveFile(const SaveFileRequest& request) {
    QFileDialog dialog(BoxOwner());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    std::string_view extension = request.defaultExtension;
    // ".txt" and "txt" both give the suffix "txt".
    if (extension.starts_with('.')) extension.remove_prefix(1);
    dialog.setDefaultSuffix(ToQString(extension));
    PrepareFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const std::vector<std::filesystem::path> paths = ChosenPaths(dialog);
    if (paths.empty()) return std::nullopt;
    // Only the first chosen path counts.
    std::optional<std::string> name = AcceptChosenName(paths.front());
    if (!name) return std::nullopt;
    return SaveFileChoice{std::move(*name), ChosenFilterIndex(dialog, request)};
}

std::optional<Long> QtCommonDialogService::ChooseColour(const ColourRequest& request) {
    QColorDialog dialog(ToQColour(request.initialColour), BoxOwner());
    if (!request.title.empty()) dialog.setWindowTitle(ToQString(request.title));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQColour(dialog.selectedColor());
}

std::optional<FontChoice> QtCommonDialogService::ChooseFont(const FontRequest& request) {
    FontColourDialog dialog(BoxOwner());
    dialog.setWindowTitle(request.title.empty() ? QFontDialog::tr("Select Font")
                                                : ToQString(request.title));
    dialog.SetCurrentFont(ToQFont(request.initial));
    dialog.SetColour(ToQColour(request.initial.colour));
    // Read back after the font and colour are set and before the person acts, so it holds what the
    // dialog made of the request.
    const FontChoice shown = FromDialog(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    FontChoice font = KeepUnchanged(request.initial, shown, FromDialog(dialog));
    // The limits also apply to a size left unchanged, so a given size outside them is moved within
    // them.
    font.size = LimitedSize(font.size, request);
    return font;
}

std::optional<PrinterChoice> QtCommonDialogService::ChoosePrinter(const PrinterRequest& request) {
    // The dialog itself builds the choice from the request; here only its result is read.
    PrinterChoiceDialog dialog(request, BoxOwner());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

}  // namespace platform
