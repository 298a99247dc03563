#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Engine {
class Animator;
}

namespace Implementations::Effects {

/// Plays a shooter's attack animation on each shot: every `ShootEffectAttribute` added
/// under its container's `EffectsTag` fires the animator trigger `_triggerId` ("Shoot").
/// Unlike a unit's shoot handler it leaves the marker where it is, so a turret, whose own
/// marker times its volley, shoots as often as before.
///
/// Content: "_attributable" (the shooter), "_animator", "_triggerId" ("Shoot").
class ShotAnimationHandler : public Engine::Registered<ShotAnimationHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Effects.ShotAnimationHandler, Game";

  void SetAnimator(Engine::Animator* animator);
  const std::string& TriggerId() const { return _triggerId; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;
  std::string _triggerId = "Shoot";
};

}  // namespace Implementations::Effects
