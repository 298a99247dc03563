/*
 * Reads the system clock once and takes both the local calendar fields and the milliseconds from
 * that reading, so they belong to the same instant. The C fields count years from 1900 and months
 * from 0.
 */
#include "Engine/Time/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

LocalDateTime SystemWallClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millisecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return LocalDateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                  local.tm_sec, static_cast<int>(millisecond));
}

}  // namespace Engine
