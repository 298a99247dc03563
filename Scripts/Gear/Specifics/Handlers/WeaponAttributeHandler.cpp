/*
 * Keeps a spawned weapon matching the item named in an equipment slot. Enabling waits a frame,
 * finds the slot, runs one update and then listens for changes; each update releases the old
 * weapon, awaits a spawn and publishes the result in the unit's device slot. Because spawning is
 * asynchronous, a shared counter marks the newest update, and a device arriving for an older one
 * goes back to the factory. Subclasses choose the two slots and may react through OnArmed.
 */
#include "Gear/Specifics/Handlers/WeaponAttributeHandler.h"

#include <stdexcept>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Gear {

void WeaponAttributeHandler::Construct(
    Factories::FactoriesManager& factoriesManager, std::vector<std::shared_ptr<Items::ItemsManager>> itemsManagers,
    std::vector<std::shared_ptr<Inventories::InventoriesManager>> inventoriesManagers) {
  _factoriesManager = &factoriesManager;
  // Only a plain pointer to the first manager is kept, so it must outlive this handler.
  _itemsManager = itemsManagers.empty() ? nullptr : itemsManagers.front().get();
  _inventoriesManager = inventoriesManagers.empty() ? nullptr : inventoriesManagers.front().get();
}

void WeaponAttributeHandler::OnEnable() {
  Fundamentals::AttributeHandler::OnEnable();
  Enable(DisableCancellationToken()).Forget();
}

Engine::Task<> WeaponAttributeHandler::Enable(Engine::CancellationToken token) {
  try {
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    // Disabling during the wait ends the coroutine quietly, before any slot is read or weapon
    // spawned.
    co_return;
  }
  Fundamentals::IAttributable* unit = GetAttributable();
  if (!unit) co_return;
  // The slot is looked up once and reused by later enables. Comparing class addresses demands the
  // exact class, so a slot of a related class is not picked.
  if (!_equipmentAttribute)
    for (const auto& slot : unit->GetAttributes<Equipments::EquipmentsTag, EquipmentAttribute>())
      if (slot && &slot->Class() == &SlotClass()) _equipmentAttribute = slot;
  if (!_equipmentAttribute) {
    Engine::Log::Error("{}: the unit has no EquipmentsTag {}, so it carries no weapon", GetGameObject().Name(),
                       SlotName());
    co_return;
  }
  co_await UpdateEquipment();
  // The handler may have been disabled during the first spawn; subscribing then would leave a
  // listener that OnDisable had no chance to remove.
  if (token.IsCancellationRequested() || !_equipmentAttribute) co_return;
  _slotToken = _equipmentAttribute->OnChanged.Subscribe(
      [this](Fundamentals::IAttribute&) { UpdateEquipment().Forget(); }, Liveness());
}

void WeaponAttributeHandler::OnDisable() {
  Fundamentals::AttributeHandler::OnDisable();
  if (_equipmentAttribute) _equipmentAttribute->OnChanged.Unsubscribe(_slotToken);
  _slotToken = {};
  ++_update;  // a spawn still on its way is released when it arrives
  Release();
}

void WeaponAttributeHandler::Release() {
  // The copy outlives the clearing of the member, so OnArmed can still compare the released weapon
  // with what other slots hold.
  const Engine::ComponentHandle<Combat::Device> released = _weaponObject;
  if (_weaponObject.IsValid()) Factories::DevicesFactory::ReleaseDevice(_weaponObject);
  _weaponObject = {};
  _weaponDataId.clear();
  if (Fundamentals::IAttributable* unit = GetAttributable()) {
    // Passing false avoids adding a device slot merely to empty it.
    if (const auto slot = DeviceSlot(*unit, false)) slot->SetValue({});
    OnArmed(*unit, released, {});
  }
}

std::string WeaponAttributeHandler::CurrentDataId() const {
  if (!_equipmentAttribute) return std::string();
  const std::string& value = _equipmentAttribute->Value();
  // The value is either already a data id or the unique id of an owned item, which the inventory
  // must translate. An unknown item or absent inventory yields an empty id, and the update then
  // leaves the unit unarmed.
  if (_useItemDataId || value.empty()) return value;
  if (!_inventoriesManager) return std::string();
  const auto item = _inventoriesManager->GetItem(value);
  return item ? item->DataId() : std::string();
}

Engine::Task<> WeaponAttributeHandler::UpdateEquipment() {
  if (!_equipmentAttribute || _equipmentAttribute->Value().empty()) co_return;
  // If update 5 is waiting for its spawn when the slot changes, the new update becomes 6, and the
  // device from 5 fails the comparison after the await.
  const unsigned update = ++_update;
  const std::string dataId = CurrentDataId();
  if (dataId == _weaponDataId && _weaponObject.IsValid()) co_return;  // the same weapon stays in hand
  Release();
  if (dataId.empty()) co_return;
  std::shared_ptr<Factories::DevicesFactory> factory;
  try {
    // The old weapon is already gone at this point, so a factory that cannot be found leaves the
    // unit unarmed.
    factory = _factoriesManager ? _factoriesManager->GetFactory<Factories::DevicesFactory>() : nullptr;
  } catch (const std::logic_error& error) {
    Engine::Log::Error("{} cannot carry \"{}\": {}", GetGameObject().Name(), dataId, error.what());
    co_return;
  }
  if (!factory) co_return;
  std::shared_ptr<const Fundamentals::IAttributable> itemData;
  if (_itemsManager) itemData = _itemsManager->GetItemData(dataId);
  if (!itemData) {
    // Worlds without the item kinds still arm by the id alone.
    auto idOnly = std::make_shared<Fundamentals::AttributableContainer>();
    auto id = std::make_shared<Fundamentals::IdAttribute>();
    id->SetValue(dataId);
    idOnly->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr, id);
    itemData = idOnly;
  }
  // The token is taken before the await because this object may be destroyed during it. It must be
  // checked before _update or any other member is touched; only the local device and a static call
  // are used on that path.
  const Engine::CancellationToken alive = DestroyCancellationToken();
  const auto device = co_await factory->SpawnDevice(itemData, _weaponContainer.Get());
  if (alive.IsCancellationRequested()) {
    if (device.IsValid()) Factories::DevicesFactory::ReleaseDevice(device);
    co_return;
  }
  if (update != _update || !IsActiveAndEnabled()) {
    if (device.IsValid()) Factories::DevicesFactory::ReleaseDevice(device);
    co_return;
  }
  if (!device.IsValid()) {
    Engine::Log::Error("{} carries no weapon: the devices factory has no device for \"{}\"", GetGameObject().Name(),
                       dataId);
    co_return;
  }
  // The members are set before the slot is written, so code reacting to the slot already gets this
  // weapon from Weapon().
  _weaponObject = device;
  _weaponDataId = dataId;
  Fundamentals::IAttributable* unit = GetAttributable();
  if (!unit) co_return;
  if (const auto slot = DeviceSlot(*unit, true)) slot->SetValue(device);
  OnArmed(*unit, {}, device);
}

void WeaponAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  Fundamentals::AttributeHandler::Serialize(archive);
  archive.Field("_useItemDataId", _useItemDataId);
  archive.Field("_weaponContainer", _weaponContainer);
}

}  // namespace Implementations::Gear
