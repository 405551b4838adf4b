// Storing a draw: the store changes at once and the history is saved to the data folder
// straight away, so that an entered draw survives the run. What went wrong comes back as
// a message for the user; TellUser shows it.
#pragma once

#include <QString>

#include <optional>

#include "history/draw.h"
#include "history/history_store.h"

class QWidget;

namespace goldfinch {

struct StoreOutcome {
  bool stored = false;             // the draw is in the history for this run
  std::optional<QString> message;  // why it was refused, or why it could not be saved
};

// StoreRow on `history`, then an atomic save of the whole history. A draw
// that cannot be saved stays in the history for this run; the file keeps its old content.
StoreOutcome StoreDrawAndSave(HistoryStore& history, int row, const Draw& draw);

// A message box over `parent`, and the same text on standard error.
void TellUser(QWidget* parent, const QString& message);

}  // namespace goldfinch
