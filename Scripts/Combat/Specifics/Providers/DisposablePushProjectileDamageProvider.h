#pragma once

#include <memory>
#include <string_view>

#include "Combat/Specifics/Providers/DisposableProjectileDamageProvider.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Equipments {
class HitDurationAttribute;
class HitOffsetVectorAttribute;
}  // namespace Implementations::Equipments

namespace Implementations::Combat {

/// A disposable provider that skips dead targets and, when the projectile carries
/// `PushBackEffectAttribute`, pushes each target it hit back along world z: by
/// (1 - resistance) of the projectile's hit offset, over (1 - resistance) of its hit duration
/// (scaled time, linear), with the target's navigation agent stopped meanwhile and resumed
/// afterwards unless the target died. A resistance of 1 or more, or a target without an agent,
/// is not pushed. The push ends early when the target is disabled (dead and pooled).
class DisposablePushProjectileDamageProvider
    : public Engine::Registered<DisposablePushProjectileDamageProvider, DisposableProjectileDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DisposablePushProjectileDamageProvider, Game";

  using AbstractDamageProvider::TryProvideDamage;
  bool TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) override;
  void OnEnable() override;

 private:
  static Engine::Task<> PushBack(Engine::ComponentHandle<Engine::Component> target, float offsetZ, float durationSeconds);

  std::shared_ptr<Equipments::HitOffsetVectorAttribute> _hitOffset;
  std::shared_ptr<Equipments::HitDurationAttribute> _hitDuration;
};

}  // namespace Implementations::Combat
