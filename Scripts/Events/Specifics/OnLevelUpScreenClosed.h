#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired by the level-up screen once a skill has been applied.
struct OnLevelUpScreenClosed : ReferenceEvent {};
}  // namespace Implementations::Events
