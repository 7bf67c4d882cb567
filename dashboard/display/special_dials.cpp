/*
 * Draws extras on top of dials already drawn by the gauge library. Dials that open other documents
 * get an icon with the dial's descriptive text wrapped beneath it. Chart dials get two category
 * pictures beside them when the title asks for pictures, and on the RuvedIvevod display a
 * MicroChart image that also moves and resizes the model's dial. Pure helpers work out tables,
 * file names and rectangles, and SpecialDialsPass walks every objective's dials in order and calls
 * them, wrapping steps separately in Quietly. DrawOtherProgramLinksDials gathers the window's
 * scratch pictures picTemp1 and picTemp2 and the settings, which every dial reuses in turn.
 */
#include "dashboard/display/special_dials.h"

#include <QImage>
#include <algorithm>
#include <array>

#include "dashboard/core/dial_kind.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/text_measurer.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/drawing_model.h"
#include "dashboard/display/quiet_steps.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "gaugery/render/destination.h"
#include "platform/drawing/qt_picture.h"
#include "platform/paths/relative_paths.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace dashboard::display {
namespace {

using platform::RoundHalfEven;

struct IconEnding {
    std::string_view ending;
    Integer index;
};
// Indexes refer to the order of kIconDrawings in special_dial_icons.cpp. A document whose ending
// is not listed gets kOtherDocumentIcon.
constexpr std::array<IconEnding, 9> kIconEndings = {{
    {".mdb", 0},
    {".xls", 1},
    {".xlw", 1},
    {".csv", 1},
    {".ppt", 2},
    {".pps", 2},
    {".doc", 3},
    {".htm", 5},
    {"html", 5},
}};
constexpr Integer kOtherDocumentIcon = 4;

struct CategoryRow {
    std::string_view name;
    std::optional<CategoryPictures> pictures;
};
// CategoryPicturesFor compares these names with the lower-cased dial name. The "spirit tracking"
// row matches but yields nullopt, just as an unlisted name does.
constexpr std::array<CategoryRow, 6> kCategoryRows = {{
    {"food", CategoryPictures{"food_nutritious.wmf", "food_junk.wmf"}},
    {"sleep", CategoryPictures{"sleep_toomuch.wmf", "sleep_toolittle.wmf"}},
    {"finances", CategoryPictures{"finances_black.wmf", "finances_red.wmf"}},
    {"spirit tracking", std::nullopt},
    {"laughometer", CategoryPictures{"laughometer_laugh.wmf", "laughometer_down.wmf"}},
    {"friends", CategoryPictures{"friends_high.wmf", "friends_low.wmf"}},
}};

}  // namespace

// --- Tables ------------------------------------------------------------------------

Integer BuiltInIconIndexFor(std::string_view fileName) {
    // A dial that is not a link to another document gets -1, which BuiltInIcon turns into an empty
    // picture.
    if (DialKindOf(fileName) != DialKind::kOtherDocument) return -1;
    const std::string ending = LowerFileEnding(fileName);
    for (const IconEnding& row : kIconEndings) {
        if (row.ending == ending) return row.index;
    }
    return kOtherDocumentIcon;
}

std::optional<CategoryPictures> CategoryPicturesFor(std::string_view dialName) {
    const std::string name = platform::LCase(dialName);
    for (const CategoryRow& row : kCategoryRows) {
        if (row.name == name) return row.pictures;
    }
    return std::nullopt;
}

std::string CategoryPicturePath(std::string_view dashboardPath, std::string_view metafileName) {
    std::string name(metafileName);
    // The table names .wmf files, but the file loaded is a .png of the same stem from the
    // dashboard file's folder, so "food_junk.wmf" becomes "food_junk.png" there.
    if (LowerFileEnding(name) == ".wmf") name = name.substr(0, name.size() - 4) + ".png";
    return platform::FolderOfPath(dashboardPath) + name;
}

std::string MicroChartFileName(std::string_view chartFullPath, bool colour) {
    // The last four characters are dropped, which removes a dot and a three-letter extension, and
    // a path shorter than four gives an empty stem. For example, "sales.xls" in colour becomes
    // "sales_Thm_Col_Dbl.jpg".
    const std::string_view stem =
        chartFullPath.substr(0, chartFullPath.size() >= 4 ? chartFullPath.size() - 4 : 0);
    return std::string(stem) + "_Thm" + (colour ? "_Col" : "_BlW") + "_Dbl.jpg";
}

