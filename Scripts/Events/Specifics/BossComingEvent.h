#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired by the wave spawner before a boss wave.
struct BossComingEvent {};
}  // namespace Game
