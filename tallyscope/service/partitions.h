#pragma once
// Which of the chart's equal partitions holds its last plotted point.
#include "platform/runtime/types.h"

namespace tallyscope {

// The partition (from 1) of the working chart's last plotted point on graph
// 0; 1 with one partition, without a plotted point, or when no partition
// holds it. Sets GVMax.
platform::Integer PartitionOfLastPlottedPoint();

}  // namespace tallyscope
