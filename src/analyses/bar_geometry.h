// Where the bars of the forty-number bar chart stand: the base line they rise from, and
// the one-pixel stub below it that stands for a bar of height 0.
#pragma once

namespace goldfinch {

inline constexpr int kBarBaseY = 355;
inline constexpr int kBarStubTopY = 356;

// The top y of a bar `height` pixels high.
constexpr int BarTopY(int height) { return height == 0 ? kBarStubTopY : kBarBaseY - height; }

}  // namespace goldfinch
