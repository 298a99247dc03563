#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Services/Assets/Basics/AssetsProvider.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "Services/Assets/Specifics/Detail/InstancePool.h"

namespace Services::Assets {

/// Serves `ReferenceInstantiateContract`: loads a contract's prefab by key,
/// instantiates it and keeps one pool of returned instances per key.
///
/// New objects of an active template are built under an inactive holder kept
/// across scene loads, so their components are injected (by the scene layer's
/// injection hook, which sees every copy before it is placed) before they wake
/// under their container. Each instance is charged to the contract whose
/// request made it; revoking a contract destroys its pooled instances at once
/// and its instances in use when they come back. A failed template load is
/// logged as "Failed to load asset: <key>" and dropped, so a later request
/// loads again.
class ReferenceInstantiateProvider : public AssetsProvider<ReferenceInstantiateContract<>> {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.ReferenceInstantiateProvider, Game";
  using RegisteredBases = Engine::BasesOf<ReferenceInstantiateProvider, IAssetsProvider>;

  using Contract = ReferenceInstantiateContract<>;

  ReferenceInstantiateProvider();
  /// Ends the requests still loading (as cancelled) and stops listening to instances.
  ~ReferenceInstantiateProvider() override;

  Engine::Task<ProvidedAsset> ProvideAsset(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                           Engine::Transform* container, ProgressCallback progress) override;
  void ReleaseAsset(const std::shared_ptr<IAssetsContract<>>& contract) override;

  /// The pooled path: the first instance returned for the contract's key, made
  /// active under the container keeping its local pose; a new one when the pool is empty.
  Engine::Task<ProvidedAsset> GetAsset(std::shared_ptr<Contract> contract, AssetKind kind, Engine::Transform* container,
                                       ProgressCallback progress);
  /// A new object: waits for the template load frame by frame, then instantiates it.
  Engine::Task<ProvidedAsset> InstantiateAsset(std::shared_ptr<Contract> contract, AssetKind kind,
                                               Engine::Transform* container, ProgressCallback progress);

  /// Instances in the pool of a key.
  std::size_t PooledCount(const std::string& key) const { return _assetsInstances.PooledCount(key); }
  /// True while a revoked contract still has instances out.
  bool IsWaiting(const Contract& contract) const { return _assetsInstances.IsWaiting(contract); }

  /// The inactive holder that new objects of active templates are built under;
  /// one for all providers, in the scene kept across loads, made on first use.
  static Engine::GameObject& GetOrCreateInactiveTemplateParent();

 private:
  struct RecordedObjects {
    std::shared_ptr<Contract> contract;
    std::vector<Engine::ObjectHandle> objects;
  };

  void RecordObject(const std::shared_ptr<Contract>& contract, Engine::GameObject& root);
  void ReleaseRecordedObjects(const std::shared_ptr<Contract>& contract);

  Detail::InstancePool<Contract> _assetsInstances;
  std::unordered_map<const Contract*, RecordedObjects> _assetsObjects;  // objects not pooled, per contract
  Engine::CancellationSource _lifetime;
};

}  // namespace Services::Assets
