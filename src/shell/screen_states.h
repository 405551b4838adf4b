// The values of ProgramState::screen_state, which say which screen is on top: the main
// window, the ten screens its buttons open, and the sub-screens that the date screens open
// over themselves. The numbers are public: `goldfinch render` and the ops files use them.
#pragma once

namespace goldfinch::screen {

enum class State : int {
  kMain = 0,
  kFrequencyAnalyzer = 1,
  kRegressionAnalyzer = 2,
  kConjunctionAnalyzer = 3,
  kOverdueChart = 4,
  kFrequencyChartDate = 5,
  kPatterns = 6,
  kDataEntryDate = 7,
  kTrendGraphDate = 8,
  kSkippingHabit = 9,
  kRandomGenerator = 10,
  kFrequencyChart = 11,
  kTrendGraph = 12,
  kDataEntry = 13,
};
using enum State;

// The screens the main window opens are kFrequencyAnalyzer..kLastMainScreen; every state
// above it is a sub-screen.
inline constexpr State kLastMainScreen = kRandomGenerator;

// The public number of a state, as `goldfinch render` and the ops files show it.
constexpr int NumberOf(State state) { return static_cast<int>(state); }

}  // namespace goldfinch::screen
