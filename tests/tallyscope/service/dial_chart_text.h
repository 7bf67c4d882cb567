#pragma once
// Version 1.08 chart files made from a short description, for the reader
// service's tests and benchmark: an individuals chart (or another type that
// keeps one value per point) with its points, labels, splits, decimals and,
// when given, symbols, add-on information strings, tolerance pairs and
// reference lines. Sections the description leaves out take the reader's
// defaults.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tallyscope::dial_tests {

struct RefSegment {
    bool used = true;
    float start = 0;
    float end = 0;
    long colour = 0;
    int until = -1;  // last point, -1 the chart's last
};

struct RefLine {
    int graph = 0;
    std::string text;
    std::vector<RefSegment> segments;
};

struct TolerancePair {
    bool upperSet = true;
    bool lowerSet = true;
    float upper = 0;
    float lower = 0;
    long upperColour = 0;
    long lowerColour = 0;
    int until = -1;
};

// External data attached to an individuals chart: a file whose values field
// gives the points; records up to lastIndex were taken, the last of them at
// point lastPosition; refreshes append.
struct AttachedData {
    std::string fileName;
    std::string valueField = "Value";
    std::string lastIndex;
    int lastPosition = 0;
};

struct ChartSpec {
    int chartType = -1;
    // Observations per subgroup of a subgroup chart (type -3); values then
    // holds them subgroup after subgroup.
    int subgroupSize = 1;
    // One entry per point: a counted value, or nothing (no value).
    std::vector<std::optional<double>> values;
    std::vector<std::string> labels;  // default: "1", "2", ...
    std::string title = "Dial chart";
    // Start points of the splits after the first.
    std::vector<int> splitStarts;
    int decimals = 1;
    int formatCode = 14;
    int secondDecimals = -1;  // the second graph's axis, general number text
    int secondFormatCode = 0;
    std::vector<int> symbols;  // one code per point, or none (the default pattern)
    int partitions = 1;
    std::vector<std::string> addOnInfo;
    std::vector<TolerancePair> tolerances;
    bool targetWithin = false;
    std::vector<RefLine> referenceLines;  // at most 4
    bool scaleReversed = false;
    std::optional<AttachedData> externalData;
    // The label kind and its ten definition texts (none: no " haxl " section).
    int labelKind = 0;
    std::vector<std::string> labelDefinition;
};

inline std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

inline std::string Line(const std::string& text) { return text + "\r\n"; }

inline std::string Keywords(const ChartSpec& spec) {
    std::string keywords = " xv dp ";
    if (!spec.symbols.empty()) keywords += "symb ";
    if (!spec.labelDefinition.empty()) keywords += "haxl ";
    if (spec.partitions != 1) keywords += "partitions ";
    if (spec.externalData) keywords += "database ";
    if (spec.targetWithin) keywords += "blntargetwithin ";
    if (spec.scaleReversed) keywords += "blnscalereversed ";
    if (!spec.addOnInfo.empty()) keywords += "strDLLInfoString ";
    if (!spec.tolerances.empty()) keywords += "newcapability ";
    if (!spec.referenceLines.empty()) keywords += "newreflines ";
    return keywords;
}

inline std::string FixedPart(const ChartSpec& spec) {
    const std::size_t n = spec.values.size();
    const std::size_t points = n / static_cast<std::size_t>(spec.subgroupSize);
    const bool subgroups = spec.chartType == -3;
    std::string text = Line(std::to_string(spec.chartType) + ",0,100,0,0");
    text += Line(std::to_string(static_cast<long>(n) - 1) + ",0") + Line("-1");
    if (subgroups) text += Line("0,1," + std::to_string(static_cast<long>(points) - 1));
    for (const auto& value : spec.values) text += Line(value ? Number(*value) + ",-1" : "0,0");
    for (std::size_t k = 0; k < points; ++k) {
        text += Line(k < spec.labels.size() ? spec.labels[k] : std::to_string(k + 1));
    }
    if (subgroups) text += Line("Range") + Line("units");
    text += Line(spec.title) + Line("units") + Line("Sample");
    std::vector<int> ends = spec.splitStarts;
    ends.push_back(static_cast<int>(points));
    text += Line(std::to_string(ends.size()));
    for (int end : ends) text += Line(std::to_string(end) + ",0");
    return text;
}

inline std::string OptionalSections(const ChartSpec& spec) {
    // The last split computes its own limits (it carries none).
    std::string text = Line("0");
    text += Line(std::to_string(spec.decimals) + "," + std::to_string(spec.secondDecimals) + "," +
                 std::to_string(spec.formatCode) + "," + std::to_string(spec.secondFormatCode));
    if (!spec.symbols.empty()) {
        text += Line("\"\x83\"");
        for (int code : spec.symbols) text += Line(std::to_string(code));
    }
    if (!spec.labelDefinition.empty()) {
        std::string line = std::to_string(spec.labelKind) + ",0";
        for (std::size_t k = 0; k < 10; ++k) {
            line += ",\"" + (k < spec.labelDefinition.size() ? spec.labelDefinition[k] : "") + "\"";
        }
        text += Line(line);
    }
    if (spec.partitions != 1) text += Line(std::to_string(spec.partitions) + ",-1,-1");
    if (const auto& data = spec.externalData) {
        // Type 1, the file, no table, index or label field; one value field
        // without question or comments; no symbol field; the last record
        // taken; no query; updated on start; no filter; no end or start.
        text += Line("database") + Line("1") + Line(data->fileName) + Line("") + Line("") +
                Line("") + Line(data->valueField) + Line("") + Line("") + Line("") +
                Line(data->lastIndex) + Line(std::to_string(data->lastPosition)) + Line("") +
                Line("0,-1") + Line("") + Line("-1,0,0") + Line("") + Line("") + Line("0");
    }
    if (!spec.addOnInfo.empty()) {
        text += Line("strDLLInfoString") + Line(std::to_string(spec.addOnInfo.size()));
        for (const std::string& entry : spec.addOnInfo) text += Line(entry);
    }
    if (!spec.tolerances.empty()) {
        text += Line("newcapability") + Line(std::to_string(spec.tolerances.size()));
        for (const TolerancePair& t : spec.tolerances) {
            text += Line(std::string(t.upperSet ? "-1," : "0,") + (t.lowerSet ? "-1," : "0,") +
                         Number(t.upper) + "," + Number(t.lower) + ",\"\",\"\"," +
                         std::to_string(t.upperColour) + "," + std::to_string(t.lowerColour) + "," +
                         std::to_string(t.until));
        }
        text += Line(std::string("0,0,") + (spec.targetWithin ? "-1" : "0"));
    }
    if (!spec.referenceLines.empty()) {
        text += Line("newreflines");
        for (std::size_t r = 0; r < 4; ++r) {
            if (r >= spec.referenceLines.size()) {
                text += Line("0,0,\"\",0");
                continue;
            }
            const RefLine& line = spec.referenceLines[r];
            text += Line("0," + std::to_string(line.graph) + ",\"" + line.text + "\"," +
                         std::to_string(line.segments.size()));
            for (const RefSegment& s : line.segments) {
                text += Line(std::string(s.used ? "-1," : "0,") + Number(s.start) + "," +
                             Number(s.end) + "," + std::to_string(s.colour) + "," +
                             std::to_string(s.until));
            }
        }
        text += Line("0");
    }
    return text;
}

inline std::string ChartText(const ChartSpec& spec) {
    return Line("\"Kelvane program, save version 1.08\"") + Line(Keywords(spec)) + FixedPart(spec) +
           OptionalSections(spec);
}

}  // namespace tallyscope::dial_tests
