/*
 * Checks local date-times, the text form of durations and the system clock. Date-times and
 * durations are written to text and read back, and malformed text must give an empty result
 * instead of an exception or a guessed value. Arithmetic is compared against known calendar dates.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Engine/Time/DurationText.h"
#include "Engine/Time/LocalDateTime.h"
#include "Engine/Time/SystemWallClock.h"

namespace {

using namespace std::chrono_literals;
using Engine::LocalDateTime;

TEST(LocalDateTimeTests, IsoTextRoundTripsAndDefaultIsUnset) {
  EXPECT_FALSE(LocalDateTime().IsSet());
  EXPECT_EQ(LocalDateTime().ToIsoText(), "0001-01-01T00:00:00");
  const LocalDateTime evening = LocalDateTime::FromParts(2026, 12, 31, 18, 0, 5, 250);
  EXPECT_TRUE(evening.IsSet());
  EXPECT_EQ(evening.ToIsoText(), "2026-12-31T18:00:05.250");
  EXPECT_EQ(LocalDateTime::ParseIso(evening.ToIsoText()), evening);
  // The fraction is kept to the millisecond and a zone suffix is ignored.
  EXPECT_EQ(LocalDateTime::ParseIso("2026-12-31T18:00:05.2501234"), evening);
  EXPECT_EQ(LocalDateTime::ParseIso("2026-12-31T18:00:05.25+02:00"), evening);
}

TEST(LocalDateTimeTests, CalendarArithmeticCrossesMonthsYearsAndLeapDays) {
  const LocalDateTime lastOfYear = LocalDateTime::FromParts(2026, 12, 31, 23, 30);
  // 23:30 on 31 December plus one hour is 00:30 on 1 January, so day, month and year all change.
  EXPECT_EQ((lastOfYear + 1h).ToIsoText(), "2027-01-01T00:30:00");
  EXPECT_EQ((lastOfYear + 1h).Date().ToIsoText(), "2027-01-01T00:00:00");
  EXPECT_EQ(lastOfYear.TimeOfDay(), 23h + 30min);
  EXPECT_EQ(LocalDateTime::FromParts(2028, 2, 28, 12) + 24h, LocalDateTime::FromParts(2028, 2, 29, 12));
  // FromParts carries an excess month into the next year, whereas ParseIso refuses impossible
  // dates such as 30 February.
  EXPECT_EQ(LocalDateTime::FromParts(2026, 13, 1), LocalDateTime::FromParts(2027, 1, 1));
  // From 27 February to 2 March 2026 is three days, as that year has no 29 February.
  EXPECT_EQ(LocalDateTime::FromParts(2026, 3, 2) - LocalDateTime::FromParts(2026, 2, 27), 72h);
}

TEST(LocalDateTimeTests, MalformedTextsReadAsNothing) {
  // Covers a missing time, a space instead of the T, an impossible day, hour 24, an empty
  // fraction, trailing characters and letters for the year.
  for (const char* text : {"", "2026-12-31", "2026-12-31 18:00:00", "2026-02-30T10:00:00", "2026-12-31T24:00:00",
                           "2026-12-31T18:00:00.", "2026-12-31T18:00:00junk", "yyyy-12-31T18:00:00"})
    EXPECT_FALSE(LocalDateTime::ParseIso(text).has_value()) << text;
}

TEST(DurationTextTests, WritesAndReadsTheDurationForm) {
  struct Case {
    std::chrono::milliseconds span;
    const char* text;
  };
  // Whole days stand before a dot: 30 hours become 1 day and 06:00:00. A fraction is written with
  // seven digits, so 500 ms reads .5000000.
  for (const Case& c : {Case{24h, "1.00:00:00"}, Case{5h + 5min + 7s, "05:05:07"}, Case{0ms, "00:00:00"},
                        Case{30h + 500ms, "1.06:00:00.5000000"}, Case{-(90min), "-01:30:00"}}) {
    EXPECT_EQ(Engine::FormatDurationText(c.span), c.text);
    EXPECT_EQ(Engine::ParseDurationText(c.text), c.span) << c.text;
  }
  // Reading accepts a one-digit hour although writing pads it to two.
  EXPECT_EQ(Engine::ParseDurationText("2:00:00"), 2h);
  for (const char* text : {"", "1", "10:00", "1:60:00", "24:00:00", "1.2.03:00:00", "01:00:00.", "a:00:00"})
    EXPECT_FALSE(Engine::ParseDurationText(text).has_value()) << text;
}

TEST(SystemWallClockTests, ReadsASetLocalTime) {
  const LocalDateTime now = Engine::SystemWallClock().Now();
  EXPECT_TRUE(now.IsSet());
  EXPECT_GT(now, LocalDateTime::FromParts(2000, 1, 1));
}

}  // namespace
