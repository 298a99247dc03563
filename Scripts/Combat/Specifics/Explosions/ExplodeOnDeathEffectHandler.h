#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// Turns the container's death into an explosion request: when `DeathAttribute` is added under
/// `EffectsTag` while the container holds `ExplodeOnDeathAttribute` (or always, without
/// "_requiredAttribute"), it adds `ExplosionEffectAttribute` centred on the container's combat
/// target, else on "_explosionTransform", else on its own object, and removes the marker.
/// Disabling removes the marker too.
class ExplodeOnDeathEffectHandler
    : public Engine::Registered<ExplodeOnDeathEffectHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExplodeOnDeathEffectHandler, Game";

  void SetExplosionTransform(Engine::Transform* transform) {
    _explosionTransform = Engine::ComponentHandle<Engine::Transform>(transform);
  }
  void SetRequiredAttribute(bool required) { _requiredAttribute = required; }

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _explosionTransform;
  bool _requiredAttribute = true;
};

}  // namespace Implementations::Combat
