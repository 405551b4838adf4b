// The history saved between runs: a file in the built-in block layout in the program's
// data folder. Loading never uses a damaged file in part and never destroys one: it is
// moved aside and the user is told. Saving replaces the file atomically.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "history/history_store.h"
#include "storage/data_folder.h"

namespace goldfinch {

struct SavedHistoryLoad {
  std::vector<std::uint8_t> block;  // always a valid block: the saved one or the built-in one
  std::optional<QString> message;   // for the user, when the saved file could not be used
};

// The saved history if there is a valid one, else the built-in history. A saved file that
// cannot be read or is not a valid block is renamed to
// history.dat.unreadable-YYYYMMDD-HHMMSS (local time, "-1", "-2"... added when taken), and
// the message says what was wrong and where the file is now. No file means no message.
SavedHistoryLoad LoadSavedHistory();

// The saved history if the file is there and valid, else nullopt; changes no file. For
// uses that only look, such as drawing a screen from the command line.
std::optional<std::vector<std::uint8_t>> ReadValidSavedHistory();

// The history the program would start with, without changing any file: the saved one if
// it is valid, else the built-in one. The message says why a saved file that is there
// was not used, for commands that must not pass the built-in history off as the user's.
SavedHistoryLoad ReadHistoryInUse();

// Writes the store's block to SavedHistoryPath(), creating the data folder if needed; the
// old file stays complete until the new one is. On a failure, why not, as a sentence
// fragment for the user ("the file ... could not be written (...)."), and the file on
// disk is unchanged. A damaged file in the way is moved aside (as on loading), not
// overwritten; that is told on stderr only, since the save itself succeeds.
Result<void> SaveHistory(const HistoryStore& store);

// What an import did with the saved history it replaced.
struct ReplacedHistory {
  bool backed_up = false;              // a saved file was there and is now SavedHistoryBackupPath()
  bool unchanged = false;              // the saved history holds these very draws; no file was touched
  std::optional<QString> moved_aside;  // where what was there went, when it could not be copied
  QString moved_aside_because;         // why it could not be copied, as a sentence fragment
};

// Replaces the saved history with `block`, which must be valid, for an import: the file
// there before, whatever it holds, is first copied to SavedHistoryBackupPath(); what
// cannot be copied (not a regular file, unreadable, far too long) is moved aside as a
// start would move it. Then the new one replaces it atomically. A saved history that
// already holds the same draws is left alone, and so is its backup (`unchanged`). A
// saved history or backup that is a link to another user's file is refused before
// anything changes. On a failure (why not, as a sentence) SavedHistoryPath() is as it
// was, or moved aside when it could not be copied (the copy may already be made). The
// caller holds the InstanceLock, so that no running program saves over the import.
Result<ReplacedHistory> ReplaceSavedHistory(std::span<const std::uint8_t> block);

// The name a damaged saved file at saved_path is moved to at time `when`: the first of
// <saved_path>.unreadable-YYYYMMDD-HHMMSS, then with "-1", "-2", ... that is not taken.
QString AsideNameFor(const QString& saved_path, const QDateTime& when);

// How a damaged file is moved to its aside name: done, or the system's reason why not.
// Tests put in one that fails, as a folder that refuses changes would; permission bits
// cannot make that happen for root. Null puts the real rename back.
using RenameFileFunction = Result<void> (*)(const QString& from, const QString& to);
void SetRenameFileFunction(RenameFileFunction rename);

}  // namespace goldfinch
