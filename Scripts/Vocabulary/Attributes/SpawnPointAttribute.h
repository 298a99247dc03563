#pragma once

#include <memory>
#include <string_view>

#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"

namespace Implementations::Combat {

/// Under `ParametersTag` of devices and turrets: the muzzle transform, where
/// projectiles start. Like every transform attribute, values copied onto it never
/// replace its binding; its copy is a `SpawnPointAttribute` with the same transform.
class SpawnPointAttribute : public Fundamentals::Cloneable<SpawnPointAttribute, Fundamentals::TransformAttribute,
                                                           Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SpawnPointAttribute, Game";

  SpawnPointAttribute() = default;
  /// Binds the transform at once, without events.
  explicit SpawnPointAttribute(Engine::ComponentHandle<Engine::Transform> transform) { _value = transform; }

  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override {
    return std::make_shared<SpawnPointAttribute>(_value);
  }
};

}  // namespace Implementations::Combat
