/*
 * Turns a configured weapon id into a spawned device and puts it on the unit, in a coroutine that
 * is started and left to run by itself. The id goes into a temporary item container, the factory
 * answers with a device handle, and that handle lands in the unit's main-device slot. A missing
 * piece ends the coroutine early, with a log line where the factory lookup throws or the device
 * comes back invalid.
 */
#include "Gameplay/Specifics/Player/PlayerWeaponSpawner.h"

#include <memory>
#include <stdexcept>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"

namespace Implementations::Gameplay {

void PlayerWeaponSpawner::Start() { SpawnWeapon().Forget(); }

Engine::Task<> PlayerWeaponSpawner::SpawnWeapon() {
  if (!_factoriesManager || _weaponId.empty()) co_return;
  std::shared_ptr<Factories::DevicesFactory> factory;
  try {
    factory = _factoriesManager->GetFactory<Factories::DevicesFactory>();
  } catch (const std::logic_error& error) {
    Engine::Log::Error("{} cannot arm the player: {}", GetGameObject().Name(), error.what());
    co_return;
  }
  if (!factory) co_return;
  // The factory takes an item rather than a bare id, so this container carries the id attribute
  // and nothing else.
  auto item = std::make_shared<Fundamentals::AttributableContainer>();
  auto id = std::make_shared<Fundamentals::IdAttribute>();
  id->SetValue(_weaponId);
  item->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr, id);
  // Taken before the wait, because the component may be destroyed during it; the token is then
  // checked before _weaponId or another member is touched.
  const Engine::CancellationToken token = DestroyCancellationToken();
  const auto device = co_await factory->SpawnDevice(item, _hand.Get());
  if (token.IsCancellationRequested()) co_return;
  if (!device.IsValid()) {
    Engine::Log::Error("{} cannot arm the player: the devices factory has no weapon '{}'", GetGameObject().Name(),
                       _weaponId);
    co_return;
  }
  // Resolved after the wait, since the unit may have gone while the device was spawning.
  Units::Unit* unit = _unit.Get();
  if (!unit) co_return;
  auto slot = unit->GetAttribute<VariablesTag, Combat::MainDeviceAttribute>();
  if (!slot) {
    slot = std::make_shared<Combat::MainDeviceAttribute>();
    unit->AddAttribute<VariablesTag, Combat::MainDeviceAttribute>(nullptr, slot);
  }
  slot->SetValue(device);
}

void PlayerWeaponSpawner::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_hand", _hand);
  archive.Field("_weaponId", _weaponId);
}

}  // namespace Implementations::Gameplay
