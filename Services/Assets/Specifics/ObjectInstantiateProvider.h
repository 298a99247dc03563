#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Services/Assets/Basics/AssetsProvider.h"
#include "Services/Assets/Basics/ObjectInstantiateContract.h"
#include "Services/Assets/Specifics/Detail/InstancePool.h"

namespace Services::Assets {

/// Serves `ObjectInstantiateContract`: copies a template object held directly,
/// at once, with the pooling scheme of `ReferenceInstantiateProvider`; the pool
/// key is the decimal text of the template's engine instance id.
class ObjectInstantiateProvider : public AssetsProvider<ObjectInstantiateContract<>> {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.ObjectInstantiateProvider, Game";
  using RegisteredBases = Engine::BasesOf<ObjectInstantiateProvider, IAssetsProvider>;

  using Contract = ObjectInstantiateContract<>;

  ObjectInstantiateProvider();
  ~ObjectInstantiateProvider() override;

  Engine::Task<ProvidedAsset> ProvideAsset(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                           Engine::Transform* container, ProgressCallback progress) override;
  void ReleaseAsset(const std::shared_ptr<IAssetsContract<>>& contract) override;

  /// The pooled path: the first returned instance of the template, else a new copy.
  ProvidedAsset GetAsset(const std::shared_ptr<Contract>& contract, const AssetKind& kind, Engine::Transform* container);
  /// A new copy of the template under the container, keeping its local pose.
  ProvidedAsset InstantiateAsset(const std::shared_ptr<Contract>& contract, const AssetKind& kind,
                                 Engine::Transform* container);

  std::size_t PooledCount(const std::string& key) const { return _assetsInstances.PooledCount(key); }
  bool IsWaiting(const Contract& contract) const { return _assetsInstances.IsWaiting(contract); }

  /// The pool key of a contract's template.
  static std::string KeyOf(const Contract& contract);

 private:
  struct RecordedObjects {
    std::shared_ptr<Contract> contract;
    std::vector<Engine::ObjectHandle> objects;
  };

  Detail::InstancePool<Contract> _assetsInstances;
  std::unordered_map<const Contract*, RecordedObjects> _assetsObjects;
};

}  // namespace Services::Assets
