#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired when the case reward screen closes.
struct TakeCaseEvent : ReferenceEvent {};
}  // namespace Game
