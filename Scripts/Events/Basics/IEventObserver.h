#pragma once

#include <typeindex>

namespace Implementations::Events {

/// Sees every event fired on the bus, before its handlers, whether or not anything is
/// subscribed to it: the event's static type and the record itself.
class IEventObserver {
 public:
  virtual ~IEventObserver() = default;
  virtual void OnEventFired(std::type_index type, const void* event) = 0;
};

}  // namespace Implementations::Events
