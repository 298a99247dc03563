#pragma once

#include <memory>
#include <string_view>

#include "Combat/Specifics/Providers/AbstractDamageProvider.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// The provider of a melee weapon. Before each hit it labels the source with its damage-source
/// id (the wielding unit's id, else the source's `StaticsTag` id, else its own unit id, else
/// its object's name) and gives the hit the source's position as its hit position.
class MeleeDamageProvider : public Engine::Registered<MeleeDamageProvider, AbstractDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MeleeDamageProvider, Game";

  std::shared_ptr<AttackData> GetBasicDamageData(const IDamageProvider& source, IDamageReceiver* target,
                                                 float damageMultiplier) override;
};

}  // namespace Implementations::Combat
