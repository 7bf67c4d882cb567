#pragma once
// Reads the dashboard's own web page set back for the report export: the
// pictures of a page with their links, and the dial areas of a page's image
// map as distances from the picture's edges. The readers follow the exact
// line shapes the page maker writes (a picture tag and an area's first line
// each start a line, the map line is named "imagemap", every value read is
// quoted); they are no general HTML readers. Any failure gives an empty text,
// which the export turns into its own messages; nothing is raised. A reader
// given `strProblem` puts there what went wrong, naming the file (the page
// and what is damaged in it, or the file that could not be read).
#include <string>
#include <string_view>

namespace dashboard::web::report {

// Four lines per kept area of the image map of the page beside the JPEG (the
// JPEG path with its last three characters replaced by "htm"), each ended by
// CR LF: the area's link as a full path, the JPEG path as given, the alt
// text, and "autosize" TAB margins TAB, the margins being left;top;right;
// bottom in points. The page's resizing areas are left out.
std::string ReadDialsInfoFromHTMLFile(std::string_view strFileNameForJpeg,
                                      std::string* strProblem = nullptr);

// The picture count, CR LF, then four lines per picture of the page, each
// ended by CR LF: its link (the page, with "#" and the anchor for every
// Pareto category after the first; empty with `blnNoHyperlink`), its full
// path, an empty line and "autosize".
std::string ReadDashboardJpegsFromHTMLFile(std::string_view strFilenameForHtm, bool blnNoHyperlink,
                                           std::string* strProblem = nullptr);

// The quoted value of the attribute `strParameterName` in `strHtm`, without
// its quotes; empty when there is none. An unquoted value is not seen: the
// next quoted value after the "=" is returned instead.
std::string GetParameterFromHtmLine(std::string_view strParameterName, std::string_view strHtm);

}  // namespace dashboard::web::report
