#pragma once
// The display's drawing and charting-program steps report no errors of their
// own: a step that raises is skipped and the next one runs, so the status
// bar, the pointer, the flags and the layout are always put back.
#include "platform/runtime/errors.h"

namespace dashboard::display {

template <typename Step>
void Quietly(Step&& step) {
    try {
        step();
    } catch (const platform::RuntimeError&) {
        // Skipped; the next step still runs.
    }
}

}  // namespace dashboard::display
