/*
 * Provides the sorting, median and standard-deviation helpers the statistics pass uses. Sums are
 * rounded to Single after each step, as the stored values are.
 */
#include "tallyscope/spc/numeric_routines.h"

#include <cmath>
#include <utility>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"

namespace tallyscope {

using platform::Double;
using platform::StoreSingle;

void Shellsort(CheckedArray<Single>& sngValues, Integer intCount) {
    if (sngValues.LBound() != 1) {
        ShowLibraryMessage(
            "Please contact VALDE (quoting Shellsort<>1). Results may be inaccurate.",
            platform::message_box::kExclamation);
    }
    Long gap = intCount;
    // The gap is halved with truncation: a count of 10 gives gaps 5, 2 and 1, and then 0 ends the
    // loop.
    while ((gap = static_cast<Long>(platform::Int(gap / 2.0))) != 0) {
        for (Long i = 1; i <= intCount - gap; ++i) {
            // Each element walks back by the gap until a pair is in order. The <= test leaves
            // equal elements where they are.
            for (Long j = i; j >= 1; j -= gap) {
                if (sngValues(j) <= sngValues(j + gap)) break;
                std::swap(sngValues(j), sngValues(j + gap));
            }
        }
    }
}

Single MedianOfSorted(const CheckedArray<Single>& sngValues, Long n) {
    // For example, n 5 gives element 3, while n 4 gives the mean of elements 2 and 3.
    if (n % 2 != 0) return sngValues((n + 1) / 2);
    return StoreSingle((Double{sngValues(n / 2)} + sngValues(n / 2 + 1)) / 2);
}

Single GetRealStandardDeviation(Integer intSplit) {
    const WorkingChart& c = Chart();
    const Single centre = c.mx(intSplit);
    // The split runs from Split(k - 1) up to one before Split(k).
    const Long first = c.Split(intSplit - 1);
    const Long last = Long{c.Split(intSplit)} - 1;
    Single sum = 0;
    Long n = 0;
    for (Long p = first; p <= last; ++p) {
        if (c.XDataI(p) >= 0) continue;
        const Double deviation = Double{c.XData(p)} - centre;
        // The running sum is rounded to a Single at each step.
        sum = StoreSingle(sum + deviation * deviation);
        ++n;
    }
    if (n == 0) return 0;
    // One value: its distance from the centre, the root of its square.
    if (n == 1) return StoreSingle(platform::Sqr(sum));
    // For example, deviations 1, -1 and 2 give a sum of 6 with n 3, and √(6 / 2) ≈ 1.732.
    return StoreSingle(platform::Sqr(platform::Divide(sum, n - 1)));
}

}  // namespace tallyscope
