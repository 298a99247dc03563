#pragma once

#include <string_view>
#include <vector>

#include "Combat/Specifics/Providers/ProjectileDamageProvider.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A projectile provider that damages each receiver at most once per projectile life: a
/// receiver already hit is refused. The list is emptied when the component is disabled.
class DisposableProjectileDamageProvider
    : public Engine::Registered<DisposableProjectileDamageProvider, ProjectileDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DisposableProjectileDamageProvider, Game";

  using AbstractDamageProvider::TryProvideDamage;
  bool TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) override;
  void OnDisable() override;

 private:
  std::vector<const IDamageReceiver*> _damageReceivers;  // compared only, never called
};

}  // namespace Implementations::Combat
