/*
 * Declares the per-chart presentation fields as X-macro groups in the same six-argument entry form
 * as the numeric fields, and TSF_PRESENTATION_FIELDS chains them. Besides Reset(value), Keep and
 * Step, these entries give defaults through Display(value), used by the colours and fonts, and
 * ExternalData(value), used by most external-data settings. An X expanded over these groups must
 * therefore handle those two forms as well. Several groups pair a count that carries Reset(0) with
 * arrays sized by a count-based size class (kGraphTexts, kTolerancePairs, kRefSegments). Most of
 * those arrays carry Keep.
 */
#pragma once
// The chart field table, second half: the fields a chart record keeps besides
// its numbers (colours, fonts, symbols, graph texts, tolerances, reference
// lines, Pareto categories, label options, dates and links, external data,
// add-on information). The entry format is explained in field_table.h;
// docs/chart-fields.md lists the aliases.
#include "tallyscope/chartdata/field_table.h"

// Colours, red in the low byte; the defaults are the standard palette's.
#define TSF_COLOUR_FIELDS(X)                                      \
    X(TitleCol, Long, Scalar, Display(0xFF0000), kAlways, "")     \
    X(VAxisCol, Long, Scalar, Display(0xFF0000), kAlways, "")     \
    X(HAxisCol, Long, Scalar, Display(0xFF0000), kAlways, "")     \
    X(LAxisCol, Long, Scalar, Display(0), kAlways, "")            \
    X(HAxLCol, Long, Scalar, Display(0), kAlways, "")             \
    X(AxesCol, Long, Scalar, Display(0), kAlways, "")             \
    X(LineCol, Long, Scalar, Display(0), kAlways, "")             \
    X(UclCol, Long, Scalar, Display(0x008000), kAlways, "")       \
    X(LclCol, Long, Scalar, Display(0x008000), kAlways, "")       \
    X(MxCol, Long, Scalar, Display(0x800000), kAlways, "")        \
    X(SymbCol, Long, Scalar, Display(0), kAlways, "")             \
    X(DPCol, Long, Scalar, Display(0), kAlways, "")               \
    X(GridCol, Long, Scalar, Display(0), kAlways, "")             \
    X(StatsCol, Long, Scalar, Display(0), kAlways, "")            \
    X(StatsUseCol, Integer, Scalar, Display(kFalse), kAlways, "") \
    X(TitleBox, Integer, Scalar, Display(kTrue), kAlways, "")     \
    X(GTextCol, Long, Scalar, Display(0), kAlways, "")            \
    X(TolCol, Long, Scalar, Display(0x800080), kAlways, "")

