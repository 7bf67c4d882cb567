/*
 * Copies a dashboard document into the dial library's drawing model, using one ModelBuilder per
 * call. Dashboard-wide properties come first, then one model group for each group slot that passes
 * IsGroupInDrawingModel, each filled with one dial per dial of that slot. Every setting runs
 * through Step, which catches runtime errors and asks OK or Cancel; after Cancel it skips every
 * later step, so Build's result tells whether the model is complete. The free helpers cover
 * copying fonts, the category-title test, indicator colours and codes, the central text, and
 * mapping model groups back to group slots for the hit test.
 */
#include "dashboard/display/drawing_model.h"

#include <array>
#include <functional>
#include <string_view>

#include "dashboard/core/dial_status.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/dial_kind.h"
#include "dashboard/display/special_dials.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/picture.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace dashboard::display {
namespace {

using platform::Double;

// Dials of a "$pics$" dashboard whose names pick a picture and fixed limit
// texts.
struct PictureDialCategory {
    std::string_view name;
    std::string_view lowerText;
    std::string_view upperText;
};
// Matched against the lowercased dial name, so a dial called "Sleep" gets "Too Little" and "Too
// Much" as its limit texts, and "spirit tracking" gets empty texts for both.
constexpr std::array<PictureDialCategory, 6> kPictureDialCategories = {{
    {"food", "Junk", "Nutritious"},
    {"sleep", "Too Little", "Too Much"},
    {"finances", "Red", "Black"},
    {"spirit tracking", "", ""},
    {"laughometer", "None", "Laughing"},
    {"friends", "Low Contact", "High Contact"},
}};

// A number of a target entry, written in the user's locale; error 13 when
// the field is not a number.
Double NumberField(std::string_view text) {
    // Blanks around the field are trimmed before the locale parse, so padding alone never causes
    // the type-mismatch error.
    const auto value = platform::ParseLocaleNumber(platform::Trim(text));
    if (!value) platform::RaiseError(platform::error_number::kTypeMismatch);
    return *value;
}

// Each "_" becomes a CR-LF pair, so "Net_Sales" is shown on two lines.
std::string UnderscoresToLineBreaks(std::string_view text) {
    return platform::Replace(text, "_", "\r\n");
}

// One build. Every step runs on its own: a failure is reported and, unless
// the person cancels, the build goes on with the next step.
class ModelBuilder {
  public:
    ModelBuilder(const DashboardDocument& document, gaugery::clsDashboard& model,
                 const ModelBuildOptions& options)
        : doc_(document), model_(model), options_(options) {}

    // Order matters here. The empty-groups flag must be read before AddGroup tests slots with it,
    // and the objectives collection is cleared so that each group AddGroup appends lands at
    // Count(). The group loop stops at the first slot after a Cancel.
    bool Build() {
        // Any nonzero setting means empty group slots still get a model group.
        Step([&] { showEmptyGroups_ = ReadIntegerSetting(settings::kShowEmptyGroups) != 0; });
        Step([&] { model_.BusinessObjectives()->Clear(); });
        SetDashboardProperties();
        for (Integer g = 0; g <= doc_.intHighestGroup && !cancelled_; ++g) AddGroup(g);
        return !cancelled_;
    }

  private:
    // Runs a step unless the build was cancelled; false when it failed.
    bool Step(const std::function<void()>& step) {
        // Once cancelled, every later step is skipped and reports failure. SetPicture and AddGroup
        // rely on this to stop their own follow-up work.
        if (cancelled_) return false;
        try {
            step();
            return true;
        } catch (const platform::RuntimeError& error) {
            // Only platform::RuntimeError is caught. The box shows the error number after the
            // prefix, then the description on the next line, with OK and Cancel buttons.
            const Long answer =
                ShowMsgBox("Error making dashboard: " + platform::CStr(error.Number()) + "\r\n" +
                               error.Description(),
                           platform::message_box::kOkCancel + platform::message_box::kExclamation);
            // OK keeps the build going; only Cancel ends it.
            if (answer == platform::message_answer::kCancel) cancelled_ = true;
            return false;
        }
    }

