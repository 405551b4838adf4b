// Where the forty-number bar chart stands: the columns of the numbers, the base line the
// bars rise from, the one-pixel stub below it that stands for a bar of height 0, and the
// heights of the count axis's ticks and labels.
#pragma once

namespace goldfinch {

inline constexpr int kColumnWidth = 14;  // number n's column starts at x = 14n + 42
inline constexpr int kCountAxisX = 40;   // the count axis, left of number 1's column
inline constexpr int kBarBaseY = 355;
inline constexpr int kBarStubTopY = 356;
// A number's label on end below the base line: its tens character above its units.
inline constexpr int kLabelTensY = 363;
inline constexpr int kLabelUnitsY = 376;
// The text of an axis label stands this much above its tick, so that it centres on it.
inline constexpr int kAxisLabelRise = 8;

// The x of number n's bar, and of its label's characters, which centre under the bar.
constexpr int BarX(int n) { return kColumnWidth * n + 49; }
constexpr int BarLabelX(int n) { return BarX(n) - 4; }

// The top y of a bar `height` pixels high.
constexpr int BarTopY(int height) { return height == 0 ? kBarStubTopY : kBarBaseY - height; }

// The y of a count-axis tick `height` pixels above the base line, and of its label's text.
constexpr int AxisTickY(int height) { return kBarBaseY - height; }
constexpr int AxisLabelY(int height) { return AxisTickY(height) - kAxisLabelRise; }

}  // namespace goldfinch
