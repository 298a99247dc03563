#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired once per in-run level gained; each handler gets its own copy.
struct GameplayLevelUp {
  int Level = 0;
};
}  // namespace Game
