#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired when the run is won.
struct GameWonEvent {};
}  // namespace Game
