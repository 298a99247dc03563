#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired when the run is won.
struct GameWonEvent {};
}  // namespace Implementations::Events
