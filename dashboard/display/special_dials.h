#pragma once
// The extras the display draws itself over dials the library paints as plain
// gauges: a linked document's icon with the dial's text below it, the two
// category pictures beside the dials of a "$pics$" dashboard, and the
// MicroChart over each chart dial of the RuvedIvevod view. The geometry is
// plain arithmetic in pixels of the surface drawn on (the picture box, or the
// printer while printing), tested as numbers; the pass that draws is
// `DrawSpecialDials`.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/types.h"

namespace gaugery {
class clsDashboard;
class clsDial;
}  // namespace gaugery

namespace dashboard::display {

class frmDisplay;

using platform::Double;

// --- Tables ------------------------------------------------------------------------

// The built-in icons, by the index the icon table gives.
inline constexpr Integer kBuiltInIconCount = 6;
inline constexpr Long kBuiltInIconPixels = 32;
// The built-in icon of a document by the last four characters of its name in
// any letter case; -1 for chart files and dashboards, which show no icon.
Integer BuiltInIconIndexFor(std::string_view fileName);
// The built-in icon 0-5 (drawn by the program, 32 x 32, transparent round
// its shape); the empty picture for any other index.
platform::PictureHandle BuiltInIcon(Integer index);

// The pictures of a category dial of a "$pics$" dashboard: the good end is
// drawn right of the dial, the bad end left of it. Metafile names, as the
// dashboards were set up with them.
struct CategoryPictures {
    std::string_view right;
    std::string_view left;
};
// By the dial name in any letter case; none for "spirit tracking" and names
// that are not categories.
std::optional<CategoryPictures> CategoryPicturesFor(std::string_view dialName);
// The file loaded for a category picture of the dashboard in `dashboardPath`:
// metafiles cannot be read here, so the ".png" of the same name in the
// dashboard's folder stands in.
std::string CategoryPicturePath(std::string_view dashboardPath, std::string_view metafileName);

// The MicroChart the charting program keeps beside a chart file: the path
// without its last four characters, "_Thm", "_Col" or "_BlW", "_Dbl", ".jpg".
std::string MicroChartFileName(std::string_view chartFullPath, bool colour);
// Colour pictures except on a printer that prints in black and white or whose
// colour mode is unknown (`printerColour` empty).
bool MicroChartInColour(bool blnpicIsPrinter, std::optional<bool> printerColour);
// Whether chart dial `index` has a MicroChart to show in that version: its
// file is there and loads. Without one the RuvedIvevod view draws the dial as
// the dials view does.
bool HasMicroChartPicture(const DashboardDocument& document, Integer index, bool colour);

// --- Geometry (pixels of the surface) ------------------------------------------------

struct DialRect {
    Double left = 0;
    Double top = 0;
    Double right = 0;
    Double bottom = 0;
    bool operator==(const DialRect&) const = default;
};

struct PictureSize {
    Double width = 0;
    Double height = 0;
    bool operator==(const PictureSize&) const = default;
};

// How the surface's pixels relate to the screen's: both 1 on the screen; on
// the printer the screen's twips per pixel over the printer's.
struct SurfaceRatio {
    Double x = 1;
    Double y = 1;
};
// 1 for the picture box; screen twips per pixel / the surface's otherwise.
SurfaceRatio RatioToScreen(bool blnpicIsPrinter, const platform::DrawingSurface& surface);

// The dial's box from its centre and size in the model, each edge rounded
// half to even.
DialRect DialRectangle(Long xCentre, Long yCentre, Long width, Long height);
// A picture of `screenPixels` in pixels of the surface.
PictureSize OnSurface(PictureSize screenPixels, bool blnpicIsPrinter, SurfaceRatio ratio);
// The box drawn in for an icon and its text: 2 screen pixels on every side
// (3 at the right and bottom on the screen; on the printer one printer pixel
// more than the 2 screen pixels, rounded).
DialRect IconArea(DialRect dial, bool blnpicIsPrinter, SurfaceRatio ratio);
// The box widened for a MicroChart: 2 screen pixels left and above, 1 right
// and below (on the printer the 2 screen pixels less one printer pixel, rounded).
DialRect MicroChartArea(DialRect dial, bool blnpicIsPrinter, SurfaceRatio ratio);

// The icon and the lines of text below it, centred in the box as one block.
struct IconBlock {
    Double iconX = 0;
    Double iconY = 0;
    // The top left of each line, in order.
    std::vector<std::pair<Double, Double>> lineCorners;
};
IconBlock LayOutIconBlock(DialRect area, PictureSize icon, Double widestLine, Double lineHeight,
                          const std::vector<Double>& lineWidths);

// A picture reduced to fit the box, keeping its proportions, never enlarged,
// and centred in it.
struct PictureFit {
    Double x = 0;
    Double y = 0;
    Double width = 0;
    Double height = 0;
    bool operator==(const PictureFit&) const = default;
};
PictureFit FitMicroChart(DialRect area, PictureSize size);

// Where the category pictures stand: squares half the dial's height, just
// outside the box, level with its top.
struct CategoryPlaces {
    PictureFit right;
    PictureFit left;
};
CategoryPlaces PlaceCategoryPictures(DialRect dial);

// --- Work pictures -------------------------------------------------------------------

// How a document's icon is found. `DoNotExtractIcon` skips the desktop; the
// desktop's answer is the icon of the file's type at 32 pixels, or nothing.
struct IconSource {
    bool blnDoNotExtractIcon = false;
    std::function<std::optional<platform::PictureHandle>(std::string_view fileName)> desktopIcon;
};
// The desktop theme's icon for the file's type; nothing in a run without a
// display (no theme there) or when the theme has none.
std::optional<platform::PictureHandle> DesktopThemeIcon(std::string_view fileName);
// The icon source as the settings stand.
IconSource SettingsIconSource();

// Leaves the document's icon in picTemp1, sized to it, on the dials'
// background colour: the desktop's icon, else the built-in one of the table.
// A chart file or dashboard leaves picTemp1 cleared.
void SetIconForFileinpicTemp1(platform::ImageSurface& picTemp1, std::string_view strFileName,
                              Long dialsBackgroundColour, const IconSource& source);
// Halves picTemp1 into picTemp2 pixel by pixel: each 2 x 2 block (less the
// column or row outside an odd-sized picture) becomes the mean of its pixels,
// red rounded half to even, green and blue cut to their whole parts.
void ShrinkPictureManually_FrompicTemp1TOpicTemp2(platform::ImageSurface& picTemp1,
                                                  platform::ImageSurface& picTemp2);

// --- The pass ------------------------------------------------------------------------

struct SpecialDialsSources {
    SpecialDialsSources(const DashboardDocument& document_, gaugery::clsDashboard& model_,
                        platform::ImageSurface& picTemp1_, platform::ImageSurface& picTemp2_)
        : document(document_), model(model_), picTemp1(picTemp1_), picTemp2(picTemp2_) {}

