// The chart fonts: two fixed Arial fonts, and two that follow the
// dashboard's own title and dial name fonts so the chart looks like the
// dashboard. Sizes are times the chart's font scale factor.
#include <functional>

#include "dashboard/charts/chart_object.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dial.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

namespace dashboard::charts {

namespace {

constexpr Double kDefaultFontSize = 8.25;
constexpr Single kAxisLabelFontSize = 12;

// An attribute that cannot be read or set is left as it was, and the next
// one is set.
void Attempt(const std::function<void()>& setAttribute) {
    try {
        setAttribute();
    } catch (const platform::RuntimeError&) {
    }
}

using FontSource = std::function<platform::FontHandle()>;

// Name, size times the scale, bold (always when printing bold), italic,
// underline and strikethrough of a model font, each fetched afresh.
void CopyModelFont(platform::FontHandle& font, const FontSource& source, bool printBold,
                   Single scale) {
    bool bold = printBold;
    if (!bold) Attempt([&] { bold = source().Bold(); });
    Attempt([&] { font.SetName(source().Name()); });
    Attempt([&] { font.SetSize(platform::StoreSingle(source().Size() * scale)); });
    Attempt([&] { font.SetBold(bold); });
    Attempt([&] { font.SetItalic(source().Italic()); });
    Attempt([&] { font.SetUnderline(source().Underline()); });
    Attempt([&] { font.SetStrikethrough(source().Strikethrough()); });
}

}  // namespace

void clsChartObject::setdefaultfont(platform::DrawingSurface& SRC) {
    platform::FontHandle& font = SRC.Font();
    Attempt([&] { font.SetName("arial"); });
    Attempt([&] { font.SetSize(static_cast<Single>(kDefaultFontSize * fontScale_)); });
    Attempt([&] { font.SetBold(PrintBold); });
    Attempt([&] { font.SetItalic(false); });
    Attempt([&] { font.SetUnderline(false); });
    Attempt([&] { font.SetStrikethrough(false); });
    SRC.SetForeColor(0);
}

void clsChartObject::setlaxisfont(platform::DrawingSurface& SRC) {
    setdefaultfont(SRC);
    SRC.Font().SetSize(platform::StoreSingle(kAxisLabelFontSize * fontScale_));
}

void clsChartObject::settitlefont(platform::DrawingSurface& SRC) {
    CopyModelFont(
        SRC.Font(), [this] { return model->TitleFont(); }, PrintBold, fontScale_);
    Attempt([&] { SRC.SetForeColor(model->TitleColour()); });
}

void clsChartObject::sethaxlfont(platform::DrawingSurface& SRC) {
    // The first dial of the first group; without one the font stays as it is.
    CopyModelFont(
        SRC.Font(),
        [this] {
            return model->BusinessObjectives()->Item(1)->Dials()->Item(1)->ShortDescriptionFont();
        },
        PrintBold, fontScale_);
}

}  // namespace dashboard::charts
