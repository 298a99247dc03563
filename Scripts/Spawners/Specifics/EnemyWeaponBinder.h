#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {
class Device;
}
namespace Implementations::Units {
class Unit;
}

namespace Implementations::Spawners {

/// Arms an enemy with the weapon built into its template: each time the enemy is enabled
/// (spawned, or taken from its pool again) the unit's `DeviceAttribute` (`VariablesTag`)
/// is set to "_device", so its controller builds its states and its device handler hands
/// the weapon its owner.
///
/// Content: "_unit" (the enemy's `Unit`), "_device" (a `Device` on the template, usually a
/// child object).
class EnemyWeaponBinder : public Engine::Registered<EnemyWeaponBinder, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Spawners.EnemyWeaponBinder, Game";

  void OnEnable() override;

  void SetUnit(Units::Unit* unit);
  void SetDevice(Combat::Device* device);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Units::Unit> _unit;
  Engine::ComponentHandle<Combat::Device> _device;
};

}  // namespace Implementations::Spawners
