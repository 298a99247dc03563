#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired when the player unit dies.
struct GameLostEvent {};
}  // namespace Game
