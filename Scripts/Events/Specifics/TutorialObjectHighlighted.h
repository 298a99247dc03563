#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

class AttributableSceneObject;

/// Fired when the tutorial highlights a scene object; the record does not own it.
struct TutorialObjectHighlighted : ReferenceEvent {
  explicit TutorialObjectHighlighted(AttributableSceneObject* attributable = nullptr) : Attributable(attributable) {}
  AttributableSceneObject* Attributable = nullptr;
};
}  // namespace Implementations::Events
