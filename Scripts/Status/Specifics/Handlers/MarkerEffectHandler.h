#pragma once

#include <memory>

#include "Status/Specifics/Handlers/Detail/MarkerTests.h"
#include "Status/Specifics/Handlers/ParticleEffectHandler.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

/// Whether a unit's death matters to a marker's effect.
enum class DeathRule {
  Ignored,    ///< the effect follows the marker alone
  EndsEffect  ///< no effect starts on a dead unit, and the death stops a running one
};

/// The particle handlers that watch one marker: `TMarker` (or a kind of it) under the
/// tag class `TTag` added to the unit starts the effect (`OnMarkerAdded`, by default
/// `StartVFX`), its removal stops it (`OnMarkerRemoved`, by default `StopVFX`, which
/// hands the particles back at once). With `DeathRule::EndsEffect` a marker that comes
/// to a dead unit shows nothing, and the unit's `EffectsTag` `DeathAttribute` stops the
/// effect. A kind says where its particles go (`StartVFX`).
template <class TTag, class TMarker, DeathRule Death>
class MarkerEffectHandler : public ParticleEffectHandler {
 public:
  /// Shows the effect's particles where the kind puts them.
  virtual void StartVFX() = 0;
  /// Hands the particles back.
  virtual void StopVFX() { Hide(); }

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    ParticleEffectHandler::HandleAttributeAdding(tag, attribute);
    if (Detail::IsMarker<TTag, TMarker>(tag, attribute) && !(Death == DeathRule::EndsEffect && IsDead()))
      OnMarkerAdded();
    if constexpr (Death == DeathRule::EndsEffect)
      if (Detail::IsMarker<Gameplay::EffectsTag, Combat::DeathAttribute>(tag, attribute)) StopVFX();
  }

  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    ParticleEffectHandler::HandleAttributeRemoving(tag, attribute);
    if (Detail::IsMarker<TTag, TMarker>(tag, attribute)) OnMarkerRemoved();
  }

  virtual void OnMarkerAdded() { StartVFX(); }
  virtual void OnMarkerRemoved() { StopVFX(); }
};

}  // namespace Implementations::Status
