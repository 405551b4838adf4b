// Storing and saving a draw, with the user told of whatever went wrong.
#include "shell/history_saving.h"

#include <QMessageBox>

#include <cstdio>

#include "storage/saved_history.h"

namespace goldfinch {

// Changes the history in memory first and then saves it, so a refused draw returns before the disk
// is touched. Callers need both fields of the outcome: a full history gives false with a message,
// a failed save true with a message, and success true without one.
StoreOutcome StoreDrawAndSave(HistoryStore& history, int row, const Draw& draw) {
  if (history.StoreRow(row, draw) == HistoryStore::StoreResult::HistoryFull) {
    return {false, QStringLiteral("The history is full: it holds %1 draws, the most the draw "
                                  "calendar can date. The draw was not added.")
                       .arg(kMaxHistoryCount)};
  }
  if (const Result<void> saved = SaveHistory(history); !saved) {
    return {true, QStringLiteral("The draw could not be saved: %1 It is kept until the program "
                                 "ends; the saved history on disk is unchanged.")
                      .arg(QString::fromStdString(saved.error()))};
  }
  return {true, std::nullopt};
}

void TellUser(QWidget* parent, const QString& message) {
  // Written before the box opens, because the box blocks until the user closes it.
  std::fprintf(stderr, "goldfinch: %s\n", message.toLocal8Bit().constData());
  QMessageBox::warning(parent, QStringLiteral("Goldfinch Analyzer"), message);
}

}  // namespace goldfinch
