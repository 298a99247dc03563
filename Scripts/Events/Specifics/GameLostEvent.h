#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired when the player unit dies.
struct GameLostEvent {};
}  // namespace Implementations::Events
