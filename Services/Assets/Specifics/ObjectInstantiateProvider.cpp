#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"

#include <cassert>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Services/Assets/Specifics/Detail/RequestedContainer.h"

namespace Services::Assets {
namespace {

using Contract = ObjectInstantiateContract<>;

Detail::InstancePool<Contract>::Hooks PoolHooks() {
  Detail::InstancePool<Contract>::Hooks hooks;
  hooks.count = [](const Contract& contract) { return contract.ObjectsCount(); };
  hooks.setCount = [](Contract& contract, int count) { contract.SetObjectsCount(count); };
  hooks.destroy = [](Contract&, Engine::GameObject& root) { root.Destroy(); };
  hooks.forget = [](Contract&, const std::string&) {};
  return hooks;
}

}  // namespace

ObjectInstantiateProvider::ObjectInstantiateProvider() : _assetsInstances(PoolHooks()) {}

ObjectInstantiateProvider::~ObjectInstantiateProvider() = default;

std::string ObjectInstantiateProvider::KeyOf(const Contract& contract) {
  return std::to_string(contract.TemplateInstanceId());
}

Engine::Task<ProvidedAsset> ObjectInstantiateProvider::ProvideAsset(std::shared_ptr<IAssetsContract<>> contract,
                                                                    AssetKind kind, Engine::Transform* container,
                                                                    ProgressCallback) {
  std::shared_ptr<Contract> objectContract = std::dynamic_pointer_cast<Contract>(contract);
  if (!objectContract) co_return ProvidedAsset{};
  if (objectContract->IsPoolable()) co_return GetAsset(objectContract, kind, container);
  co_return InstantiateAsset(objectContract, kind, container);
}

ProvidedAsset ObjectInstantiateProvider::GetAsset(const std::shared_ptr<Contract>& contract, const AssetKind& kind,
                                                  Engine::Transform* container) {
  const std::string key = KeyOf(*contract);
  _assetsInstances.EnsurePool(key);
  Engine::Component* taken = nullptr;
  switch (_assetsInstances.Take(key, kind, taken)) {
    case Detail::InstancePool<Contract>::Taken::Empty:
      return InstantiateAsset(contract, kind, container);
    case Detail::InstancePool<Contract>::Taken::WrongKind:
      return {};
    case Detail::InstancePool<Contract>::Taken::Instance:
      break;
  }
  Engine::GameObject& root = dynamic_cast<IAssetInstance&>(*taken).AssetObject();
  const Detail::RequestedContainer target(container, contract->AssetContainer(), contract->HasAssetContainer());
  if (!target.Place(root)) {
    Engine::Log::Warning("Object '{}' was not handed out: the container of its contract no longer exists", key);
    _assetsInstances.Release(taken->Handle());
    return {};
  }
  root.SetActive(true);
  return ProvidedAsset{root.Handle(), taken->Handle(), nullptr};
}

ProvidedAsset ObjectInstantiateProvider::InstantiateAsset(const std::shared_ptr<Contract>& contract,
                                                          const AssetKind& kind, Engine::Transform* container) {
  Engine::GameObject* templateObject = contract->TemplateObject();
  if (templateObject == nullptr) {
    Engine::Log::Error("Cannot instantiate an object contract without a template object: set its \"_assetObject\"");
    return {};
  }
  const std::string key = KeyOf(*contract);
  const Detail::RequestedContainer target(container, contract->AssetContainer(), contract->HasAssetContainer());
  if (!target.IsAvailable()) {
    Engine::Log::Warning("Object '{}' was not instantiated: its container no longer exists", key);
    return {};
  }
  Engine::GameObject* created = nullptr;
  try {
    // The scene layer injects the copy (its injection hook) before it is placed and woken.
    created = &templateObject->Manager().Instantiate(*templateObject, target.Get());
  } catch (const std::exception& error) {
    Engine::Log::Error("Failed to instantiate object '{}': {}", key, error.what());
    return {};
  }
  Engine::GameObject& root = *created;
  contract->SetObjectsCount(contract->ObjectsCount() + 1);
  Engine::Component* component = kind.form == AssetKind::Form::Component ? kind.findComponent(root) : nullptr;
  if (component != nullptr) {
    if (auto* instance = dynamic_cast<IAssetInstance*>(component)) {
      instance->SetAssetGUID(key);
      _assetsInstances.AddInUse(key, *component, *instance, contract);
      return ProvidedAsset{root.Handle(), component->Handle(), nullptr};
    }
  }
  RecordedObjects& recorded = _assetsObjects[contract.get()];
  recorded.contract = contract;
  recorded.objects.push_back(root.Handle());
  if (component != nullptr) return ProvidedAsset{root.Handle(), component->Handle(), nullptr};
  if (kind.form == AssetKind::Form::Object) return ProvidedAsset{root.Handle(), {}, nullptr};
  return {};
}

void ObjectInstantiateProvider::ReleaseAsset(const std::shared_ptr<IAssetsContract<>>& contract) {
  std::shared_ptr<Contract> objectContract = std::dynamic_pointer_cast<Contract>(contract);
  if (!objectContract) return;
  if (objectContract->IsPoolable()) {
    _assetsInstances.Revoke(objectContract);
    return;
  }
  auto found = _assetsObjects.find(objectContract.get());
  if (found == _assetsObjects.end()) return;
  const std::vector<Engine::ObjectHandle> objects = std::move(found->second.objects);
  _assetsObjects.erase(found);
  for (const Engine::ObjectHandle& handle : objects) {
    if (Engine::GameObject* object = handle.Get()) object->Destroy();
    objectContract->SetObjectsCount(objectContract->ObjectsCount() - 1);
  }
}

}  // namespace Services::Assets
