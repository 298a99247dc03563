#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Gameplay {

/// Arms the player until equipped items arm it: on its first frame it asks the devices
/// factory for the weapon of item id `_weaponId` under `_hand` and sets it as the unit's
/// `MainDeviceAttribute` (under `VariablesTag`, added when missing), which the unit's
/// device handler activates. A weapon id the factory does not know logs an error.
class PlayerWeaponSpawner : public Engine::Component, public Engine::Injectable<PlayerWeaponSpawner> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.PlayerWeaponSpawner, Game";
  using RegisteredBases = Engine::BasesOf<PlayerWeaponSpawner, Engine::Component>;

  void Construct(Factories::FactoriesManager& factoriesManager) { _factoriesManager = &factoriesManager; }
  void Start() override;

  /// Reads or writes "_unit", "_hand" and "_weaponId".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> SpawnWeapon();

  Engine::ComponentHandle<Units::Unit> _unit;
  Engine::ComponentHandle<Engine::Transform> _hand;
  std::string _weaponId;
  Factories::FactoriesManager* _factoriesManager = nullptr;  // the root scope's
};

}  // namespace Implementations::Gameplay
