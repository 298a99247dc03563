#pragma once

#include "Engine/Core/Event.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"

namespace Implementations::Units {

/// Every character of a run (the player's, enemies, bosses, turrets, supports):
/// a pooled attribute container spawned from a unit definition. While enabled it
/// watches its own container for the death marker; when disabled it hands itself
/// back to its pool.
class Unit : public Fundamentals::AttributableSceneObject {
 public:
  /// Raised with the unit when a `DeathAttribute` is added under its `EffectsTag`.
  Engine::Event<Unit&> OnDead;

  /// Copies a definition onto the unit: under every tag except `StaticsTag` and
  /// `DynamicsTag`, an attribute the unit already holds (same class) takes the
  /// definition's values; a missing one is added as a copy. Values, minimums and
  /// maximums are copied, so a reused unit starts from the definition again.
  void ApplyDataAttributes(const Fundamentals::IAttributable& unitData);

  void OnEnable() override;
  /// Stops watching for the death marker and releases the unit to its pool.
  void OnDisable() override;

 private:
  Engine::SubscriptionToken _addedToken;
};

}  // namespace Implementations::Units
