/*
 * Puts the device handle on the unit as an attribute under `VariablesTag`, then starts the
 * weapon's own attribute stacks. The two handles come from `Serialize` or from the setters, and
 * both must be in place before `OnEnable` runs, because the setters only store a handle and attach
 * nothing themselves.
 */
#include "Spawners/Specifics/EnemyWeaponBinder.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Status/Specifics/AttributesController.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Spawners {

void EnemyWeaponBinder::OnEnable() {
  Units::Unit* unit = _unit.Get();
  // Both handles are checked before anything is written, so a half-configured binder does not
  // touch the unit's attribute.
  if (unit == nullptr || !_device.IsValid()) {
    Engine::Log::Error("{}: the enemy weapon binder needs \"_unit\" and \"_device\"; the enemy stays unarmed",
                       GetGameObject().Name());
    return;
  }
  Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>(*unit)->SetValue(_device);
  // The weapon's own stacks start from its template values, so the wave's damage multiplier
  // and the statuses put on the weapon change what it deals.
  if (auto* stacks = _device.Get()->GetGameObject().GetComponent<Status::AttributesController>()) {
    // Reached only when the weapon's object has an `AttributesController`; without one the weapon
    // is still assigned above.
    stacks->SetLink(_device.Get());
    stacks->Initialize();
  }
}

void EnemyWeaponBinder::SetUnit(Units::Unit* unit) { _unit = Engine::ComponentHandle<Units::Unit>(unit); }

void EnemyWeaponBinder::SetDevice(Combat::Device* device) { _device = Engine::ComponentHandle<Combat::Device>(device); }

void EnemyWeaponBinder::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_device", _device);
}

}  // namespace Implementations::Spawners