    // `set` picks which model picture is assigned, so the background and the logo share one
    // loading path. An empty path sets an empty picture instead of trying to load one.
    void SetPicture(const std::string& path, void (gaugery::clsDashboard::*set)(platform::PictureHandle)) {
        const bool loaded = Step([&] {
            (model_.*set)(path.empty() ? platform::PictureHandle() : platform::LoadPicture(path));
        });
        // After a failed load that was not cancelled, the model gets an empty picture so that no
        // earlier picture remains, and a second box names the file.
        if (loaded || cancelled_) return;
        (model_.*set)(platform::PictureHandle());
        ShowMsgBox("Unable to find file " + path, platform::message_box::kExclamation);
    }

    // Each property sits in its own step, so one failing setting does not keep the rest from being
    // applied.
    void SetDashboardProperties() {
        Step([&] { model_.blnDoNotUseCentralAutoFitForDialNames = doc_.blnDialNamesAutoFit == 0; });
        Step([&] { model_.blnAutoFitText_IgnorevbCrLf = doc_.blnIgnoreLineBreaks != 0; });
        Step([&] {
            // The shift colours are kept in colours_ because SetIndicators later derives every
            // dial's indicator colours from them.
            colours_.good = ReadLongSetting(settings::kGoodColour);
            colours_.bad = ReadLongSetting(settings::kBadColour);
            colours_.upForBothBad = ReadLongSetting(settings::kUpForBothBad);
            model_.SetPositiveShiftColour(colours_.good);
            model_.SetNegativeShiftColour(colours_.bad);
            model_.SetNoShiftColour(ReadLongSetting(settings::kNoSignificanceColour));
        });
        Step([&] {
            // Must follow the step above: when IsUpForBothGood holds, the positive shift colour
            // set there is replaced with the up-for-both-bad colour.
            if (IsUpForBothGood(doc_)) model_.SetPositiveShiftColour(colours_.upForBothBad);
        });
        Step([&] {
            // The five minimum sizes are read by index in this order: central text, central arrow,
            // dial description, dial value, key.
            const auto& sizes =
                options_.blnForPrinter ? doc_.minFontSizes.print : doc_.minFontSizes.screen;
            model_.SetMinCentralTextFontSize(sizes[0]);
            model_.SetMinCentralArrowFontSize(sizes[1]);
            model_.SetMinDialDescriptionFontSize(sizes[2]);
            model_.SetMinDialValueFontSize(sizes[3]);
            model_.SetMinKeyFontSize(sizes[4]);
        });
        SetPicture(doc_.print.BackgroundPicture, &gaugery::clsDashboard::SetBackPicture);
        SetPicture(doc_.logo.LogoPicture, &gaugery::clsDashboard::SetLogoPicture);
        Step([&] {
            model_.SetLogoBottomLeft(doc_.logo.blnLogoBottomLeft != 0);
            model_.SetLogoBottomRight(doc_.logo.blnLogoBottomRight != 0);
            model_.SetLogoTopLeft(doc_.logo.blnLogoTopLeft != 0);
            model_.SetLogoTopRight(doc_.logo.blnLogoTopRight != 0);
            model_.SetLogoScaleFactor(doc_.logo.sngLogoScaleFactor);
            model_.SetBackColour(doc_.print.BackgroundColour);
            model_.SetShowBox(true);
            model_.SetTileMode(doc_.blnTiledView != 0);
            model_.SetHideValues(doc_.HideValues != 0);
        });
        Step([&] {
            const bool pictures = TitleAsksForPictures(doc_.strTitle);
            // A "$pics$" title loses its last six characters, so "Health$PICS$" is shown as
            // "Health".
            model_.SetTitle(pictures ? doc_.strTitle.substr(0, doc_.strTitle.size() - 6)
                                     : doc_.strTitle);
        });
        // Factor() scales every font size taken from the document; for example, size 12 with a
        // factor of 0.5 becomes 6.
        Step([&] { CopyFont(doc_.titleFont, model_.TitleFont(), Factor()); });
        Step([&] { model_.SetTitleColour(doc_.lngTitleColour); });
        Step([&] { model_.SetCentralText(CentralTextToShow(doc_, options_.now)); });
        Step([&] { CopyFont(doc_.centralTextFont, model_.CentralTextFont(), Factor()); });
        Step([&] { model_.SetCentralTextColour(doc_.lngCentralTextColour); });
        Step([&] {
            CopyFont(doc_.objectiveGroupFont, model_.BusinessObjectivesFont(), Factor());
        });
        Step([&] { CopyFont(doc_.dialFont, model_.DialFont(), Factor()); });
        Step([&] { model_.SetDialBackColour(doc_.print.DialsBackgroundColour); });
    }

