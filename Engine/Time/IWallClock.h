#pragma once

#include "Engine/Time/LocalDateTime.h"

namespace Engine {

/// The device's calendar clock, for the few rules that follow the player's day (task
/// lists that renew daily). Frame timing never reads it; tests and headless runs hand
/// in a clock of their own.
class IWallClock {
 public:
  virtual ~IWallClock() = default;
  /// The local date and time now.
  virtual LocalDateTime Now() const = 0;
};

}  // namespace Engine
