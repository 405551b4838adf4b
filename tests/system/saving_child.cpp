// A program that stores and saves draws for ever, the way the data entry screen does,
// until the crash-safe saving test kills it. Before each store it writes one line,
// "store ROW N1 N2 N3 N4 N5 N6", to standard output, so that the test knows which
// history the file may hold when the kill lands. The draws follow from the seed given
// as the only argument.
#include <QCoreApplication>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "history/history_store.h"
#include "shell/history_saving.h"
#include "storage/saved_history.h"

namespace {

// One write, so that a line is either all there or not there when the kill lands.
void Announce(const std::string& line) {
  if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::exit(3);
}

goldfinch::Draw RandomDraw(std::mt19937& random) {
  std::uniform_int_distribution<int> number(1, goldfinch::kHighestNumber);
  goldfinch::Draw draw{};
  for (std::size_t place = 0; place < draw.size();) {
    const auto n = static_cast<std::uint8_t>(number(random));
    if (!goldfinch::DrawHolds(draw, n)) draw[place++] = n;
  }
  return draw;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: saving_child SEED\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  std::mt19937 random(static_cast<std::mt19937::result_type>(std::strtoul(argv[1], nullptr, 10)));

  const goldfinch::SavedHistoryLoad loaded = goldfinch::LoadSavedHistory();
  if (loaded.message) {
    std::fprintf(stderr, "saving_child: %s\n", qPrintable(*loaded.message));
    return 1;
  }
  goldfinch::HistoryStore history;
  history.LoadHistory(loaded.block);
  Announce("ready\n");

  // Mostly changes of old draws, so that the history grows slowly, with a new draw now
  // and then.
  std::uniform_int_distribution<int> row(1, goldfinch::kNewDrawRow + 40);
  while (true) {
    const int store_row = std::min(row(random), goldfinch::kNewDrawRow);
    const goldfinch::Draw draw = RandomDraw(random);
    std::string line = "store " + std::to_string(store_row);
    for (std::uint8_t n : draw) line += " " + std::to_string(n);
    Announce(line + "\n");
    const goldfinch::StoreOutcome outcome = goldfinch::StoreDrawAndSave(history, store_row, draw);
    if (outcome.stored && outcome.message) {
      std::fprintf(stderr, "saving_child: %s\n", qPrintable(*outcome.message));
      return 1;
    }
  }
}