    Single Factor() const { return options_.PrintingFontShrinkSent; }

    // A slot that fails IsGroupInDrawingModel, or whose setup step fails, leaves group null and so
    // adds no dials.
    void AddGroup(Integer g) {
        std::vector<Integer> dials;
        std::shared_ptr<gaugery::clsBusinessObjective> group;
        Step([&] {
            if (!IsGroupInDrawingModel(doc_, g, showEmptyGroups_)) return;
            dials = doc_.GetDialsOfGroup(g);
            auto objectives = model_.BusinessObjectives();
            objectives->Add();
            // The collection counts from 1, so Item(Count()) is the entry Add has just appended.
            group = objectives->Item(objectives->Count());
            group->SetColour(doc_.ObjectiveGroups.at(static_cast<std::size_t>(g)).lngColour);
            group->SetName(doc_.ObjectiveGroups.at(static_cast<std::size_t>(g)).strName);
        });
        if (!group) return;
        for (Integer i : dials) {
            if (cancelled_) return;
            std::shared_ptr<gaugery::clsDial> dial;
            // A failed append skips FillDial for that dial only; the loop goes on with the next
            // dial unless the build was cancelled.
            if (Step([&] {
                    auto collection = group->Dials();
                    collection->Add();
                    dial = collection->Item(collection->Count());
                })) {
                FillDial(*dial, i);
            }
        }
    }

