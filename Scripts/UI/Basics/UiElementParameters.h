#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"

namespace Implementations::UI {

class UiElement;

/// How to show one element class: the asset to instantiate (pooled, as a UI
/// element is an asset instance) and whether one shown instance is reused.
/// The default record has no contract and is not single-instance. Content:
/// {"Contract": {instantiate contract}, "IsSingleton": bool}.
class UiElementParameters : public Engine::Registered<UiElementParameters, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.UiElementParameters, Game";

  using Contract = ::Services::Assets::ReferenceInstantiateContract<UiElement>;

  UiElementParameters() = default;
  UiElementParameters(std::shared_ptr<Contract> contract, bool isSingleton)
      : _contract(std::move(contract)), _isSingleton(isSingleton) {}

  const std::shared_ptr<Contract>& GetContract() const { return _contract; }
  bool IsSingleton() const { return _isSingleton; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Contract> _contract;
  bool _isSingleton = false;
};

}  // namespace Implementations::UI
