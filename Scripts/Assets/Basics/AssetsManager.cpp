/*
 * Forwards immediate revokes to the asset service and keeps a deferred queue beside it. The vector
 * holds order and ownership, the set holds raw addresses to catch duplicates, and the two must
 * change together. Construct has to run before either revoke path.
 */
#include "Assets/Basics/AssetsManager.h"

#include <exception>

#include "Engine/Core/Log.h"

namespace Implementations::Assets {

void AssetsManager::Construct(std::shared_ptr<::Services::Assets::IAssetsService> assetsService) {
  _assetsService = std::move(assetsService);
}

void AssetsManager::RevokeAsset(const ContractPtr& contract) { _assetsService->RevokeAsset(contract); }

void AssetsManager::EnqueueContract(ContractPtr contract) {
  // Identity is the address, so two separate contracts for the same asset both queue.
  if (!contract || !_queued.insert(contract.get()).second) return;
  _assetsToRevoke.push_back(std::move(contract));
}

void AssetsManager::RevokeQueuedContracts() {
  // Taken out first: a failure never leaves revoked contracts queued for the next switch.
  std::vector<ContractPtr> queued = std::move(_assetsToRevoke);
  _assetsToRevoke.clear();
  // Cleared before the walk, so a contract can be queued afresh even while the walk runs.
  _queued.clear();
  std::exception_ptr firstFailure;
  for (const ContractPtr& contract : queued) {
    try {
      _assetsService->RevokeAsset(contract);
    } catch (const std::exception& error) {
      if (!firstFailure) firstFailure = std::current_exception();
      else Engine::Log::Error("Revoking a queued contract failed too: {}", error.what());
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace Implementations::Assets
