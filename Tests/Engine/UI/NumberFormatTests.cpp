/*
 * Checks the texts made from numbers for display against tables of values and expected strings,
 * covering grouping, rounding, short forms, timers and independence from the process locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>

#include "Engine/UI/NumberFormat.h"

using Engine::NumberFormat;

TEST(NumberFormat, ThousandsGroupsByThree) {
  // Groups count digits and not the sign, so -1000 has no comma after the minus. The smallest
  // 64-bit value has no positive counterpart in its type, so simply negating it would overflow.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},          {999, "999"},
      {1000, "1,000"},   {1234567, "1,234,567"},
      {-1000, "-1,000"}, {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(NumberFormat::Thousands(value), expected) << value;
}

TEST(NumberFormat, FixedRoundsHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  // 2.5 and 1.25 are exact in binary, so they are true ties, which printf would usually round to
  // even as 2 and 1.2. A value that rounds to zero loses its minus sign.
  const Case cases[] = {{2.5, 0, "3"},        {-2.5, 0, "-3"},     {0.5, 0, "1"},    {1.25, 1, "1.3"},
                        {3.14159, 2, "3.14"}, {-0.001, 2, "0.00"}, {12.0, 1, "12.0"}};
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.expected) << c.value;
}

TEST(NumberFormat, ShortFormsAndTimers) {
  // Short forms cut instead of rounding: 999999 stays 999.9K and does not become 1000K, and a zero
  // decimal is dropped.
  const std::pair<double, const char*> shorts[] = {{999, "999"},       {1000, "1K"},    {1500, "1.5K"},
                                                   {999999, "999.9K"}, {2000000, "2M"}, {-1250, "-1.2K"},
                                                   {3.2e12, "3.2T"}};
  for (const auto& [value, expected] : shorts) EXPECT_EQ(NumberFormat::Short(value), expected) << value;
  // Timers cut fractions, show negative time as zero, and add an unpadded hour from 3600 s on.
  const std::pair<double, const char*> timers[] = {{0, "00:00"},    {59.9, "00:59"},   {61, "01:01"},
                                                   {3599, "59:59"}, {3661, "1:01:01"}, {-5, "00:00"}};
  for (const auto& [value, expected] : timers) EXPECT_EQ(NumberFormat::Timer(value), expected) << value;
  EXPECT_EQ(NumberFormat::Padded(7, 2), "07");
}

// A locale with a decimal comma must not leak into the texts.
TEST(NumberFormat, IgnoresTheMachineLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the returned string.
  const std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(NumberFormat::Fixed(1.5, 1), "1.5");
  EXPECT_EQ(NumberFormat::Short(1500), "1.5K");
  std::setlocale(LC_ALL, saved.c_str());
}
