#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired when the case reward screen closes.
struct TakeCaseEvent : ReferenceEvent {};
}  // namespace Implementations::Events