    void FillDial(gaugery::clsDial& dial, Integer i) {
        const DialRecord& record = doc_.Dial(i);
        const DialKind kind = DialKindOf(record.strFileName);
        // A chart dial of the RuvedIvevod view gives its place to its
        // MicroChart; one without a picture is drawn as the dials view draws
        // it, name and all, so that it is not a blank that can be clicked.
        const bool microChart = kind == DialKind::kChart &&
                                doc_.DashboardDisplay == display_kind::kRuvedIvevod &&
                                HasMicroChartPicture(doc_, i, options_.blnMicroChartsInColour);
        // The name is hidden only for such a MicroChart dial, and only when the setting is
        // nonzero; the short description is then a single blank instead of the name.
        const bool hideName =
            microChart && ReadIntegerSetting(settings::kHideNamesForRuvedIvevod) != 0;
        // The Tag holds the dial's document slot as text, so slot 7 becomes "7". The hit test
        // reads it back to tell which dial lies under a point.
        Step([&] { dial.SetTag(platform::CStr(static_cast<Long>(i))); });
        Step([&] {
            dial.SetLCL(record.sngLCL);
            dial.SetstrLCLText(record.strLCLText);
            dial.SetUCL(record.sngUCL);
            dial.SetstrUCLText(record.strUCLText);
        });
        // Runs after the limits step, so on a category dashboard the fixed category texts replace
        // the record's limit texts.
        Step([&] { SetPictureDialTexts(dial, record); });
        Step([&] {
            dial.SetV(record.sngValueIndicator);
            dial.SetstrVText(record.strVText);
        });
        Step([&] { dial.SetSignificant(static_cast<Integer>(GetDialSignificance(doc_, i))); });
        Step([&] { dial.SetIndicatorCount(record.intNumberOfSymbols); });
        Step([&] { SetIndicators(dial, record); });
        Step([&] {
            dial.SetReversed(record.blnReversed != 0);
            dial.SetManualLimits(record.blnManualLimits != 0);
        });
        Step([&] {
            // A dial of another document gets no description; every other kind gets DescriptionOf.
            dial.SetDescription(kind == DialKind::kOtherDocument ? std::string()
                                                                 : DescriptionOf(record));
        });
        Step([&] {
            dial.SetShortDescription(hideName ? std::string(" ")
                                              : UnderscoresToLineBreaks(record.strDialName));
            dial.SetShowShortDescriptionArrow(!hideName && record.blnShowShortDescriptionArrow != 0);
        });
        Step([&] {
            dial.SetHideReverseIndicator(doc_.HideR != 0);
            dial.SetTextColour(doc_.lngDialTextColour);
            dial.SetShortDescriptionPositionMode(
                static_cast<gaugery::ShortDescriptionPositionModes>(
                    record.lngShortDescriptionPositionMode));
            dial.SetShortDescriptionXRelative(record.sngShortDescriptionXRelative);
            dial.SetShortDescriptionYRelative(record.sngShortDescriptionYRelative);
            dial.SetShrink(record.blnShrink != 0);
        });
        Step([&] {
            // The handle is shared with the dial, so the size change below alters the dial's own
            // name font. The size is only ever raised, up to the minimum central arrow size set
            // earlier from sizes[1].
            auto font = dial.ShortDescriptionFont();
            CopyFont(doc_.dialNamesFont, font, Factor());
            if (font.Size() < model_.MinCentralArrowFontSize()) {
                font.SetSize(model_.MinCentralArrowFontSize());
            }
        });
        Step([&] { dial.SetHideIndicators(doc_.HideSymbols != 0); });
        // Must come after the limits step: SetTargets reads the dial's LCL and UCL back and adds
        // no targets when they are equal.
        Step([&] { SetTargets(dial, record); });
        Step([&] {
            // Box and gauge drawing are switched off only for a MicroChart dial, and only the
            // gauge box for a dial of another document; other dials are left as they are.
            if (kind == DialKind::kNestedDashboard) dial.SetblnShowArrowInDial(false);
            if (microChart) {
                dial.blnDrawBox = false;
                dial.blnDrawGaugeInsideBox = false;
            }
            if (kind == DialKind::kOtherDocument) dial.blnDrawGaugeInsideBox = false;
        });
    }

    void SetPictureDialTexts(gaugery::clsDial& dial, const DialRecord& record) const {
        // Applies only on a "$pics$" dashboard; a dial name matching no category keeps the
        // record's limit texts.
        if (!TitleAsksForPictures(doc_.strTitle)) return;
        const std::string name = platform::LCase(record.strDialName);
        for (const auto& category : kPictureDialCategories) {
            if (name != category.name) continue;
            dial.SetstrLCLText(std::string(category.lowerText));
            dial.SetstrUCLText(std::string(category.upperText));
        }
    }

    std::string DescriptionOf(const DialRecord& record) const {
        const std::string& text = record.strDescriptiveDialText;
        // With LabelsAsDescriptiveText set, the label is joined on, so text "Sales" and label "Q1"
        // give "Sales - Q1". An empty text gives the label alone and an empty label gives the text
        // alone. A text of exactly one blank is returned unchanged, without the label.
        if (doc_.LabelsAsDescriptiveText == 0 || text == " ") return text;
        if (text.empty()) return record.strLabelForValue;
        if (record.strLabelForValue.empty()) return text;
        return text + " - " + record.strLabelForValue;
    }

