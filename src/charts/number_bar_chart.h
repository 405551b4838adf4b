// The forty-number bar chart that several screens share: number n labelled on end below
// the base line, its bar a vertical line at BarX(n) rising from kBarBaseY, the bars
// drawn from 40 down to 1, each with an optional dotted guide back to the count axis.
#pragma once

#include <span>

#include "canvas/canvas.h"
#include "charts/bar_geometry.h"
#include "charts/count_axis.h"
#include "charts/periods.h"

namespace goldfinch {

// The red frame, the green base line, the yellow labels 1..40 written vertically (tens
// at kLabelTensY above units at kLabelUnitsY) and the green count axis, in that order.
void DrawBarChartFrame(Canvas& canvas);
// The same with each number's label in a colour of its own.
void DrawBarChartFrame(Canvas& canvas, const ByNumber<Colour>& label_colours);

// The same in two parts, for a screen that writes its captions between the labels and
// the count axis: the frame, base line and labels; then the count axis.
void DrawBarChartBase(Canvas& canvas);
void DrawBarChartBase(Canvas& canvas, const ByNumber<Colour>& label_colours);
void DrawCountAxis(Canvas& canvas);

// The ticks of a count axis, in `tick_colour`: a labelled tick gets a long mark and its
// count right-aligned in `digits` characters at x = `label_x`, in the text colour set;
// the others a short mark.
void DrawCountTicks(Canvas& canvas, std::span<const CountTick> ticks, int label_x, int digits, Colour tick_colour);

// Each bar from number 40 down to 1: a bar from the base line to its top, then, where it
// has one, its dotted guide from x = `guide_left` at `guide_rise` pixels above the top.
// Lower numbers are drawn later and cover the guides of higher ones where they cross.
void DrawNumberBars(Canvas& canvas, const ByNumber<int>& bar_tops, const ByNumber<bool>& has_guide, Colour bar_colour,
                    int guide_left, int guide_rise);
// The same for the numbers of `has_bar` only; the others keep an empty column.
void DrawNumberBars(Canvas& canvas, const ByNumber<bool>& has_bar, const ByNumber<int>& bar_tops,
                    const ByNumber<bool>& has_guide, Colour bar_colour, int guide_left, int guide_rise);

}  // namespace goldfinch
