#include "Services/Assets/Specifics/ReferenceLoadProvider.h"

#include "Engine/Tasks/Waits.h"

namespace Services::Assets {
namespace {

ProvidedAsset OfKind(const std::shared_ptr<Engine::ISerializable>& asset, const AssetKind& kind) {
  if (!asset || kind.form != AssetKind::Form::Asset || !kind.isAsset(*asset)) return {};
  return ProvidedAsset{{}, {}, asset};
}

}  // namespace

ReferenceLoadProvider::~ReferenceLoadProvider() { _lifetime.Cancel(); }

Engine::Task<> ReferenceLoadProvider::WaitFor(Load load, ProgressCallback progress) {
  while (!load.IsDone()) {
    if (progress) progress(load.Progress());
    co_await Engine::NextFrame(Engine::FramePhase::Update, _lifetime.Token());
  }
}

void ReferenceLoadProvider::DropFailed(const std::string& key) {
  auto found = _assetsOperationHandles.find(key);
  if (found != _assetsOperationHandles.end() && found->second.IsDone() && !found->second.Succeeded())
    _assetsOperationHandles.erase(found);
}

Engine::Task<ProvidedAsset> ReferenceLoadProvider::ProvideAsset(std::shared_ptr<IAssetsContract<>> contract,
                                                                AssetKind kind, Engine::Transform*,
                                                                ProgressCallback progress) {
  std::shared_ptr<Contract> loadContract = std::dynamic_pointer_cast<Contract>(contract);
  if (!loadContract) co_return ProvidedAsset{};
  Engine::AssetReference& reference = loadContract->AssetReference();
  const std::string key = reference.Key();

  if (auto cached = _assetsOperationHandles.find(key); cached != _assetsOperationHandles.end()) {
    const Load load = cached->second;
    co_await WaitFor(load, {});
    DropFailed(key);
    const ProvidedAsset result = OfKind(load.Result(), kind);
    loadContract->SetAssetObject(result.asset);
    co_return result;
  }
  if (const std::shared_ptr<Engine::ISerializable>& held = loadContract->AssetObject()) co_return OfKind(held, kind);

  const Load load = reference.LoadAssetAsync<Engine::ISerializable>();
  _assetsOperationHandles[key] = load;
  co_await WaitFor(load, std::move(progress));
  if (!load.Succeeded()) {
    DropFailed(key);
    // The reference lets go of its failed load too, so that it can load again.
    if (reference.IsValid() && reference.OperationHandle().IsDone() && !reference.OperationHandle().Succeeded())
      reference.ReleaseAsset();
    co_return ProvidedAsset{};
  }
  const ProvidedAsset result = OfKind(load.Result(), kind);
  loadContract->SetAssetObject(result.asset);
  co_return result;
}

void ReferenceLoadProvider::ReleaseAsset(const std::shared_ptr<IAssetsContract<>>& contract) {
  std::shared_ptr<Contract> loadContract = std::dynamic_pointer_cast<Contract>(contract);
  if (!loadContract) return;
  loadContract->SetAssetObject(nullptr);
  _assetsOperationHandles.erase(loadContract->AssetReference().Key());
  loadContract->AssetReference().ReleaseAsset();
}

}  // namespace Services::Assets
