#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired by the level-up screen once a skill has been applied.
struct OnLevelUpScreenClosed : ReferenceEvent {};
}  // namespace Game
