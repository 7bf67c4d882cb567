#pragma once
// The vertical axis scale of one graph: neat ends, a unit that is a power of
// ten and the divisions, from the wanted bottom and top.
//
// Not built yet: the axis keeps what it held.
namespace tallyscope {

// Works on the graph named by the working chart's intGraph.
void CalculateAxisScale();

}  // namespace tallyscope
