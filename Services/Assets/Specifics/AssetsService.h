#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Services/Assets/Basics/IAssetsProvider.h"
#include "Services/Assets/Basics/IAssetsService.h"

namespace Services::Assets {

/// The asset service: one provider per contract class. A contract goes to the
/// provider of its exact class, else to the first provider (in list order)
/// whose class is a base of its class; that choice is remembered for the class.
class AssetsService : public IAssetsService {
 public:
  /// Enters each provider under its contract class, in list order. Throws
  /// `std::invalid_argument` for a missing provider or two serving one class.
  explicit AssetsService(std::vector<std::shared_ptr<IAssetsProvider>> assetsProviders);

  Engine::Task<ProvidedAsset> GetAssetOfKind(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                             Engine::Transform* container, ProgressCallback progress) override;
  void RevokeAsset(const std::shared_ptr<IAssetsContract<>>& contract) override;

  /// The provider that serves the contract's class, or null.
  IAssetsProvider* GetAssetsProvider(const IAssetsContract<>& contract);

 private:
  std::vector<std::shared_ptr<IAssetsProvider>> _assetsProviders;      // in list order
  std::unordered_map<std::type_index, IAssetsProvider*> _providersByClass;  // exact classes, and those looked up
};

}  // namespace Services::Assets
