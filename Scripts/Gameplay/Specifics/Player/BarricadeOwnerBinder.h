#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Data {
class DataManager;
}
namespace Implementations::Combat {
class CombatTarget;
class SimpleDamageReceiver;
}  // namespace Implementations::Combat
namespace Implementations::Units {
class Unit;
}

namespace Implementations::Gameplay {

/// Makes the scene's barricade stand for the player: its combat target's container and its
/// damage receiver's hurt container become the player's unit (registry id "Player"), so an
/// enemy hitting the barricade lowers the player's health and a dead player's barricade is
/// no longer a target. The player is taken when this is enabled, or when it is published later.
///
/// Content: "_combatTarget" (the barricade's `CombatTarget`), "_damageReceiver" (its
/// `SimpleDamageReceiver`).
class BarricadeOwnerBinder : public Engine::Registered<BarricadeOwnerBinder, Engine::Component>,
                             public Engine::Injectable<BarricadeOwnerBinder> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.BarricadeOwnerBinder, Game";

  void Construct(Data::DataManager& dataManager) { _dataManager = &dataManager; }

  void OnEnable() override;
  void OnDisable() override;

  void SetCombatTarget(Combat::CombatTarget* target);
  void SetDamageReceiver(Combat::SimpleDamageReceiver* receiver);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Bind(Units::Unit* player);

  Data::DataManager* _dataManager = nullptr;
  Engine::ComponentHandle<Combat::CombatTarget> _combatTarget;
  Engine::ComponentHandle<Combat::SimpleDamageReceiver> _damageReceiver;
  bool _subscribed = false;
};

}  // namespace Implementations::Gameplay
