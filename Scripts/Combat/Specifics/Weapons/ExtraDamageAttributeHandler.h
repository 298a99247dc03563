#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// On a projectile: shows "_extraDamageParticle" and hides "_defaultParticle" while the
/// projectile carries `ExtraDamageAttribute` (under `EffectsTag`), the reverse otherwise.
/// The look is set when the handler is enabled and when the marker arrives; its removal
/// changes nothing (a pooled projectile is set again when it is enabled).
class ExtraDamageAttributeHandler
    : public Engine::Registered<ExtraDamageAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExtraDamageAttributeHandler, Game";

  void SetParticles(Engine::Transform* defaultParticle, Engine::Transform* extraDamageParticle) {
    _defaultParticle = Engine::ComponentHandle<Engine::Transform>(defaultParticle);
    _extraDamageParticle = Engine::ComponentHandle<Engine::Transform>(extraDamageParticle);
  }

  void OnEnable() override;
  /// Reads or writes the handler's fields, "_defaultParticle" and "_extraDamageParticle".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  void ShowExtraDamage(bool extra);

  Engine::ComponentHandle<Engine::Transform> _defaultParticle;
  Engine::ComponentHandle<Engine::Transform> _extraDamageParticle;
};

}  // namespace Implementations::Combat
