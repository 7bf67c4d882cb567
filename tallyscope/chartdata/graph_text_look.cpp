/*
 * Copies the chart's general graph-text font fields and colour onto each graph text from first to
 * last, one index at a time, and leaves the texts' other fields as they are.
 */
#include "tallyscope/chartdata/graph_text_look.h"

namespace tallyscope {

void GiveGraphTextsTheGeneralLook(WorkingChart& c, Long first, Long last) {
    for (Long k = first; k <= last; ++k) {
        c.GraphTextIndividual_FName(k) = c.GTextFName;
        c.GraphTextIndividual_FSize(k) = c.GTextFSize;
        c.GraphTextIndividual_FBold(k) = c.GTextFBold;
        c.GraphTextIndividual_FItalic(k) = c.GTextFItalic;
        c.GraphTextIndividual_FUnder(k) = c.GTextFUnder;
        c.GraphTextIndividual_FStrike(k) = c.GTextFStrike;
        c.GraphTextIndividual_Col(k) = c.GTextCol;
    }
}

}  // namespace tallyscope
