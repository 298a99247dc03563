#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Combat {

/// Under `ParametersTag` of walking units: Euler angles in degrees by which the
/// move-direction handler rotates the unit's facing. Raises only `OnChanged`, on
/// every set, equal or not. Saves "_value". Compares by its own class.
class RotationOffsetAttribute : public Fundamentals::Cloneable<RotationOffsetAttribute, Fundamentals::IAttribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RotationOffsetAttribute, Game";

  const glm::vec3& Value() const { return _value; }
  const glm::vec3& GetValue() const { return _value; }

  /// Stores the angles (degrees) and raises `OnChanged`.
  void SetValue(const glm::vec3& eulerDegrees);
  /// Takes the angles of another `RotationOffsetAttribute` and raises `OnChanged`.
  void SetInstance(const Fundamentals::IAttribute* attribute) override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  glm::vec3 _value{0.0f};
};

}  // namespace Implementations::Combat