bool MicroChartInColour(bool blnpicIsPrinter, std::optional<bool> printerColour) {
    // The screen is always colour. A printer counts as colour only when its listed entry says so,
    // and an unknown answer (nullopt) means black and white.
    return !blnpicIsPrinter || printerColour.value_or(false);
}

bool HasMicroChartPicture(const DashboardDocument& document, Integer index, bool colour) {
    // A RuntimeError from building the path or loading the file counts as having no picture.
    try {
        return !platform::LoadPicture(MicroChartFileName(GetDialFullPath(document, index, ""), colour))
                    .IsEmpty();
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

// --- Geometry ------------------------------------------------------------------------

// The screen's twips per pixel over the surface's, taken from the
// resolutions (1440 / 96 over 1440 / ppi), which are whole numbers: a
// 600-ppi printer gives exactly 6.25, and its half-pixel margins round as
// halves.
SurfaceRatio RatioToScreen(bool blnpicIsPrinter, const platform::DrawingSurface& surface) {
    // Screen drawing needs no scaling and gets a default-constructed SurfaceRatio.
    if (!blnpicIsPrinter) return {};
    const Double screenPixelsPerInch = 1440 / gaugery::kScreenTwipsPerPixelX;
    return {surface.PixelsPerInchX() / screenPixelsPerInch,
            surface.PixelsPerInchY() / screenPixelsPerInch};
}

DialRect DialRectangle(Long xCentre, Long yCentre, Long width, Long height) {
    // Each corner is rounded half to even. A centre of 100 with width 25 gives 87.5 → 88 and 112.5
    // → 112, so the box is 24 wide.
    return {RoundHalfEven(xCentre - width / 2.0), RoundHalfEven(yCentre - height / 2.0),
            RoundHalfEven(xCentre + width / 2.0), RoundHalfEven(yCentre + height / 2.0)};
}

PictureSize OnSurface(PictureSize screenPixels, bool blnpicIsPrinter, SurfaceRatio ratio) {
    if (!blnpicIsPrinter) return screenPixels;
    return {screenPixels.width * ratio.x, screenPixels.height * ratio.y};
}

DialRect IconArea(DialRect dial, bool blnpicIsPrinter, SurfaceRatio ratio) {
    // On screen the box is inset 2 pixels at the left and top and 3 at the right and bottom. A
    // printer gets the 2 screen pixels scaled by the ratio plus one surface pixel at the right and
    // bottom. At ratio 6.25, left 100 becomes 112.5 → 112 and right 400 becomes 386.5 → 386.
    if (!blnpicIsPrinter) return {dial.left + 2, dial.top + 2, dial.right - 3, dial.bottom - 3};
    const Double dx = 2 * ratio.x;
    const Double dy = 2 * ratio.y;
    return {RoundHalfEven(dial.left + dx), RoundHalfEven(dial.top + dy),
            RoundHalfEven(dial.right - dx - 1), RoundHalfEven(dial.bottom - dy - 1)};
}

DialRect MicroChartArea(DialRect dial, bool blnpicIsPrinter, SurfaceRatio ratio) {
    // The MicroChart area reaches past the dial, by 2 on screen at the left and top and by 1 at
    // the right and bottom, with the same scaled rule on a printer.
    if (!blnpicIsPrinter) return {dial.left - 2, dial.top - 2, dial.right + 1, dial.bottom + 1};
    const Double dx = 2 * ratio.x;
    const Double dy = 2 * ratio.y;
    return {RoundHalfEven(dial.left - dx), RoundHalfEven(dial.top - dy),
            RoundHalfEven(dial.right + dx - 1), RoundHalfEven(dial.bottom + dy - 1)};
}

IconBlock LayOutIconBlock(DialRect area, PictureSize icon, Double widestLine, Double lineHeight,
                          const std::vector<Double>& lineWidths) {
    const Double blockWidth = std::max(widestLine, icon.width);
    const Double blockHeight = static_cast<Double>(lineWidths.size()) * lineHeight + icon.height;
    const Double x0 = area.left + ((area.right - area.left) - blockWidth) / 2;
    const Double y0 = area.top + ((area.bottom - area.top) - blockHeight) / 2;
    IconBlock block;
    block.iconX = x0 + blockWidth / 2 - icon.width / 2;
    block.iconY = y0;
    for (std::size_t k = 0; k < lineWidths.size(); ++k) {
        block.lineCorners.emplace_back(x0 + (blockWidth - lineWidths[k]) / 2,
                                       y0 + icon.height + static_cast<Double>(k) * lineHeight);
    }
    return block;
}

// The fit only ever shrinks. The scale is the smaller of the width and height ratios below 1, so
// the aspect ratio is kept, and the result is centred. For example, a 100×50 box and a 200×80
// picture give scale 0.5, a size of 100×40 and a top 5 below the box top.
PictureFit FitMicroChart(DialRect area, PictureSize size) {
    const Double boxWidth = area.right - area.left;
    const Double boxHeight = area.bottom - area.top;
    Double scale = 1;
    if (size.width > boxWidth) scale = boxWidth / size.width;
    if (size.height > boxHeight && boxHeight / size.height < scale) scale = boxHeight / size.height;
    const Double width = size.width * scale;
    const Double height = size.height * scale;
    return {area.left + boxWidth / 2 - width / 2, area.top + boxHeight / 2 - height / 2, width,
            height};
}

CategoryPlaces PlaceCategoryPictures(DialRect dial) {
    // Both pictures are squares half the dial's height, level with the dial's top. One starts at
    // the dial's right edge and the other ends at its left edge.
    const Double side = (dial.bottom - dial.top) / 2;
    return {{dial.right, dial.top, side, side}, {dial.left - side, dial.top, side, side}};
}

// --- Work pictures -------------------------------------------------------------------

IconSource SettingsIconSource() {
    IconSource source;
    // Any nonzero setting turns off the theme lookup, which leaves only the built-in icons.
    source.blnDoNotExtractIcon = ReadLongSetting(settings::kDoNotExtractIcon) != 0;
    source.desktopIcon = DesktopThemeIcon;
    return source;
}

void SetIconForFileinpicTemp1(platform::ImageSurface& picTemp1, std::string_view strFileName,
                              Long dialsBackgroundColour, const IconSource& source) {
    // The background is set before anything can return early, and set again after the resize
    // before the icon is painted.
    picTemp1.SetBackColor(dialsBackgroundColour);
    std::optional<platform::PictureHandle> icon;
    if (!source.blnDoNotExtractIcon && source.desktopIcon) {
        // An error from the theme lookup is treated as no icon, so the built-in icon is used
        // instead.
        try {
            icon = source.desktopIcon(strFileName);
        } catch (const platform::RuntimeError&) {
            icon.reset();
        }
    }
    if (!icon || icon->IsEmpty()) {
        const platform::PictureHandle builtIn = BuiltInIcon(BuiltInIconIndexFor(strFileName));
        // Only a file that is not a document gets an empty built-in icon, and then picTemp1 keeps
        // its earlier size and contents.
        if (builtIn.IsEmpty()) return;
        icon = builtIn;
    }
    // picTemp1 takes the icon's pixel size, which DrawDocumentIcon then reads as the icon's size.
    picTemp1.Resize(icon->PixelWidth(), icon->PixelHeight());
    picTemp1.SetBackColor(dialsBackgroundColour);
    picTemp1.PaintPicture(*icon, 0, 0);
}

namespace {

// The mean of one colour part over `count` pixels, rounded half to even,
// then cut to that part's bits.
Long MeanPart(Long sum, Long count, Long mask) {
    // The mask stops rounding in one part from spilling into the part below. Green parts 0x1000,
    // 0x1100, 0x1200 and 0x1300 sum to 0x4600, whose mean 0x1180 is masked to 0x1100. Red parts 10
    // and 11 give 10.5, which rounds to 10.
    return static_cast<Long>(RoundHalfEven(static_cast<Double>(sum) / count)) & mask;
}

}  // namespace

void ShrinkPictureManually_FrompicTemp1TOpicTemp2(platform::ImageSurface& picTemp1,
                                                  platform::ImageSurface& picTemp2) {
    const Long width = picTemp1.PixelWidth();
    const Long height = picTemp1.PixelHeight();
    // The output is half the size, but at least 1×1. A source one pixel wide gives outWidth 0, so
    // every block is skipped and the output stays as Resize left it.
    picTemp2.Resize(std::max<Long>(width / 2, 1), std::max<Long>(height / 2, 1));
    const platform::PixelAccess from(picTemp1);
    platform::PixelAccess to(picTemp2);
    const Long outWidth = width / 2;
    const Long outHeight = height / 2;
    // The loops step over 2×2 blocks. With an odd width the last column's blocks land at x / 2 ==
    // outWidth and are skipped, so a 5-wide source drops its fifth column.
    for (Long x = 0; x < width; x += 2) {
        for (Long y = 0; y < height; y += 2) {
            if (x / 2 >= outWidth || y / 2 >= outHeight) continue;  // would land outside
            // Each part is summed in place without shifting, so each part's mean stays at its own
            // bit position.
            Long red = 0, green = 0, blue = 0, count = 0;
            for (Long bx = x; bx <= std::min(x + 1, width - 1); ++bx) {
                for (Long by = y; by <= std::min(y + 1, height - 1); ++by) {
                    const Long colour = from.Get(bx, by);
                    red += colour & 0xFF;
                    green += colour & 0xFF00;
                    blue += colour & 0xFF0000;
                    ++count;
                }
            }
            to.Set(x / 2, y / 2,
                   MeanPart(red, count, 0xFF) + MeanPart(green, count, 0xFF00) +
                       MeanPart(blue, count, 0xFF0000));
        }
    }
}

// --- The pass ------------------------------------------------------------------------

namespace {

// The constructor works out the per-pass values once: the surface ratio, whether the title asks
// for pictures, and whether this is the RuvedIvevod display. Each object holds references to the
// sources and serves one DrawSpecialDials call.
class SpecialDialsPass {
  public:
    SpecialDialsPass(const SpecialDialsSources& sources, platform::DrawingSurface& pic,
                     bool blnpicIsPrinter)
        : src_(sources),
          doc_(sources.document),
          pic_(pic),
          printer_(blnpicIsPrinter),
          ratio_(RatioToScreen(blnpicIsPrinter, pic)),
          pictures_(TitleAsksForPictures(doc_.strTitle)),
          ruvedIvevod_(doc_.DashboardDisplay == display_kind::kRuvedIvevod) {}

    void Run() {
        const auto objectives = src_.model.BusinessObjectives();
        for (Long g = 1; g <= objectives->Count(); ++g) {
            const auto dials = objectives->Item(g)->Dials();
            for (Long d = 1; d <= dials->Count(); ++d) {
                gaugery::clsDial& dial = *dials->Item(d);
                // Each dial's Tag holds, as locale-formatted number text, the index of its record
                // in the document. A tag that does not parse ends the whole pass, so later dials
                // get no extras.
                const auto slot = platform::ParseLocaleNumber(dial.Tag());
                if (!slot) return;
                // Each dial is drawn inside its own Quietly call.
                Quietly([&] { DrawDial(dial, platform::CInt(*slot)); });
            }
        }
    }

  private:
    void DrawDial(gaugery::clsDial& dial, Integer index) {
        const DialRecord& record = doc_.Dial(index);
        const DialRect rect =
            DialRectangle(dial.X_Position(), dial.Y_Position(), dial.Width(), dial.Height());
        const DialKind kind = DialKindOf(record.strFileName);
        if (kind == DialKind::kOtherDocument) {
            DrawDocumentIcon(record, GetDialFullPath(doc_, index, ""), rect);
        }
        // A document dial returns here after its icon, since only chart dials go on to pictures
        // and MicroCharts.
        if (kind != DialKind::kChart) return;
        if (pictures_) DrawCategoryPictures(record, rect);
        // Only chart dials on the RuvedIvevod display get a MicroChart, and drawing it also
        // changes the dial's place and size in the model.
        if (ruvedIvevod_) Quietly([&] { DrawMicroChart(dial, index, rect); });
    }

    void DrawDocumentIcon(const DialRecord& record, const std::string& path, DialRect rect);
    void PrintIconText(const DialRecord& record, DialRect area, PictureSize icon);
    void DrawCategoryPictures(const DialRecord& record, DialRect rect);
    void DrawMicroChart(gaugery::clsDial& dial, Integer index, DialRect rect);
    void PaintMicroChartOnScreen(const platform::PictureHandle& chart, const PictureFit& fit);

    const SpecialDialsSources& src_;
    const DashboardDocument& doc_;
    platform::DrawingSurface& pic_;
    const bool printer_;
    const SurfaceRatio ratio_;
    const bool pictures_;
    const bool ruvedIvevod_;
};

void SpecialDialsPass::DrawDocumentIcon(const DialRecord& record, const std::string& path,
                                        DialRect rect) {
    Quietly([&] {
        // The icon is looked up from the dial's full path rather than its stored file name.
        SetIconForFileinpicTemp1(src_.picTemp1, path, doc_.print.DialsBackgroundColour, src_.icons);
    });
    // The icon's size on the target is picTemp1's pixel size, scaled by the ratio on a printer.
    const PictureSize icon = OnSurface({static_cast<Double>(src_.picTemp1.PixelWidth()),
                                        static_cast<Double>(src_.picTemp1.PixelHeight())},
                                       printer_, ratio_);
    Quietly([&] {
        // A font of the surface's own, so that no model font changes.
        const platform::FontHandle font;
        CopyFont(doc_.dialFont, font, 1);
        pic_.SetFont(font);
    });
    Quietly([&] { pic_.SetForeColor(doc_.lngDialTextColour); });
    PrintIconText(record, IconArea(rect, printer_, ratio_), icon);
}

// The icon and the dial's text below it, centred in the box together.
void SpecialDialsPass::PrintIconText(const DialRecord& record, DialRect area, PictureSize icon) {
    SurfaceTextMeasurer measurer(pic_);
    WrappedText wrapped;
    // With no descriptive text, no wrapping is done and wrapped keeps its default values.
    if (!record.strDescriptiveDialText.empty()) {
        Quietly([&] {
            wrapped =
                WrapTextToWidth(measurer, record.strDescriptiveDialText, area.right - area.left);
        });
    }
    std::vector<std::string> lines;
    std::vector<Double> widths;
    std::string rest = wrapped.strWrapped;
    // One line is made for each wrapped line, each taken from rest by platform::Inp and measured
    // with the font set on the surface just before.
    for (Integer k = 0; k < wrapped.intLines; ++k) {
        lines.push_back(platform::Inp(rest));
        widths.push_back(measurer.TextWidth(lines.back()));
    }
    // The line height is measured on "Xg" so that it covers both a capital's height and a
    // descender.
    const IconBlock block =
        LayOutIconBlock(area, icon, wrapped.sngMaxWidth, measurer.TextHeight("Xg"), widths);
    // The icon is painted from picTemp1, stretched to its size on the target.
    Quietly([&] {
        pic_.PaintPicture(src_.picTemp1.Image(), static_cast<Single>(block.iconX),
                          static_cast<Single>(block.iconY), static_cast<Single>(icon.width),
                          static_cast<Single>(icon.height));
    });
    for (std::size_t k = 0; k < lines.size(); ++k) {
        Quietly([&] {
            pic_.SetCurrentX(static_cast<Single>(block.lineCorners[k].first));
            pic_.SetCurrentY(static_cast<Single>(block.lineCorners[k].second));
            pic_.Print(lines[k]);
        });
    }
}

void SpecialDialsPass::DrawCategoryPictures(const DialRecord& record, DialRect rect) {
    const auto pictures = CategoryPicturesFor(record.strDialName);
    if (!pictures) return;
    const CategoryPlaces places = PlaceCategoryPictures(rect);
    const auto paint = [&](std::string_view metafile, const PictureFit& at) {
        Quietly([&] {
            const auto picture =
                platform::LoadPicture(CategoryPicturePath(doc_.strFilePath, metafile));
            pic_.PaintPicture(picture, static_cast<Single>(at.x), static_cast<Single>(at.y),
                              static_cast<Single>(at.width), static_cast<Single>(at.height));
        });
    };
    // Each picture is loaded and painted in its own Quietly call, so the left one is still tried
    // when the right one fails.
    paint(pictures->right, places.right);
    paint(pictures->left, places.left);
}

void SpecialDialsPass::DrawMicroChart(gaugery::clsDial& dial, Integer index, DialRect rect) {
    // The printer's colour is queried only when drawing to a printer and a query function is set.
    const std::optional<bool> printerColour =
        printer_ && src_.printerColour ? src_.printerColour(pic_) : std::nullopt;
    const std::string file = MicroChartFileName(GetDialFullPath(doc_, index, ""),
                                                MicroChartInColour(printer_, printerColour));
    const platform::PictureHandle chart = platform::LoadPicture(file);
    // The file holds the picture at twice the size it is shown at.
    const PictureSize size =
        OnSurface({chart.PixelWidth() / 2.0, chart.PixelHeight() / 2.0}, printer_, ratio_);
    const PictureFit fit = FitMicroChart(MicroChartArea(rect, printer_, ratio_), size);
    // On a printer the chart is painted scaled into the fit box, and the model's dial is left
    // unchanged.
    if (printer_) {
        pic_.PaintPicture(chart, static_cast<Single>(fit.x), static_cast<Single>(fit.y),
                          static_cast<Single>(fit.width), static_cast<Single>(fit.height));
        return;
    }
    Quietly([&] { PaintMicroChartOnScreen(chart, fit); });
    // The hit test and the image map find the dial by its MicroChart.
    dial.SetX_Position(platform::CLng(fit.x + fit.width / 2));
    dial.SetY_Position(platform::CLng(fit.y + fit.height / 2));
    dial.SetWidth(platform::CLng(fit.width));
    dial.SetHeight(platform::CLng(fit.height));
}

// The manual shrink halves the picture in picTemp1 and draws it at that size
// from the fitted corner; otherwise the picture is scaled smoothly into the
// fitted box.
void SpecialDialsPass::PaintMicroChartOnScreen(const platform::PictureHandle& chart,
                                               const PictureFit& fit) {
    // The fitted corner is converted with CLng once, and both screen paths use it.
    const Single x = static_cast<Single>(platform::CLng(fit.x));
    const Single y = static_cast<Single>(platform::CLng(fit.y));
    // The manual path copies the chart at full size into picTemp1 and halves it into picTemp2. It
    // paints that at the fitted corner without scaling, so the drawn size is half the file's
    // pixels, not fit.width × fit.height.
    if (src_.blnUseManualShrink) {
        src_.picTemp1.Resize(chart.PixelWidth(), chart.PixelHeight());
        src_.picTemp1.PaintPicture(chart, 0, 0);
        Quietly(
            [&] { ShrinkPictureManually_FrompicTemp1TOpicTemp2(src_.picTemp1, src_.picTemp2); });
        src_.picTemp1.Cls();
        pic_.PaintPicture(src_.picTemp2.Image(), x, y);
        return;
    }
    const Long width = platform::CLng(fit.width);
    const Long height = platform::CLng(fit.height);
    // A fit with no width or height draws nothing.
    if (width <= 0 || height <= 0) return;
    // Ignoring the aspect ratio here keeps the picture's shape, because FitMicroChart already kept
    // it.
    const QImage scaled = platform::PictureImage(chart).scaled(width, height, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
    pic_.PaintPicture(platform::MakePicture(scaled), x, y);
}

}  // namespace

// The surface keeps the scale the dials were drawn in: pixels on the picture
// box, and on a printed page pixels from the margin corner, where the
// library's PrintOut put the origin. Setting the scale mode again would move
// the origin back to the paper's corner and every extra off its dial by the
// margins.
void DrawSpecialDials(const SpecialDialsSources& sources, platform::DrawingSurface& pic,
                      bool blnpicIsPrinter) {
    SpecialDialsPass(sources, pic, blnpicIsPrinter).Run();
}

std::optional<bool> ListedPrinterColour(const platform::DrawingSurface& printer) {
    // Only a PrinterSurface has a device name, so any other surface gives an unknown colour, which
    // MicroChartInColour treats as black and white.
    const auto* surface = dynamic_cast<const platform::PrinterSurface*>(&printer);
    if (!surface) return std::nullopt;
    for (const platform::PrinterInfo& listed : platform::Printers()) {
        // The printer is found by its exact name, and an unlisted printer gives an unknown colour.
        if (listed.name == surface->DeviceName()) return listed.supportsColour;
    }
    return std::nullopt;
}

// The window's pass: its work pictures, the model as just drawn, and the
// settings as they stand.
void DrawOtherProgramLinksDials(frmDisplay& display, gaugery::clsDashboard& model,
                                platform::DrawingSurface& surface, bool blnForPrinter) {
    // The settings are read again at every call, so a change takes effect at the next drawing.
    SpecialDialsSources sources{display.Document(), model, display.picTemp1(), display.picTemp2()};
    sources.icons = SettingsIconSource();
    sources.blnUseManualShrink = ReadLongSetting(settings::kUseManualShrink) != 0;
    sources.printerColour = ListedPrinterColour;
    DrawSpecialDials(sources, surface, blnForPrinter);
}

}  // namespace dashboard::display
