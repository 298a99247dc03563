#pragma once

#include "Engine/Time/IWallClock.h"

namespace Engine {

/// The operating system's local time (its time zone and daylight-saving rules applied).
class SystemWallClock : public IWallClock {
 public:
  LocalDateTime Now() const override;
};

}  // namespace Engine
