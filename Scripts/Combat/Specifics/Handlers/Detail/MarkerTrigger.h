#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat::Detail {

/// A unit's one-shot marker answered by its animation: when `Marker` is added under the
/// unit's `EffectsTag`, fires `trigger` on `animator` (when there is one) and takes the
/// marker off again at once. Returns whether the attribute was that marker.
template <class Marker>
bool TriggerAndTakeMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                          const std::shared_ptr<Fundamentals::IAttribute>& attribute, Engine::Animator* animator,
                          const std::string& trigger, Fundamentals::IAttributable* unit) {
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return false;
  if (!attribute || !Fundamentals::IsInstance<Marker>(*attribute)) return false;
  if (animator != nullptr) animator->SetTrigger(trigger);
  if (unit != nullptr) unit->RemoveAttribute<Gameplay::EffectsTag, Marker>();
  return true;
}

}  // namespace Implementations::Combat::Detail
