#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Animator;
}

namespace Implementations::Effects {

/// Plays a unit's hit animation: every hit its damage receiver reports fires the
/// animator trigger `_triggerId` ("Hit"), unless the hit left the unit without health
/// (the death animation takes over then). The unit animators play it on a layer of its
/// own over the walk and the attack, so a flinch never delays an attack.
///
/// Content: "_animator", "_damageReceiver", "_triggerId" ("Hit").
class UnitDamagedAnimationHandler : public Engine::Registered<UnitDamagedAnimationHandler, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Effects.UnitDamagedAnimationHandler, Game";

  void SetAnimator(Engine::Animator* animator);
  /// The receiver whose hits play the animation; takes effect at the next enable.
  void SetDamageReceiver(Engine::Component* receiver) {
    _damageReceiver = Engine::ComponentHandle<Engine::Component>(receiver);
  }
  const std::string& TriggerId() const { return _triggerId; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleDamage(const std::shared_ptr<Combat::AttackData>& attack);

  Engine::ComponentHandle<Engine::Animator> _animator;
  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  std::string _triggerId = "Hit";
  Engine::ComponentHandle<Engine::Component> _subscribedTo;
  Engine::SubscriptionToken _token;
};

}  // namespace Implementations::Effects
