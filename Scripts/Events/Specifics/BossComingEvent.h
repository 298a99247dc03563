#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired by the wave spawner before a boss wave.
struct BossComingEvent {};
}  // namespace Implementations::Events
