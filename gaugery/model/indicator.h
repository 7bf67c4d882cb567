#pragma once
// One signal symbol of a dial's symbol row: the symbol code and the colours of
// its positive and negative forms. Every dial holds its own; a host may also
// create one as "Gaugery.clsIndicator", which then belongs to no dial.
#include "gaugery/model/model_types.h"
#include "gaugery/model/value_property.h"
#include "platform/components/component_factory.h"

namespace gaugery {

// Symbol codes: 0 not significant; 1/-1 outline triangle up/down; 2/-2 filled
// triangle; 3/-3 filled square; 4/-4, 5/-5 and 11 their own symbols; any other
// code is stored and draws nothing.
#define GAUGERY_INDICATOR_VALUES(X)      \
    X(NegativeShiftColour, Long, kRed)   \
    X(PositiveShiftColour, Long, kGreen) \
    X(Value, Integer, 0)

class clsIndicator final : public platform::ComponentObject {
    GAUGERY_VALUE_PROPERTIES(GAUGERY_INDICATOR_VALUES)
};

}  // namespace gaugery