// One font: its name field, then size, bold, italic, underline and
// strikethrough named by the prefix (the point-label font spells its name
// field HAxLFName and the others HAxlF...).
#define TSF_FONT(X, nameField, prefix, size, bold)                    \
    X(nameField, std::string, Scalar, Display("arial"), kAlways, "")  \
    X(prefix##FSize, Single, Scalar, Display(size), kAlways, "")      \
    X(prefix##FBold, Integer, Scalar, Display(bold), kAlways, "")     \
    X(prefix##FItalic, Integer, Scalar, Display(kFalse), kAlways, "") \
    X(prefix##FUnder, Integer, Scalar, Display(kFalse), kAlways, "")  \
    X(prefix##FStrike, Integer, Scalar, Display(kFalse), kAlways, "")

// Expands to eight fonts of six entries each. The point-label line, for instance, yields
// HAxLFName, HAxlFSize (10), HAxlFBold (kTrue), HAxlFItalic, HAxlFUnder and HAxlFStrike, the last
// three defaulting to kFalse. Every name field defaults to "arial", and sizes run from 10 to 18.
// Only the reference font is not bold by default. The prefix must be a bare identifier, because
// TSF_FONT pastes it onto each suffix.
#define TSF_FONT_FIELDS(X)                    \
    TSF_FONT(X, TitleFName, Title, 18, kTrue) \
    TSF_FONT(X, VAxisFName, VAxis, 12, kTrue) \
    TSF_FONT(X, LAxisFName, LAxis, 12, kTrue) \
    TSF_FONT(X, HAxisFName, HAxis, 12, kTrue) \
    TSF_FONT(X, HAxLFName, HAxl, 10, kTrue)   \
    TSF_FONT(X, StatsFName, Stats, 12, kTrue) \
    TSF_FONT(X, GTextFName, GText, 11, kTrue) \
    TSF_FONT(X, ReferenceFName, Reference, 10, kFalse)

// Both symbol fields carry a Reset value and the kAlways size class. Symb takes whatever
// DefaultSymbolPattern() gives, and SymbTran takes kTrue.
#define TSF_SYMBOL_FIELDS(X)                                                 \
    X(Symb, std::string, Scalar, Reset(DefaultSymbolPattern()), kAlways, "") \
    X(SymbTran, Integer, Scalar, Reset(kTrue), kAlways, "")

// Graph texts 1 To NumGraphText; the reset clears the count, not the texts.
#define TSF_GRAPH_TEXT_FIELDS(X)                                                               \
    X(NumGraphText, Integer, Scalar, Reset(0), kAlways, "")                                    \
    X(GraphTextStr, std::string, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "GraphText")     \
    X(GTextX, Single, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")                         \
    X(GTextY, Single, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")                         \
    X(GTextGType, Integer, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")                    \
    X(ToLineX, Single, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")                        \
    X(ToLineY, Single, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")                        \
    X(GraphTextIndividual_FName, std::string, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "") \
    X(GraphTextIndividual_FSize, Single, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")      \
    X(GraphTextIndividual_FBold, Integer, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")     \
    X(GraphTextIndividual_FItalic, Integer, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")   \
    X(GraphTextIndividual_FUnder, Integer, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")    \
    X(GraphTextIndividual_FStrike, Integer, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")   \
    X(GraphTextIndividual_Col, Long, Fixed(1, kMaxGraphTexts), Keep, kGraphTexts, "")

// Tolerance pairs 1 To intNumberTolerancePairs1Based, and capability options.
#define TSF_TOLERANCE_FIELDS(X)                                                          \
    X(intNumberTolerancePairs1Based, Integer, Scalar, Reset(0), kAlways, "")             \
    X(blnUppTolSet, Flag, Fixed(1, kMaxTolerancePairs), Keep, kTolerancePairs, "")       \
    X(blnLowTolSet, Flag, Fixed(1, kMaxTolerancePairs), Keep, kTolerancePairs, "")       \
    X(sngUppTol, Single, Fixed(1, kMaxTolerancePairs), Keep, kTolerancePairs, "")        \
    X(sngLowTol, Single, Fixed(1, kMaxTolerancePairs), Keep, kTolerancePairs, "")        \
    X(lngUppTolColour, Long, Fixed(1, kMaxTolerancePairs), Keep, kTolerancePairs, "")    \
    X(lngLowTolColour, Long, Fixed(1, kMaxTolerancePairs), Keep, kTolerancePairs, "")    \
    X(intTolUntilHaxL, Integer, Fixed(1, kMaxTolerancePairs), Keep, kTolerancePairs, "") \
    X(UseRealSDCapab, Flag, Scalar, Reset(kFalse), kAlways, "blnUseRealSDCapab")         \
    X(blnZFactor, Flag, Scalar, Reset(kFalse), kAlways, "")                              \
    X(blnTargetWithin, Flag, Scalar, Reset(kFalse), kAlways, "")                         \
    X(TolUppTextOnGraph, Integer, Scalar, Keep, kAlways, "")                             \
    X(TolLowTextOnGraph, Integer, Scalar, Keep, kAlways, "")                             \
    X(TolShowLines, Integer, Scalar, Keep, kAlways, "")

// Reference lines 1 To 4, each of segments 1 To intNumberSegments1Based(line).
// SetDefaultColoursAndFonts gives segment 1 of line 1 its colour.
#define TSF_REFERENCE_LINE_FIELDS(X)                                                               \
    X(intNumberSegments1Based, Integer, Fixed(1, kReferenceLines), Reset(0), kAlways, "")          \
    X(intRefLineGroupGType, Integer, Fixed(1, kReferenceLines), Reset(0), kAlways, "")             \
    X(strRefLineText, std::string, Fixed(1, kReferenceLines), Reset(""), kAlways, "")              \
    X(blnSegmentUsed, Flag, Fixed2(1, kReferenceLines, 1, kSegmentsPerLine), Keep, kRefSegments,   \
      "")                                                                                          \
    X(sngRefLineValueAtStartOfSegment, Single, Fixed2(1, kReferenceLines, 1, kSegmentsPerLine),    \
      Keep, kRefSegments, "")                                                                      \
    X(sngRefLineValueAtEndOfSegment, Single, Fixed2(1, kReferenceLines, 1, kSegmentsPerLine),      \
      Keep, kRefSegments, "")                                                                      \
    X(lngRefLineColour, Long, Fixed2(1, kReferenceLines, 1, kSegmentsPerLine), Step, kRefSegments, \
      "")                                                                                          \
    X(intRefLineSegmentUntilHaxL, Integer, Fixed2(1, kReferenceLines, 1, kSegmentsPerLine), Keep,  \
      kRefSegments, "")                                                                            \
    X(blnRefLinesUseRefFont, Flag, Scalar, Reset(kTrue), kAlways, "")                              \
    X(blnTolUseRefFont, Flag, Scalar, Reset(kTrue), kAlways, "")                                   \
    X(blnRefTolColFlag3, Flag, Scalar, Reset(kTrue), kAlways, "")

// The names and abbreviations share the 1-based bound kMaxParetoCategories. With HideX they share
// the kPareto size class, which makes HideX the only scalar in this list not sized kAlways. All
// three carry Keep, so the reset assigns none of them.
#define TSF_PARETO_FIELDS(X)                                                       \
    X(ParetoNames, std::string, Fixed(1, kMaxParetoCategories), Keep, kPareto, "") \
    X(ParetoAbbr, std::string, Fixed(1, kMaxParetoCategories), Keep, kPareto, "")  \
    X(HideX, Integer, Scalar, Keep, kPareto, "")

// Every label option carries a Reset value: AlignLabels goes back to -1, AutoTextDirection to
// kTrue, and the other two to 0. Only intDotPlotLastSplitOptions has another name, its own name
// without the int prefix.
#define TSF_LABEL_OPTION_FIELDS(X)                                   \
    X(AddDataToLabels, Integer, Scalar, Reset(0), kAlways, "")       \
    X(AlignLabels, Integer, Scalar, Reset(-1), kAlways, "")          \
    X(AutoTextDirection, Integer, Scalar, Reset(kTrue), kAlways, "") \
    X(intDotPlotLastSplitOptions, Integer, Scalar, Reset(0), kAlways, "DotPlotLastSplitOptions")

// Dates, descriptions and links; the hyperlink and drill-down fields pair
// with their aliases in declaration order.
#define TSF_LINK_FIELDS(X)                                                                   \
    X(dteCreated, Date, Scalar, Step, kAlways, "CreatedDate")                                \
    X(dteSecondDate, Date, Scalar, Reset(0), kAlways, "ModifiedDate")                        \
    X(ImportDescription, std::string, Scalar, Reset(""), kAlways, "")                        \
    X(strUserHyperlink, std::string, Scalar, Reset(""), kAlways, "strHyperLinkUserLink")     \
    X(strUserHyperlinkName, std::string, Scalar, Reset(""), kAlways, "strHyperLinkUserText") \
    X(intUserHyperlinkOption, Integer, Scalar, Reset(0), kAlways, "blnHyperLinkIsAbsolute")  \
    X(strDrillDown1, std::string, Scalar, Reset(""), kAlways, "strDrillDownSQL")             \
    X(strDrillDown2, std::string, Scalar, Reset(""), kAlways, "strDrillDownReplacementText") \
    X(lngDrillDown, Long, Scalar, Reset(0), kAlways, "intDrillDownReplacement")              \
    X(strDefaultPictureFromAddOn, std::string, Scalar, Reset(""), kAlways, "")

// External data. SetZuriZarardDefaults sets them all but the component name;
// six of them come from the data wizard's settings (Step).
#define TSF_EXTERNAL_DATA_FIELDS(X)                                                                \
    X(ExDataFileType, Integer, Scalar, ExternalData(0), kAlways, "")                               \
    X(ExDataFileName, std::string, Scalar, ExternalData(""), kAlways, "ExDataFileNameRelative")    \
    X(strExDataFileNameLastKnownAbsolute, std::string, Scalar, ExternalData(""), kAlways,          \
      "ExDataFileName_WithLastKnownAbsolutePath")                                                  \
    X(ExDataTable, std::string, Scalar, ExternalData(""), kAlways, "")                             \
    X(ExDataIndexField, std::string, Scalar, ExternalData(""), kAlways, "")                        \
    X(ExDataLabelField, std::string, Scalar, ExternalData(""), kAlways, "")                        \
    X(ExDataChartFields, std::string, Fixed(0, kLastExternalField), ExternalData(""), kAlways, "") \
    X(ExDataQuestionFields, std::string, Fixed(0, kLastExternalField), ExternalData(""), kAlways,  \
      "")                                                                                          \
    X(ExDataCommentsFields, std::string, Fixed(0, kLastExternalField), ExternalData(""), kAlways,  \
      "")                                                                                          \
    X(ExDataLogFields, std::string, Fixed(0, kLastExternalField), ExternalData(""), kAlways, "")   \
    X(ExDataSymbolField, std::string, Scalar, ExternalData(""), kAlways, "")                       \
    X(ExDataStartIndex, std::string, Scalar, ExternalData(""), kAlways, "")                        \
    X(ExDataEndIndex, std::string, Scalar, ExternalData(""), kAlways, "")                          \
    X(ExDataLastIndex, std::string, Scalar, ExternalData(""), kAlways, "")                         \
    X(ExDataStartHaxlPosition, Integer, Scalar, ExternalData(0), kAlways, "")                      \
    X(ExDataLastHAxLPosition, Integer, Scalar, ExternalData(0), kAlways, "")                       \
    X(ExDataSQL, std::string, Scalar, ExternalData(""), kAlways, "")                               \
    X(ExDataUserSQL, Integer, Scalar, ExternalData(0), kAlways, "")                                \
    X(ExDataUpdateOnStartup, Integer, Scalar, Step, kAlways, "")                                   \
    X(ExDataLabelFilter, std::string, Scalar, ExternalData(""), kAlways, "")                       \
    X(ExDataSortByFieldNumber, Integer, Scalar, ExternalData(-1), kAlways, "")                     \
    X(ExDataZeroIsX, Integer, Scalar, Step, kAlways, "")                                           \
    X(ExDataIsPercentage, Integer, Scalar, Step, kAlways, "")                                      \
    X(ExDataRowsAreFields, Integer, Scalar, ExternalData(0), kAlways, "")                          \
    X(ExDataFirstRecordInSheetIsNames, Integer, Scalar, ExternalData(0), kAlways, "")              \
    X(ExDataFieldNamesIndexInSheet, std::string, Scalar, ExternalData(""), kAlways, "")            \
    X(ExDataOtherBeforeFileName, std::string, Scalar, ExternalData(""), kAlways, "")               \
    X(ExDataOtherAfterFileName, std::string, Scalar, ExternalData(""), kAlways, "")                \
    X(ExDataBlnUseAdvancedDLLHandling, Flag, Scalar, ExternalData(kFalse), kAlways, "")            \
    X(ExDataStrCreateObjectName, std::string, Scalar, Keep, kAlways, "")                           \
    X(ExDataStrAdvancedDetails1, std::string, Scalar, ExternalData(""), kAlways, "")               \
    X(ExDataStrAdvancedDetails2, std::string, Scalar, ExternalData(""), kAlways, "")               \
    X(ExDatablnUpdateFROM1stInExternalData, Flag, Scalar, Step, kAlways, "")                       \
    X(ExDatablnUpdateINTO1stInKV, Flag, Scalar, Step, kAlways, "")                                 \
    X(ExDatalngUpdateOptions, Long, Scalar, Step, kAlways, "")                                     \
    X(blnExDataLastKnownPath_DontAskAgain, Flag, Scalar, ExternalData(kFalse), kAlways, "")        \
    X(lngShiftedAlong, Long, Scalar, Reset(0), kAlways, "lngShiftedAlongTotalNumber")              \
    X(lngShiftedAlongTotal, Long, Scalar, ExternalData(0), kAlways,                                \
      "ExDatalngShiftedAlongForStartTotalNumber")

// strDLLInfoString runs from 1 to kAddOnInfoStrings. strpuColDescription has the Fixed(0, 1) shape
// of the per-graph axis fields. The reset empties both.
#define TSF_ADD_ON_FIELDS(X)                                                              \
    X(strDLLInfoString, std::string, Fixed(1, kAddOnInfoStrings), Reset(""), kAlways, "") \
    X(strpuColDescription, std::string, Fixed(0, 1), Reset(""), kAlways, "")

// Chains the eleven groups from colours to add-on information. TSF_FONT_FIELDS expands through
// TSF_FONT, so X receives the forty-eight font entries as ordinary entries. As with the core list,
// any positional use of the expansion follows this order.
#define TSF_PRESENTATION_FIELDS(X) \
    TSF_COLOUR_FIELDS(X)           \
    TSF_FONT_FIELDS(X)             \
    TSF_SYMBOL_FIELDS(X)           \
    TSF_GRAPH_TEXT_FIELDS(X)       \
    TSF_TOLERANCE_FIELDS(X)        \
    TSF_REFERENCE_LINE_FIELDS(X)   \
    TSF_PARETO_FIELDS(X)           \
    TSF_LABEL_OPTION_FIELDS(X)     \
    TSF_LINK_FIELDS(X)             \
    TSF_EXTERNAL_DATA_FIELDS(X)    \
    TSF_ADD_ON_FIELDS(X)
