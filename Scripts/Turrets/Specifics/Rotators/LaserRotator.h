#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Turrets/Specifics/Rotators/TurretRotator.h"

namespace Implementations::Turrets {

/// The laser's rotator: after every change of target but the first, it holds still for
/// the turret's `AnimationDurationAttribute` times `_durationMultiplier` seconds of
/// scaled time (while the beam shows); a change during a hold starts no second hold.
///
/// Content: as `TurretRotator`, plus "_durationMultiplier" (default 1).
class LaserRotator : public Engine::Registered<LaserRotator, TurretRotator> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.LaserRotator, Game";

  void OnValueChangeHandler(const Engine::ComponentHandle<Engine::Component>& target);
  /// Holds the head still for `delaySeconds`; the hold is not cut short by a disable.
  void DelayRotation(float delaySeconds);

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnCached() override;

 private:
  Engine::Task<> Hold(float delaySeconds);

  float _durationMultiplier = 1.0f;
  Engine::ComponentHandle<Engine::Component> _oldTarget;
  Engine::SubscriptionToken _changedToken;
};

}  // namespace Implementations::Turrets