    void SetIndicators(gaugery::clsDial& dial, const DialRecord& record) {
        const bool reversed = record.blnReversed != 0;
        // A good direction other than -1, 0 and 1 keeps indicatorColours_ from the previous dial,
        // which are zero for the first dial.
        if (auto chosen = IndicatorColoursFor(record.lngLeftDownRightUpGoodBad, reversed, colours_)) {
            indicatorColours_ = *chosen;
        }
        for (Integer k = 1; k <= record.intNumberOfSymbols; ++k) {
            const Integer code = IndicatorCodeFor(
                record.intIndicatorSymbols.at(static_cast<std::size_t>(k - 1)), reversed);
            auto indicator = dial.Indicator(k);
            indicator->SetValue(code);
            // Codes 5 and -5 get colour 0 for both shifts, whatever the dial's direction.
            // IndicatorCodeFor may already have flipped the sign, so both signs are tested.
            const bool black = code == 5 || code == -5;
            indicator->SetNegativeShiftColour(black ? 0 : indicatorColours_.negative);
            indicator->SetPositiveShiftColour(black ? 0 : indicatorColours_.positive);
        }
    }

    static void SetTargets(gaugery::clsDial& dial, const DialRecord& record) {
        // Any existing targets are cleared first. Then one target is added for each non-empty
        // entry from index 1 to UBound, and its value, colour and description are read through
        // three Inp calls in that order.
        auto targets = dial.Targets();
        targets->Clear();
        // Equal limits leave the dial with no targets at all.
        if (dial.LCL() == dial.UCL()) return;
        for (Long k = 1; k <= record.vTargets.UBound(); ++k) {
            std::string entry = record.vTargets(k);
            if (entry.empty()) continue;
            auto target = targets->Add();
            target->SetValue(NumberField(platform::Inp(entry)));
            target->SetColour(platform::CLng(NumberField(platform::Inp(entry))));
            target->SetDescription(platform::Inp(entry));
        }
    }

    // The document, model and options are held by reference, so they must outlive the builder;
    // FillDrawingModelFromDashboard uses it only within the call.
    const DashboardDocument& doc_;
    gaugery::clsDashboard& model_;
    const ModelBuildOptions& options_;
    bool cancelled_ = false;
    bool showEmptyGroups_ = false;
    ShiftColours colours_;
    IndicatorColours indicatorColours_;  // kept from dial to dial, black at first
};

}  // namespace

void CopyFont(const FontRecord& record, platform::FontHandle font, Single factor) {
    font.SetName(record.Name);
    // The size is multiplied in double precision and then converted to Single, so 10 with a factor
    // of 0.8 gives 8.
    font.SetSize(platform::CSng(static_cast<platform::Double>(record.Size) * factor));
    font.SetBold(record.Bold != 0);
    font.SetUnderline(record.Underline != 0);
    font.SetItalic(record.Italic != 0);
    font.SetStrikethrough(record.Strikethrough != 0);
}

bool TitleAsksForPictures(std::string_view title) {
    // Compares the last six characters lowercased, so "Team$Pics$" and "TEAM$PICS$" both match.
    return platform::LCase(platform::Right(title, 6)) == "$pics$";
}

std::optional<IndicatorColours> IndicatorColoursFor(Long goodDirection, bool reversed,
                                                     const ShiftColours& colours) {
    // Direction 1 gives the good colour to positive shifts and -1 gives it to negative ones.
    // Direction 0 pairs the up-for-both-bad colour with bad: positive gets up-for-both-bad when
    // not reversed, and the two swap on a reversed dial.
    switch (goodDirection) {
        case -1:
            return IndicatorColours{colours.bad, colours.good};
        case 0:
            return reversed ? IndicatorColours{colours.bad, colours.upForBothBad}
                            : IndicatorColours{colours.upForBothBad, colours.bad};
        case 1:
            return IndicatorColours{colours.good, colours.bad};
        default:
            return std::nullopt;
    }
}

