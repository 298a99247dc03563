#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "Engine/Content/Prefab.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/IAssetsService.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "Services/Assets/Basics/ReferenceLoadContract.h"

namespace Implementations::Assets {

using ContractPtr = std::shared_ptr<::Services::Assets::IAssetsContract<>>;

/// The game's access to the asset service: asks for assets, preloads
/// templates, revokes a contract's assets at once, and remembers the contracts
/// whose assets go together at the next scene switch (`RevokeQueuedContracts`).
class AssetsManager {
 public:
  void Construct(std::shared_ptr<::Services::Assets::IAssetsService> assetsService);

  /// The asset of the contract: a handle to a new (or pooled) object or
  /// component, or a loaded asset; empty when there is none of kind T.
  template <class T>
  Engine::Task<::Services::Assets::AssetOf<T>> GetAsset(ContractPtr contract, Engine::Transform* container = nullptr) {
    return _assetsService->GetAsset<T>(std::move(contract), container);
  }

  /// Loads a contract's template without instantiating it and queues the load
  /// for release at the next switch. An instantiate contract gets a new load
  /// contract for its key each time; a load contract is used itself; any other
  /// contract gives no result and queues nothing.
  template <class T = Engine::Prefab>
  Engine::Task<std::shared_ptr<T>> PreloadAsset(ContractPtr contract);

  /// Releases the contract's assets now.
  void RevokeAsset(const ContractPtr& contract);
  /// Queues the contract for release at the next switch, once.
  void EnqueueContract(ContractPtr contract);
  /// Revokes every queued contract in the order first queued and empties the
  /// queue. Each contract leaves the queue before it is revoked and the walk
  /// goes on past a failure: the first failure is rethrown after the walk, the
  /// others are logged.
  void RevokeQueuedContracts();

  /// The contracts queued since the last switch, in order.
  const std::vector<ContractPtr>& QueuedContracts() const { return _assetsToRevoke; }

 private:
  std::shared_ptr<::Services::Assets::IAssetsService> _assetsService;
  std::vector<ContractPtr> _assetsToRevoke;
  std::unordered_set<const ::Services::Assets::IAssetsContract<>*> _queued;  // identities in `_assetsToRevoke`
};

template <class T>
Engine::Task<std::shared_ptr<T>> AssetsManager::PreloadAsset(ContractPtr contract) {
  namespace Service = ::Services::Assets;
  std::shared_ptr<Service::ReferenceLoadContract<>> load;
  if (auto instantiate = std::dynamic_pointer_cast<Service::ReferenceInstantiateContract<>>(contract))
    load = std::make_shared<Service::ReferenceLoadContract<T>>(instantiate->AssetReference());
  else
    load = std::dynamic_pointer_cast<Service::ReferenceLoadContract<>>(contract);
  if (!load) co_return nullptr;
  std::shared_ptr<T> asset = co_await _assetsService->GetAsset<T>(load);
  EnqueueContract(load);
  co_return asset;
}

}  // namespace Implementations::Assets
