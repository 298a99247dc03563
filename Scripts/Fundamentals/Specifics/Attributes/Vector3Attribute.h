#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Fundamentals {

/// A vector of three floats. `SetValue` and `SetInstance` always raise both
/// events. It has no saved member: its value comes from authored data or code.
class Vector3Attribute : public Cloneable<Vector3Attribute, IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.Vector3Attribute, Game";

  /// Raised with the stored vector after `OnChanged`.
  Engine::Event<const glm::vec3&> OnValueChanged;

  const glm::vec3& Value() const { return _value; }

  virtual void SetValue(const glm::vec3& value);
  void SetInstance(const IAttribute* attribute) override;
  /// Adds the other vector to this one (component-wise) through `SetValue`.
  void UpdateInstance(const IAttribute* attribute);

 protected:
  glm::vec3 _value{0.0f};
};

}  // namespace Implementations::Fundamentals
