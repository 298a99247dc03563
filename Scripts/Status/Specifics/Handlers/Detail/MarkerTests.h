#pragma once

#include <memory>

#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status::Detail {

/// True when `attribute` is a TMarker (or a kind of it) under the tag class TTag.
template <class TTag, class TMarker>
bool IsMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
              const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && tag->Id() == Fundamentals::TagOf<TTag>() && attribute && Fundamentals::IsInstance<TMarker>(*attribute);
}

/// True when the unit holds `DeathAttribute` under `EffectsTag`; false without a unit.
inline bool IsDead(const Fundamentals::IAttributable* unit) {
  return unit != nullptr && unit->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
}

}  // namespace Implementations::Status::Detail
