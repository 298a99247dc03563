/*
 * Checks the two date rules behind list renewal without any manager or save file: when a list
 * counts as expired, and at what moment its successor starts. Both are static functions of the
 * times passed in, so each case stands alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "DailyTasks/Basics/TasksRenewal.h"

namespace {

using namespace std::chrono_literals;
using Engine::LocalDateTime;
using Implementations::DailyTasks::TasksRenewal;

LocalDateTime At(int day, int hour, int minute = 0, int second = 0) {
  return LocalDateTime::FromParts(2026, 12, day, hour, minute, second);
}

TEST(TasksRenewalTests, ExpiryIsStrictlyOlderThanTheResetTimer) {
  struct Case {
    LocalDateTime now;
    bool expired;
  };
  const LocalDateTime start = At(1, 18);
  // Exactly 24h is not yet expired; one second more is. A clock set back to before the start, as
  // in At(1, 12), gives a negative age and does not expire the list.
  for (const Case& c : {Case{At(2, 18), false}, Case{At(2, 18, 0, 1), true}, Case{At(2, 17, 59, 59), false},
                        Case{At(1, 12), false}, Case{At(4, 10), true}})
    EXPECT_EQ(TasksRenewal::IsExpired(start, 24h, c.now), c.expired) << c.now.ToIsoText();
}

TEST(TasksRenewalTests, ANewDailyListKeepsTheTimeOfDayOfTheFirstStart) {
  // First started at 18:00; the game starts again at 10:00 three days later.
  const LocalDateTime firstStart = At(1, 18);
  const LocalDateTime restart = At(4, 10);
  ASSERT_TRUE(TasksRenewal::IsExpired(firstStart, 24h, restart));
  // The new start takes its date from the restart and its time from the old start, so it may lie
  // ahead of the present: 18:00 for a restart at 10:00.
  const LocalDateTime newStart = TasksRenewal::NewListStart(firstStart, restart);
  EXPECT_EQ(newStart, At(4, 18));
  // The new list lives until the following day after 18:00.
  EXPECT_FALSE(TasksRenewal::IsExpired(newStart, 24h, At(4, 23)));
  EXPECT_FALSE(TasksRenewal::IsExpired(newStart, 24h, At(5, 18)));
  EXPECT_TRUE(TasksRenewal::IsExpired(newStart, 24h, At(5, 18, 0, 1)));
}

TEST(TasksRenewalTests, AListWithoutAPreviousStartStartsNow) {
  EXPECT_EQ(TasksRenewal::NewListStart(std::nullopt, At(3, 9, 30)), At(3, 9, 30));
  // A default-constructed date counts as no previous start, just like nullopt.
  EXPECT_EQ(TasksRenewal::NewListStart(LocalDateTime(), At(3, 9, 30)), At(3, 9, 30));
}

}  // namespace
