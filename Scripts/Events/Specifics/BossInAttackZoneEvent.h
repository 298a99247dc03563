#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired by the boss controller when the boss reaches the attack zone.
struct BossInAttackZoneEvent {};
}  // namespace Implementations::Events
