#pragma once

#include <memory>
#include <string_view>

#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Units {
class IUnit;
}

namespace Implementations::Combat {

/// A receiver that takes only the player's own direct hits on this very target: the hit's
/// attacker must be the player's own combat target and the hit's aimed-at target this
/// target's own combat target. A hit without an attacker (`ReceiveDamage(int)`, ticks,
/// turrets) is ignored, and so is every hit while no player is known.
class JustPlayerDamageReceiver
    : public Engine::Injectable<JustPlayerDamageReceiver,
                                Engine::Registered<JustPlayerDamageReceiver, SimpleDamageReceiver>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.JustPlayerDamageReceiver, Game";

  /// Takes the unit published as "Player", now or when it is published later.
  void Construct(Data::DataManager& dataManager);
  void SetPlayer(Units::IUnit* player);

  using IDamageReceiver::ReceiveDamage;
  void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) override;

 private:
  Engine::ComponentHandle<Units::IUnit> _player;
};

}  // namespace Implementations::Combat
