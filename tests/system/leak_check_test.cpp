// The leak checker of the sanitizer builds: the suppressions for system libraries do not
// hide a leak of the program's own.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(LeakCheck, ALeakOfOursStillFailsTheRun) {
#ifndef GOLDFINCH_LEAK_PROBE
  GTEST_SKIP() << "built without the sanitizers";
#else
  QProcess probe;
  probe.start(GOLDFINCH_LEAK_PROBE, {});
  ASSERT_TRUE(probe.waitForFinished(60000));
  EXPECT_NE(probe.exitCode(), 0);
  EXPECT_TRUE(probe.readAllStandardError().contains("detected memory leaks"));
#endif
}

}  // namespace
