#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/InstantiateContractAttribute.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"

namespace Implementations::Fundamentals {

/// A contract from which the asset service makes a pooled scene object.
class SceneObjectContractAttribute
    : public Cloneable<SceneObjectContractAttribute, InstantiateContractAttribute<SceneObject>, ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SceneObjectContractAttribute, Game";
  using RegisteredBases = Engine::BasesOf<SceneObjectContractAttribute, IAttribute>;

  SceneObjectContractAttribute() = default;
  explicit SceneObjectContractAttribute(std::shared_ptr<Contract> contract) { UpdateValue(std::move(contract)); }

  /// Takes the contract object of another `SceneObjectContractAttribute`.
  void SetInstance(const IAttribute* attribute) override {
    if (const auto* other = AttributeCast<SceneObjectContractAttribute>(attribute)) UpdateValue(other->Value());
  }
};

}  // namespace Implementations::Fundamentals
