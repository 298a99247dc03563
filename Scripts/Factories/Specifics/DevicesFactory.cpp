/*
 * Turns an item into a placed device through three overloads that feed one another: an item id is
 * resolved to item data, the id inside that data selects a contract, and the contract overload
 * does the spawning. A lookup that finds nothing ends in an empty handle, whereas a missing assets
 * manager throws in the last overload. ReleaseDevice takes the device back and detaches it from
 * its parent.
 */
#include "Factories/Specifics/DevicesFactory.h"

#include <stdexcept>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/DataAttributeCopy.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Factories {

namespace {


std::string ItemId(const Fundamentals::IAttributable& itemData) {
  const auto id = itemData.GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

}  // namespace

Engine::Task<DevicesFactory::DeviceHandle> DevicesFactory::SpawnDevice(
    std::shared_ptr<const Fundamentals::IAttributable> itemData, Engine::Transform* parent) {
  if (!itemData) co_return DeviceHandle();
  const auto found = _deviceContracts.find(Items::ItemKey(ItemId(*itemData)));
  if (found == _deviceContracts.end()) co_return DeviceHandle();
  // The contract is copied out of the map into a by-value parameter, so the spawn shares its
  // ownership while suspended, even if the map entry is replaced meanwhile.
  co_return co_await SpawnDevice(found->second, std::move(itemData), parent);
}

Engine::Task<DevicesFactory::DeviceHandle> DevicesFactory::SpawnDevice(const std::string& itemId,
                                                                       Engine::Transform* parent) {
  std::shared_ptr<const Fundamentals::IAttributable> itemData =
      _itemsManager != nullptr ? _itemsManager->GetItemData(itemId) : nullptr;
  if (!itemData) co_return DeviceHandle();
  co_return co_await SpawnDevice(std::move(itemData), parent);
}

Engine::Task<DevicesFactory::DeviceHandle> DevicesFactory::SpawnDevice(
    std::shared_ptr<Contract> contract, std::shared_ptr<const Fundamentals::IAttributable> itemData,
    Engine::Transform* parent) {
  if (_assetsManager == nullptr)
    throw std::logic_error("DevicesFactory: spawned before it was injected with the assets manager");
  if (!contract) co_return DeviceHandle();
  _assetsManager->EnqueueContract(contract);
  const DeviceHandle device = co_await _assetsManager->GetAsset<Combat::Device>(contract, parent);
  if (!device) co_return DeviceHandle();
  Engine::Transform& transform = device->GetGameObject().GetTransform();
  // ReleaseDevice leaves a device at its last world pose, so a reused one needs its local pose
  // reset here. The quaternion arguments are in the order w, x, y, z.
  transform.SetLocalPosition(glm::vec3(0.0f));
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (itemData) Fundamentals::CopyDataAttributes(*itemData, *device.Get());
  // Written on every spawn, also without item data, so that a reused device does not keep the id
  // of the item it stood for before.
  Fundamentals::GetOrAddAttribute<Gameplay::ParametersTag, Items::ItemAttribute>(*device.Get())
      ->SetValue(itemData ? ItemId(*itemData) : std::string());
  // The device can be destroyed during this wait too, so the handle returned afterwards may
  // already have ended and has to be tested before use.
  co_await Engine::NextFrame(Engine::FramePhase::Initialization, Engine::CancellationToken::None());
  co_return device;
}

void DevicesFactory::ReleaseDevice(const DeviceHandle& device) {
  Combat::Device* held = device.Get();
  if (held == nullptr) return;
  held->Release();
  // Releasing may have ended the device (a revoked contract destroys it on return).
  if (!device.IsValid()) return;
  Engine::Transform& transform = held->GetGameObject().GetTransform();
  // The local scale is read before detaching because keeping the world pose recomputes it. A
  // device of local scale 1 under a parent of scale 2 would become 2 at the root; writing the
  // saved 1 back stops the size from drifting with each reuse.
  const glm::vec3 scale = transform.LocalScale();
  transform.SetParent(nullptr, true);
  transform.SetLocalScale(scale);
}

void DevicesFactory::Serialize(Engine::JsonArchive& archive) {
  // Written as an object keyed by item id.
  std::map<std::string, std::shared_ptr<Contract>> byId;
  for (const auto& [key, contract] : _deviceContracts) byId[key.Value] = contract;
  archive.Field("_deviceContracts", byId);
  if (!archive.IsReading()) return;
  // The table is rebuilt from byId, so an entry that is not in byId after the read is dropped.
  _deviceContracts.clear();
  for (const auto& [id, contract] : byId) {
    if (!contract) archive.Fail("expected \"_deviceContracts\" entry \"" + id + "\" to hold a contract, found null");
    _deviceContracts[Items::ItemKey(id)] = contract;
  }
}

}  // namespace Implementations::Factories
