#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired once per in-run level gained; each handler gets its own copy.
struct GameplayLevelUp {
  int Level = 0;
};
}  // namespace Implementations::Events
