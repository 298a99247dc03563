#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

class AttributableSceneObject;

/// Fired when the highlight of a scene object ends; the record does not own it.
struct TutorialObjectHighlightReset : ReferenceEvent {
  explicit TutorialObjectHighlightReset(AttributableSceneObject* attributable = nullptr) : Attributable(attributable) {}
  AttributableSceneObject* Attributable = nullptr;
};
}  // namespace Implementations::Events
