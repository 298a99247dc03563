#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/InstantiateContractAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"

namespace Implementations::Fundamentals {

/// Under `StaticsTag` of a weapon's item data: the projectile the weapon fires.
/// The attribute model knows no projectile: the combat code names its projectile
/// kind as `TProjectile` and registers that one attribute under this "$type".
template <class TProjectile>
class ProjectileContractAttribute
    : public Cloneable<ProjectileContractAttribute<TProjectile>, InstantiateContractAttribute<TProjectile>,
                       ClassEquality::Inherited> {
  static_assert(std::is_base_of_v<AttributableSceneObject, TProjectile>,
                "a projectile is a pooled attributable scene object");

 public:
  using Contract = typename InstantiateContractAttribute<TProjectile>::Contract;

  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ProjectileContractAttribute, Game";
  using RegisteredBases = Engine::BasesOf<ProjectileContractAttribute, IAttribute>;

  ProjectileContractAttribute() = default;
  explicit ProjectileContractAttribute(std::shared_ptr<Contract> contract) { this->UpdateValue(std::move(contract)); }

  /// Takes the contract object of another `ProjectileContractAttribute`.
  void SetInstance(const IAttribute* attribute) override {
    if (const auto* other = AttributeCast<ProjectileContractAttribute>(attribute)) this->UpdateValue(other->Value());
  }
};

}  // namespace Implementations::Fundamentals
