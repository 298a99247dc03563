#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired when the support upgrade popup closes.
struct SupportCardUpgradeClosedEvent : ReferenceEvent {};
}  // namespace Game
