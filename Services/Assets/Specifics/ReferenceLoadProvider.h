#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Services/Assets/Basics/AssetsProvider.h"
#include "Services/Assets/Basics/ReferenceLoadContract.h"

namespace Services::Assets {

/// Serves `ReferenceLoadContract`: loads the asset of a reference and keeps one
/// load per key, shared by every request for that key while it runs and after.
/// A failed load is dropped, so a later request for the key loads again.
class ReferenceLoadProvider : public AssetsProvider<ReferenceLoadContract<>> {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.ReferenceLoadProvider, Game";
  using RegisteredBases = Engine::BasesOf<ReferenceLoadProvider, IAssetsProvider>;

  using Contract = ReferenceLoadContract<>;

  /// Ends the requests still loading, as cancelled.
  ~ReferenceLoadProvider() override;

  Engine::Task<ProvidedAsset> ProvideAsset(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                           Engine::Transform* container, ProgressCallback progress) override;
  /// Clears the contract's asset, drops the key's load and releases the reference's own.
  void ReleaseAsset(const std::shared_ptr<IAssetsContract<>>& contract) override;

  /// True while a load of the key is kept.
  bool HoldsLoad(const std::string& key) const { return _assetsOperationHandles.contains(key); }

 private:
  using Load = Engine::Operation<std::shared_ptr<Engine::ISerializable>>;

  /// Waits for a load frame by frame, reporting its progress.
  Engine::Task<> WaitFor(Load load, ProgressCallback progress);
  /// Forgets the key's load when it failed.
  void DropFailed(const std::string& key);

  std::unordered_map<std::string, Load> _assetsOperationHandles;
  Engine::CancellationSource _lifetime;
};

}  // namespace Services::Assets
