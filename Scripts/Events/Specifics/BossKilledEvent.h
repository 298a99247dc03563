#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired by the wave spawner when the boss dies.
struct BossKilledEvent {};
}  // namespace Implementations::Events
