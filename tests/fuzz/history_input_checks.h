// What must hold for any bytes handed to the saved-history loader, the CSV parser or the
// reader of a history file the user names (`import`, `render --history`): the input is
// either refused with a reason, or it becomes a history that the store loads and gives
// back unchanged. The fuzz targets run these checks on generated inputs,
// and the normal tests run them on the kept corpus and on every input that once failed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "history/history_block.h"
#include "history/history_csv.h"
#include "history/history_store.h"
#include "storage/history_file.h"

namespace goldfinch {

// What is wrong with the loaded store, or nullopt.
inline std::optional<std::string> ProblemWithLoadedStore(const HistoryStore& store) {
  const int count = store.HistoryCount();
  if (count < kRingSize || count > kMaxHistoryCount) return "the count " + std::to_string(count) + " is out of range";
  if (static_cast<int>(store.AllDraws().size()) != count) return "AllDraws does not hold HistoryCount draws";
  for (int row = 1; row < kNewDrawRow; ++row) {
    if (!IsCompleteDraw(store.RecentRow(row))) return "row " + std::to_string(row) + " is not a complete draw";
    if (store.RecentRow(row) != store.DrawAt(store.DrawIndexOfRow(row))) {
      return "row " + std::to_string(row) + " differs from its AllDraws entry";
    }
  }
  if (store.RecentRow(kNewDrawRow) != Draw{}) return "the new-draw row is not empty";
  return std::nullopt;
}

// The saved file's bytes: CheckBlock decides, and a block it passes loads and is
// written back as it was read (up to the two equivalent ways of writing the count).
inline std::optional<std::string> ProblemWithSavedHistoryHandling(std::span<const std::uint8_t> bytes) {
  if (const Result<void> valid = CheckBlock(bytes); !valid) {
    if (valid.error().empty()) return "a block was refused without a reason";
    return std::nullopt;
  }
  HistoryStore store;
  store.LoadHistory(bytes);
  if (std::optional<std::string> problem = ProblemWithLoadedStore(store)) return problem;
  const std::vector<std::uint8_t> written = store.ToBlock();
  if (!CheckBlock(written)) return "the store writes a block it would refuse";
  if (written.size() != bytes.size() || !std::equal(written.begin() + 2, written.end(), bytes.begin() + 2)) {
    return "the store writes back other draws than it read";
  }
  if (bytes[0] + kRingSize * bytes[1] != written[0] + kRingSize * written[1]) {
    return "the store writes back another count than it read";
  }
  return std::nullopt;
}

// CSV text as the importer takes it: parsed, laid out as a block, checked and loaded.
inline std::optional<std::string> ProblemWithCsvImport(std::string_view text) {
  const HistoryCsvResult parsed = ParseHistoryCsv(text);
  if (!parsed) {
    if (!parsed.error().starts_with("line ")) return "a refusal does not name its line: " + parsed.error();
    return std::nullopt;
  }
  const std::vector<Draw>& draws = parsed->draws;
  if (parsed->summary.draw_count != static_cast<int>(draws.size())) {
    return "the summary gives another count than the draws read";
  }
  for (const Draw& draw : draws) {
    if (!IsCompleteDraw(draw)) return "an accepted draw is not six different numbers 1..40";
  }
  const std::vector<std::uint8_t> block = BlockFromDraws(draws);
  if (const Result<void> valid = CheckBlock(block); !valid) {
    return "accepted draws make a block that is refused: " + valid.error();
  }
  HistoryStore store;
  store.LoadHistory(block);
  if (std::optional<std::string> problem = ProblemWithLoadedStore(store)) return problem;
  if (store.AllDraws() != draws) return "the loaded history differs from the accepted draws";
  return std::nullopt;
}

// A file the user names: either refused with a reason, or a block that loads; a valid
// block is taken exactly as it is.
inline std::optional<std::string> ProblemWithHistoryFileImport(std::span<const std::uint8_t> bytes) {
  const HistoryFileResult result = HistoryFromFileBytes(bytes);
  if (!result) {
    if (result.error().empty()) return "a history file was refused without a reason";
    return std::nullopt;
  }
  const std::vector<std::uint8_t>& block = result->block;
  if (const Result<void> valid = CheckBlock(block); !valid) {
    return "a history file was accepted as a block that is refused: " + valid.error();
  }
  if (CheckBlock(bytes) && !std::equal(block.begin(), block.end(), bytes.begin(), bytes.end())) {
    return "a valid block was not taken as it is";
  }
  HistoryStore store;
  store.LoadHistory(block);
  return ProblemWithLoadedStore(store);
}

// For the fuzz targets: a problem ends the run as a crash that libFuzzer keeps.
inline void AbortOnProblem(const char* what, const std::optional<std::string>& problem) {
  if (!problem) return;
  std::fprintf(stderr, "%s: %s\n", what, problem->c_str());
  std::abort();
}

}  // namespace goldfinch
