/*
 * Checks that a repeated warning is logged once per key and per holder. The call's result says
 * whether it logged, and the captured log confirms it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace eng {
namespace {

TEST(WarnOnce, EachKeyWarnsOnlyTheFirstTime) {
  LogCapture log;
  WarnOnce warned;
  EXPECT_TRUE(warned("a", "first a"));
  EXPECT_FALSE(warned("a", "second a"));
  EXPECT_TRUE(warned("b", "first b"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "first a"));
  EXPECT_FALSE(log.Contains("second a"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "first b"));
}

TEST(WarnOnce, TheKeylessCallIsItsOwnSingleKey) {
  LogCapture log;
  WarnOnce warned;
  EXPECT_TRUE(warned("one"));
  // Without a key the text is not used as one, so a different text is still suppressed.
  EXPECT_FALSE(warned("another text"));
  EXPECT_TRUE(warned("", "an empty key is still a key of its own"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(WarnOnce, HoldersKeepTheirOwnKeysAndResetForgetsThem) {
  LogCapture log;
  WarnOnce first, second;
  first("k", "from first");
  EXPECT_TRUE(second("k", "from second"));
  first.Reset();
  EXPECT_TRUE(first("k", "from first again"));
  // One from each holder, and one more after the reset.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
}  // namespace eng
