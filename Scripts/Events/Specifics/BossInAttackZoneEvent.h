#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired by the boss controller when the boss reaches the attack zone.
struct BossInAttackZoneEvent {};
}  // namespace Game
