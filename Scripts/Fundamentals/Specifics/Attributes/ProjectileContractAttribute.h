#pragma once

#include <memory>
#include <string_view>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/InstantiateContractAttribute.h"

namespace Implementations::Fundamentals {

/// Under `StaticsTag` of a weapon's item data: the projectile the weapon fires.
class ProjectileContractAttribute
    : public Cloneable<ProjectileContractAttribute, InstantiateContractAttribute<Combat::Projectile>,
                       ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ProjectileContractAttribute, Game";
  using RegisteredBases = Engine::BasesOf<ProjectileContractAttribute, IAttribute>;

  ProjectileContractAttribute() = default;
  explicit ProjectileContractAttribute(std::shared_ptr<Contract> contract) { UpdateValue(std::move(contract)); }

  /// Takes the contract object of another `ProjectileContractAttribute`.
  void SetInstance(const IAttribute* attribute) override {
    if (const auto* other = AttributeCast<ProjectileContractAttribute>(attribute)) UpdateValue(other->Value());
  }
};

}  // namespace Implementations::Fundamentals
