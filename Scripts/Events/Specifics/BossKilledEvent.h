#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired by the wave spawner when the boss dies.
struct BossKilledEvent {};
}  // namespace Game
