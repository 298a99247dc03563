#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired when the support upgrade popup closes.
struct SupportCardUpgradeClosedEvent : ReferenceEvent {};
}  // namespace Implementations::Events
