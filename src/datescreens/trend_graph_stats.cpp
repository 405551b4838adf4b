// The walk of the Trend Graph and its texts.
#include "datescreens/trend_graph_stats.h"

#include <algorithm>
#include <optional>

#include "calendar/draw_calendar.h"

namespace goldfinch {

namespace {

// Turns a start draw and a tested number into the texts and points of the graph. TrendGraphOf
// works out the span first, since the span text and the end draw both depend on it, then walks the
// draws and asks DrawHolds about each one.
std::string SpanTextOf(int span) {
  if (span > kTrendMaxDraws) return std::to_string(kTrendMaxDraws) + "  Draws";
  if (span == 1) return "1 Draw";
  return std::to_string(span) + "  Draws";
}

std::string DateTextOf(int draw_index) {
  const std::optional<DrawDate> date = DrawDateOf(draw_index);
  return date ? DateText(*date) : std::string();
}

std::string DateTextWideOf(int draw_index) {
  const std::optional<DrawDate> date = DrawDateOf(draw_index);
  return date ? DateTextWide(*date) : std::string();
}

}  // namespace

TrendGraph TrendGraphOf(int start_draw, int selection_limit, int tested_number, std::span<const Draw> all_draws) {
  TrendGraph graph;
  graph.span = selection_limit - start_draw;
  graph.span_text = SpanTextOf(graph.span);
  graph.start_draw = start_draw;
  // Both ends are inclusive: start 100 with limit 1000 ends at 699, with limit 400 at 399.
  graph.end_draw = graph.span > kTrendMaxDraws ? start_draw + kTrendMaxDraws - 1 : selection_limit - 1;
  graph.from_text = DateTextOf(start_draw);
  graph.to_text = DateTextWideOf(graph.end_draw);

  const int limit = std::min(selection_limit, static_cast<int>(all_draws.size()));
  double y = kTrendStartY;
  int x = kTrendStartX;
  for (int i = std::max(start_draw, 0); i < start_draw + kTrendMaxDraws && i < limit; ++i) {
    ++x;
    y += DrawHolds(all_draws[static_cast<std::size_t>(i)], tested_number) ? kTrendStepDrawn : kTrendStepNotDrawn;
    // The running y stays a double and only the plotted copy is truncated, so fractions add up:
    // two hits from 220 plot 214, then 208.
    graph.points.push_back({x, static_cast<int>(y)});
  }
  return graph;
}

}  // namespace goldfinch