Integer IndicatorCodeFor(Integer symbol, bool reversed) {
    // Only nonzero codes from -5 to 5 flip. On a reversed dial 3 becomes -3 and -5 becomes 5,
    // while 0 and 7 stay as they are.
    if (reversed && symbol != 0 && symbol >= -5 && symbol <= 5) return static_cast<Integer>(-symbol);
    return symbol;
}

std::string MediumDateText(platform::Date date) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Year modulo 100 is padded to two digits, so a year ending in 04 shows as "04". Month()
    // counts from 1, hence the -1 when indexing kMonths.
    const int year = platform::Year(date) % 100;
    return platform::Format(static_cast<Long>(platform::Day(date)), "00") + "-" +
           std::string(kMonths.at(static_cast<std::size_t>(platform::Month(date) - 1))) + "-" +
           platform::Format(static_cast<Long>(year), "00");
}

std::string MediumTimeText(platform::Date date) {
    const int hour = platform::Hour(date);
    // Hour 0 shows as "12 AM", hour 12 as "12 PM" and hour 14 as "02 PM". Minutes are padded to
    // two digits after the locale's separator.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return platform::Format(static_cast<Long>(twelve), "00") +
           platform::CurrentLocale().timeSeparator +
           platform::Format(static_cast<Long>(platform::Minute(date)), "00") +
           (hour < 12 ? " AM" : " PM");
}

std::string CentralTextToShow(const DashboardDocument& document, platform::Date now) {
    // Modes 1 and 2 show the moment passed in the options. Mode 3 shows the value label of the
    // first dial of group slot 0 unchanged, with no line-break conversion. Any other mode shows
    // the document's own central text.
    switch (document.ShowInCentre) {
        case 1:
            // The "_" between date and time is then turned into a line break, putting the date
            // above the time.
            return UnderscoresToLineBreaks(MediumDateText(now) + "_" + MediumTimeText(now));
        case 2:
            return UnderscoresToLineBreaks(MediumDateText(now));
        case 3: {
            const auto dials = document.GetDialsOfGroup(0);
            if (dials.empty()) platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
            return document.Dial(dials.front()).strLabelForValue;
        }
        default:
            return UnderscoresToLineBreaks(document.strCentralText);
    }
}

bool FillDrawingModelFromDashboard(const DashboardDocument& document, gaugery::clsDashboard& model,
                                   const ModelBuildOptions& options) {
    // A fresh builder is made per call, so the cancel flag and the kept indicator colours never
    // carry over between builds.
    return ModelBuilder(document, model, options).Build();
}

std::string DrawingInfoString(Single PrintingFontShrinkSent) {
    // The factor is written with CStr, so 0.75 gives "DrawPicture;v1;0;0;0;0;0;0;0;0.75;" where
    // the locale's decimal separator is a point.
    return "DrawPicture;v1;0;0;0;0;0;0;0;" + platform::CStr(PrintingFontShrinkSent) + ";";
}

}  // namespace dashboard::display

namespace dashboard::display {

bool IsGroupInDrawingModel(const DashboardDocument& document, Integer g, bool showEmptyGroups) {
    // With empty groups shown, every slot passes; otherwise a slot passes only when some dial in
    // use names it as its group.
    if (showEmptyGroups) return true;
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (document.IsDialInUse(i) && document.Dial(i).intGroup == g) return true;
    }
    return false;
}

Integer ObjectiveGroupOfModelGroup(const DashboardDocument& document, Long modelGroup,
                                   bool showEmptyGroups) {
    Long counted = 0;
    // Counts the passing slots in slot order: with slots 0 and 2 passing and slot 1 not, model
    // group 2 maps to slot 2. A modelGroup of 0 or less, or beyond the count, gives -1.
    // showEmptyGroups must match the value the build used, or the count lands on a different slot.
    for (Integer g = 0; g <= document.intHighestGroup; ++g) {
        if (IsGroupInDrawingModel(document, g, showEmptyGroups) && ++counted == modelGroup) return g;
    }
    return -1;
}

}  // namespace dashboard::display
