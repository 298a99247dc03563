#pragma once

#include "Services/Assets/Basics/IAssetsProvider.h"

namespace Services::Assets {

/// The base of the providers, over the contract class they serve. Providers
/// have no authored fields and nothing to inject unless a derived class adds it.
template <class TContract>
class AssetsProvider : public IAssetsProvider {
 public:
  std::type_index AssetsContractType() const override { return typeid(TContract); }
  bool ServesContract(const IAssetsContract<>& contract) const override {
    return dynamic_cast<const TContract*>(&contract) != nullptr;
  }
  void Serialize(Engine::JsonArchive&) override {}
  void InjectWith(Engine::Resolver&) override {}
};

}  // namespace Services::Assets
