#include "Factories/Specifics/DevicesFactory.h"

#include <stdexcept>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/DataAttributeCopy.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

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
  const auto found = _deviceContracts.find(ItemId(*itemData));
  if (found == _deviceContracts.end()) co_return DeviceHandle();
  co_return co_await SpawnDevice(found->second, std::move(itemData), parent);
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
  transform.SetLocalPosition(glm::vec3(0.0f));
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (itemData) Fundamentals::CopyDataAttributes(*itemData, *device.Get());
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
  const glm::vec3 scale = transform.LocalScale();
  transform.SetParent(nullptr, true);
  transform.SetLocalScale(scale);
}

void DevicesFactory::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_deviceContracts", _deviceContracts);
  if (!archive.IsReading()) return;
  for (const auto& [id, contract] : _deviceContracts)
    if (!contract) archive.Fail("expected \"_deviceContracts\" entry \"" + id + "\" to hold a contract, found null");
}

}  // namespace Implementations::Factories