    const DashboardDocument& document;
    gaugery::clsDashboard& model;
    platform::ImageSurface& picTemp1;
    platform::ImageSurface& picTemp2;
    IconSource icons;
    bool blnUseManualShrink = false;
    // Whether the printer drawn on prints in colour; empty: unknown.
    std::function<std::optional<bool>(const platform::DrawingSurface&)> printerColour;
};

// Draws every dial's extras over the dashboard just drawn on `pic`, in the
// scale that drawing left on it (the one the model's positions are in). A dial
// whose Tag is not a number ends the pass. A step that fails is skipped. On
// the screen the MicroChart dials take the picture's position and size in the
// model, so the hit test and the image map find them there; the printer
// leaves the model as it was.
void DrawSpecialDials(const SpecialDialsSources& sources, platform::DrawingSurface& pic,
                      bool blnpicIsPrinter);

// Whether the printer named so prints in colour; empty when it is not listed.
std::optional<bool> ListedPrinterColour(const platform::DrawingSurface& printer);

// The display's pass of these extras over the dials that `model` has just
// drawn on `surface`: the picture box or, `blnForPrinter`, the printer.
void DrawOtherProgramLinksDials(frmDisplay& display, gaugery::clsDashboard& model,
                                platform::DrawingSurface& surface, bool blnForPrinter);

}  // namespace dashboard::display
