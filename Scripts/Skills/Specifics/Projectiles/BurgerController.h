#pragma once

#include <string_view>

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Skills/Specifics/Projectiles/LandingController.h"

namespace Implementations::Supports {
class BurgerAggroController;
}

namespace Implementations::Skills {

/// The burger decoy: once landed it lures enemies through its aggro controller for the
/// projectile's `AggroDurationAttribute` seconds, then explodes. A hit the damage
/// receiver accepts (the player's shot at the burger) explodes it at once. Either way
/// the lure ends with the explosion, so no enemy keeps aiming at a spent burger.
///
/// Content: "_burgerAggroController", "_damageReceiver" (a component implementing
/// `IDamageReceiver`; the player-only receiver in the template).
class BurgerController : public LandingController {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.BurgerController, Game";
  using RegisteredBases = Engine::BasesOf<BurgerController, LandingController>;

  BurgerController() = default;

  void OnEnable() override;
  void OnDisable() override;

  void SetAggroController(Supports::BurgerAggroController* controller);
  void SetDamageReceiver(Engine::Component* receiver) {
    _damageReceiver = Engine::ComponentHandle<Engine::Component>(receiver);
  }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Activate() override;

 private:
  Engine::Task<> ExplodeLater(float delaySeconds, Engine::CancellationToken token);
  /// Explodes and ends the lure.
  void Explode();

  Engine::ComponentHandle<Engine::Component> _burgerAggroController;
  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  Engine::SubscriptionToken _damageToken{};
  bool _exploded = false;
};

}  // namespace Implementations::Skills
