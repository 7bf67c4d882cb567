#include "tallyscope/service/external_data_refresh.h"

#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope {

void UpdateExternalData(platform::Integer, platform::Flag) {
    Chart().lngChartError = kNoNewExternalData;
}

}  // namespace tallyscope
