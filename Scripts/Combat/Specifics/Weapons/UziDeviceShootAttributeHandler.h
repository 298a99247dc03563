#pragma once

#include <string_view>

#include "Combat/Specifics/Weapons/PlayerDeviceShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// The player's rapid-fire handler: a burst of `ProjectilesPerShotAttribute` shots (re-read
/// before each) from one point along one line at the owner's combat target, with
/// `DelayBetweenAttackAttribute` seconds after every shot, the last included. The shoot
/// marker stays for the whole burst, until its shots are back, and at least the attack
/// rate from the burst's start. A burst without a combat target fires nothing.
///
/// Extra damage: with `ExtraDamageProjectileRateAttribute` R above 0, the projectile after
/// each run of R - 1 spawned shots (R for the first run) gets `ExtraDamageAttribute` and
/// twice its damage; so with R = 3 shots 3, 5, 7, ... The count runs on across bursts and
/// starts again when the handler is enabled.
class UziDeviceShootAttributeHandler
    : public Engine::Registered<UziDeviceShootAttributeHandler, PlayerDeviceShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UziDeviceShootAttributeHandler, Game";

  void OnEnable() override;

 protected:
  Engine::Task<> ConstructTasks(std::shared_ptr<Volley> volley) override;
  Engine::Task<bool> TryShootProjectile(std::shared_ptr<IProjectilesFactory::Contract> contract, glm::vec3 position,
                                        glm::vec3 targetPoint, glm::quat rotation, TargetHandle target) override;
  void ModifyProjectile(Projectile& projectile, TargetHandle target) override;

 private:
  int _shotsCounter = 0;          // spawned shots since the last extra-damage shot was armed
  bool _extraDamageShot = false;  // the next modified projectile deals extra damage
};

}  // namespace Implementations::Combat
