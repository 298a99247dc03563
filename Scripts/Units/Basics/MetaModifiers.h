#pragma once

#include <string_view>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Units {

/// The enemy multipliers of one level: health and damage factors.
class MetaModifiers : public Engine::Registered<MetaModifiers, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.MetaModifiers, Game";

  MetaModifiers() = default;
  MetaModifiers(float healthModifier, float damageModifier)
      : _healthModifier(healthModifier), _damageModifier(damageModifier) {}

  float HealthModifier() const { return _healthModifier; }
  float DamageModifier() const { return _damageModifier; }

  /// Reads or writes "HealthModifier" and "DamageModifier".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  float _healthModifier = 0.0f;
  float _damageModifier = 0.0f;
};

}  // namespace Implementations::Units
