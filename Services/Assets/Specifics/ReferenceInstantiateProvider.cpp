#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"

#include <cassert>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Waits.h"
#include "Services/Assets/Specifics/Detail/RequestedContainer.h"

namespace Services::Assets {
namespace {

using Contract = ReferenceInstantiateContract<>;

Engine::ObjectHandle& HolderHandle() {
  static Engine::ObjectHandle holder;
  return holder;
}

void ReleaseCatalogueHold(const std::string& key) {
  if (Engine::SceneLoader* loader = Engine::SceneLoader::Current()) loader->Assets().Release(key);
}

Detail::InstancePool<Contract>::Hooks PoolHooks() {
  Detail::InstancePool<Contract>::Hooks hooks;
  hooks.count = [](const Contract& contract) { return contract.ReferencesCount(); };
  hooks.setCount = [](Contract& contract, int count) { contract.SetReferencesCount(count); };
  hooks.destroy = [](Contract& contract, Engine::GameObject& root) { contract.AssetReference().ReleaseInstance(root); };
  // The destroyed object still held the prefab for its instance.
  hooks.forget = [](Contract&, const std::string& key) { ReleaseCatalogueHold(key); };
  return hooks;
}

}  // namespace

ReferenceInstantiateProvider::ReferenceInstantiateProvider() : _assetsInstances(PoolHooks()) {}

ReferenceInstantiateProvider::~ReferenceInstantiateProvider() { _lifetime.Cancel(); }

Engine::GameObject& ReferenceInstantiateProvider::GetOrCreateInactiveTemplateParent() {
  Engine::ObjectHandle& holder = HolderHandle();
  if (Engine::GameObject* existing = holder.Get()) return *existing;
  Engine::SceneManager* scenes = Engine::SceneManager::Current();
  assert(scenes != nullptr && "the asset providers need a scene manager");
  Engine::GameObject& created =
      scenes->CreateObject(Engine::ObjectDef{.name = "Inactive Asset Holder", .scene = &scenes->KeptScene(), .active = false});
  holder = created.Handle();
  return created;
}

Engine::Task<ProvidedAsset> ReferenceInstantiateProvider::ProvideAsset(std::shared_ptr<IAssetsContract<>> contract,
                                                                       AssetKind kind, Engine::Transform* container,
                                                                       ProgressCallback progress) {
  std::shared_ptr<Contract> instantiate = std::dynamic_pointer_cast<Contract>(contract);
  if (!instantiate) co_return ProvidedAsset{};
  if (instantiate->IsPoolable()) co_return co_await GetAsset(std::move(instantiate), kind, container, std::move(progress));
  co_return co_await InstantiateAsset(std::move(instantiate), kind, container, std::move(progress));
}

Engine::Task<ProvidedAsset> ReferenceInstantiateProvider::GetAsset(std::shared_ptr<Contract> contract, AssetKind kind,
                                                                   Engine::Transform* container, ProgressCallback progress) {
  const std::string key = contract->AssetReference().Key();
  _assetsInstances.EnsurePool(key);
  Engine::Component* taken = nullptr;
  switch (_assetsInstances.Take(key, kind, taken)) {
    case Detail::InstancePool<Contract>::Taken::Empty:
      co_return co_await InstantiateAsset(std::move(contract), kind, container, std::move(progress));
    case Detail::InstancePool<Contract>::Taken::WrongKind:
      co_return ProvidedAsset{};
    case Detail::InstancePool<Contract>::Taken::Instance:
      break;
  }
  Engine::GameObject& root = dynamic_cast<IAssetInstance&>(*taken).AssetObject();
  const Detail::RequestedContainer target(container, contract->AssetContainer(), contract->HasAssetContainer());
  if (!target.Place(root)) {
    Engine::Log::Warning("Asset '{}' was not handed out: the container of its contract no longer exists", key);
    _assetsInstances.Release(taken->Handle());
    co_return ProvidedAsset{};
  }
  root.SetActive(true);
  co_return ProvidedAsset{root.Handle(), taken->Handle(), nullptr};
}

Engine::Task<ProvidedAsset> ReferenceInstantiateProvider::InstantiateAsset(std::shared_ptr<Contract> contract,
                                                                           AssetKind kind, Engine::Transform* container,
                                                                           ProgressCallback progress) {
  Engine::AssetReference& reference = contract->AssetReference();
  const std::string key = reference.Key();
  const Detail::RequestedContainer target(container, contract->AssetContainer(), contract->HasAssetContainer());
  const Engine::CancellationToken token = _lifetime.Token();

  // The template load of a poolable contract is made once and kept by its reference.
  const Engine::Operation<std::shared_ptr<Engine::Prefab>> load =
      reference.IsValid() ? Engine::Operation<std::shared_ptr<Engine::Prefab>>(reference.OperationHandle())
                          : reference.LoadAssetAsync<Engine::Prefab>();
  while (!load.IsDone()) {
    if (progress) progress(load.Progress());
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  }
  const std::shared_ptr<Engine::Prefab> prefab = load.Result();
  if (!load.Succeeded() || !prefab || prefab->Root() == nullptr) {
    Engine::Log::Error("Failed to load asset: {}", key);
    // A failed load is not kept: the next request with this reference loads again.
    if (reference.IsValid() && reference.OperationHandle().IsDone() && !reference.OperationHandle().Succeeded())
      reference.ReleaseAsset();
    co_return ProvidedAsset{};
  }

  const bool wasActive = prefab->Root()->ActiveSelf();
  Engine::Transform* parent = wasActive ? &GetOrCreateInactiveTemplateParent().GetTransform() : target.Get();
  if (!target.IsAvailable()) {
    Engine::Log::Warning("Asset '{}' was not instantiated: its container no longer exists", key);
    co_return ProvidedAsset{};
  }
  const Engine::Operation<Engine::ObjectHandle> made = reference.InstantiateAsync(parent);
  while (!made.IsDone()) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  Engine::GameObject* created = made.Result().Get();
  if (!made.Succeeded() || created == nullptr) co_return ProvidedAsset{};  // the scene layer logged why

  Engine::GameObject& root = *created;
  if (wasActive) root.SetActive(false);
  if (!target.Place(root)) {
    Engine::Log::Warning("Asset '{}' was not instantiated: its container no longer exists", key);
    reference.ReleaseInstance(root);
    co_return ProvidedAsset{};
  }
  root.SetActive(wasActive);

  Engine::Component* component = kind.form == AssetKind::Form::Component ? kind.findComponent(root) : nullptr;
  contract->SetReferencesCount(contract->ReferencesCount() + 1);
  if (component != nullptr) {
    if (auto* instance = dynamic_cast<IAssetInstance*>(component)) {
      instance->SetAssetGUID(key);
      _assetsInstances.AddInUse(key, *component, *instance, contract);
    } else {
      RecordObject(contract, root);
    }
    co_return ProvidedAsset{root.Handle(), component->Handle(), nullptr};
  }
  RecordObject(contract, root);
  if (kind.form == AssetKind::Form::Object) co_return ProvidedAsset{root.Handle(), {}, nullptr};
  co_return ProvidedAsset{};
}

void ReferenceInstantiateProvider::RecordObject(const std::shared_ptr<Contract>& contract, Engine::GameObject& root) {
  RecordedObjects& recorded = _assetsObjects[contract.get()];
  recorded.contract = contract;
  recorded.objects.push_back(root.Handle());
}

void ReferenceInstantiateProvider::ReleaseAsset(const std::shared_ptr<IAssetsContract<>>& contract) {
  std::shared_ptr<Contract> instantiate = std::dynamic_pointer_cast<Contract>(contract);
  if (!instantiate) return;
  if (!instantiate->IsPoolable()) {
    ReleaseRecordedObjects(instantiate);
    return;
  }
  // The reference keeps its template load: a later request instantiates at once.
  _assetsInstances.Revoke(instantiate);
}

void ReferenceInstantiateProvider::ReleaseRecordedObjects(const std::shared_ptr<Contract>& contract) {
  auto found = _assetsObjects.find(contract.get());
  if (found == _assetsObjects.end()) return;
  Engine::AssetReference& reference = contract->AssetReference();
  // Taken out first: the list never keeps objects already released.
  const std::vector<Engine::ObjectHandle> objects = std::move(found->second.objects);
  _assetsObjects.erase(found);
  for (const Engine::ObjectHandle& handle : objects) {
    assert(contract->ReferencesCount() > 0 && "a contract counts fewer objects than its provider made for it");
    contract->SetReferencesCount(contract->ReferencesCount() - 1);
    if (Engine::GameObject* object = handle.Get()) {
      reference.ReleaseInstance(*object);
    } else {
      Engine::Log::Error("Asset is Null. Memory leak.");
      ReleaseCatalogueHold(reference.Key());
    }
  }
  if (contract->ReferencesCount() > 0) {
    // Objects it did not record are still out: the template stays loaded for them.
    Engine::Log::Error("Release asset failed.");
    return;
  }
  reference.ReleaseAsset();
}

}  // namespace Services::Assets
