#pragma once

#include <string_view>
#include <vector>

#include "Combat/Specifics/Providers/ProjectileDamageProvider.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::Combat {

/// A projectile provider that damages each receiver at most once per projectile life: a
/// receiver already hit is refused. The list is emptied when the component is disabled.
class DisposableProjectileDamageProvider : public ProjectileDamageProvider {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DisposableProjectileDamageProvider, Game";
  using RegisteredBases = Engine::BasesOf<DisposableProjectileDamageProvider, ProjectileDamageProvider>;

  using AbstractDamageProvider::TryProvideDamage;
  bool TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) override;
  void OnDisable() override;

 private:
  std::vector<const IDamageReceiver*> _damageReceivers;  // compared only, never called
};

}  // namespace Implementations::Combat
