#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Marker of event records.
class IEvent {
 public:
  virtual ~IEvent() = default;
};
}  // namespace Implementations::Events
