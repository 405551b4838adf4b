// The history store against the shipped block.
#include "history/history_block.h"
#include "history/history_store.h"

#include <gtest/gtest.h>

namespace goldfinch {
namespace {

TEST(HistoryStore, LoadsShippedBlock) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  EXPECT_EQ(store.HistoryCount(), 955);
  EXPECT_EQ(store.RecentRow(1), (Draw{10, 16, 19, 28, 30, 33}));
  EXPECT_EQ(store.RecentRow(208), (Draw{6, 12, 20, 21, 25, 33}));
}

}  // namespace
}  // namespace goldfinch
