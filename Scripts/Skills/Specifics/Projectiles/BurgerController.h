#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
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
/// Once landed the burger can be tapped: the object of "_selectInteraction" (the tap
/// target, which lets the player pick the burger as target and shows the target marker
/// on it) is switched on, and off again when the burger goes back to its pool. When the
/// object wakes, the projectile's `UniqueIdAttribute` (`ParametersTag`) gets a new id, so
/// the marker tells burgers apart.
///
/// Content: "_burgerAggroController", "_damageReceiver" (a component implementing
/// `IDamageReceiver`; the player-only receiver in the template), "_selectInteraction".
class BurgerController : public Engine::Registered<BurgerController, LandingController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.BurgerController, Game";

  BurgerController() = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetSelectInteraction(Engine::Component* interaction) {
    _selectInteraction = Engine::ComponentHandle<Engine::Component>(interaction);
  }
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
  void ShowSelectInteraction(bool shown);

  Engine::ComponentHandle<Engine::Component> _burgerAggroController;
  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  Engine::ComponentHandle<Engine::Component> _selectInteraction;
  Engine::SubscriptionToken _damageToken{};
  bool _exploded = false;
};

}  // namespace Implementations::Skills
