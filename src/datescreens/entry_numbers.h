// The entry logic of the data entry screen, apart from its drawing: which number a press
// on the grid of forty means, selecting or deselecting it among the six entry numbers,
// their order (ascending, empty places first) and whether the entry is complete.
#pragma once

#include <optional>
#include <string>

#include "history/draw.h"

namespace goldfinch {

// The grid: column c = 0..5 and row r = 0..6 hold n = 7c + r + 1 while that is at most 40.
inline constexpr int kEntryGridColumns = 6;
inline constexpr int kEntryGridRows = 7;

struct EntryCell {
  int column = 0;
  int row = 0;
};

// The cell of number n, 1..40.
inline constexpr EntryCell EntryCellOf(int n) { return {(n - 1) / kEntryGridRows, (n - 1) % kEntryGridRows}; }

// True when a press at client (x, y) counts for the grid: 62 < x < 345, 142 < y < 411.
bool InEntryGrid(int x, int y);

// The number whose cell takes the position, or none: column c takes x from 58 + 41c to
// 98 + 41c and row r takes y from 140 + 39r to 178 + 39r (a little wider than the drawn
// cells), both cut toward zero; column 6 and the two empty cells of column 5 hold none.
std::optional<int> EntryNumberAt(int x, int y);

// Sorts the six ascending by exchanges; empty places (0) come first.
void SortEntryNumbers(Draw& numbers);

struct EntryToggle {
  Draw numbers{};           // after the toggle, sorted
  bool deselected = false;  // n was among the six and its place is empty now
};

// Deselects n if it is among the six, else puts it into the first empty place (no change
// when all six are set); sorts in either case, so that a row stored out of order is put
// in order by any click on a number.
EntryToggle ToggleEntryNumber(const Draw& numbers, int n);

// True when none of the six places is empty.
bool EntryValid(const Draw& numbers);

// What an entry box shows, four characters: " 12 ", "  6 "; an empty place shows 0.
std::string EntryBoxText(int number);

}  // namespace goldfinch
