#include "Services/Assets/Specifics/AssetsService.h"

#include <stdexcept>

#include "Engine/Core/TypeRegistry.h"

namespace Services::Assets {
namespace {

std::string ClassName(std::type_index type) {
  if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type)) return info->name;
  return type.name();
}

}  // namespace

AssetsService::AssetsService(std::vector<std::shared_ptr<IAssetsProvider>> assetsProviders)
    : _assetsProviders(std::move(assetsProviders)) {
  for (std::size_t i = 0; i < _assetsProviders.size(); ++i) {
    const std::shared_ptr<IAssetsProvider>& provider = _assetsProviders[i];
    if (!provider)
      throw std::invalid_argument("AssetsService: provider " + std::to_string(i) +
                                  " of the list is missing; give one provider object per contract class");
    const auto [entry, added] = _providersByClass.emplace(provider->AssetsContractType(), provider.get());
    if (!added)
      throw std::invalid_argument("AssetsService: two providers serve " + ClassName(provider->AssetsContractType()) +
                                  "; keep one provider per contract class");
  }
}

IAssetsProvider* AssetsService::GetAssetsProvider(const IAssetsContract<>& contract) {
  const std::type_index type = typeid(contract);
  if (auto found = _providersByClass.find(type); found != _providersByClass.end()) return found->second;
  for (const std::shared_ptr<IAssetsProvider>& provider : _assetsProviders) {
    if (provider->ServesContract(contract)) {
      _providersByClass.emplace(type, provider.get());
      return provider.get();
    }
  }
  return nullptr;
}

Engine::Task<ProvidedAsset> AssetsService::GetAssetOfKind(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                                          Engine::Transform* container, ProgressCallback progress) {
  IAssetsProvider* provider = contract ? GetAssetsProvider(*contract) : nullptr;
  if (provider == nullptr) co_return ProvidedAsset{};
  co_return co_await provider->ProvideAsset(std::move(contract), kind, container, std::move(progress));
}

void AssetsService::RevokeAsset(const std::shared_ptr<IAssetsContract<>>& contract) {
  if (!contract) return;
  if (IAssetsProvider* provider = GetAssetsProvider(*contract)) provider->ReleaseAsset(contract);
}

}  // namespace Services::Assets
