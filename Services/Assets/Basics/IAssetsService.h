#pragma once

#include <memory>

#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/AssetKind.h"
#include "Services/Assets/Basics/IAssetsContract.h"

namespace Services::Assets {

/// Routes each contract to the provider of its class.
class IAssetsService {
 public:
  virtual ~IAssetsService() = default;

  /// Completes with the provider's result for the contract, or at once with an
  /// empty one when no provider serves its class. Provider errors reach the caller.
  virtual Engine::Task<ProvidedAsset> GetAssetOfKind(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                                     Engine::Transform* container, ProgressCallback progress) = 0;
  /// Revokes the contract through its provider; nothing when there is none.
  virtual void RevokeAsset(const std::shared_ptr<IAssetsContract<>>& contract) = 0;

  /// The typed request: a handle to the new object or component, or the loaded
  /// asset; empty when there is none of kind T.
  template <class T>
  Engine::Task<AssetOf<T>> GetAsset(std::shared_ptr<IAssetsContract<>> contract, Engine::Transform* container = nullptr,
                                    ProgressCallback progress = {}) {
    const ProvidedAsset provided = co_await GetAssetOfKind(std::move(contract), AssetKind::Of<T>(), container, std::move(progress));
    co_return ResultAs<T>(provided);
  }
};

}  // namespace Services::Assets
