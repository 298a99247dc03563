#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Fundamentals {

/// A colour of four floats (r, g, b, a), set from authored data or another
/// colour. `SetInstance` counts colours whose squared distance over the four
/// channels is below 9.99999944e-11 as equal and changes nothing then. Saves
/// "_value" as [r, g, b, a].
class ColorAttribute : public Cloneable<ColorAttribute, IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ColorAttribute, Game";

  /// Raised with the stored colour after `OnChanged`.
  Engine::Event<const glm::vec4&> OnValueChanged;

  const glm::vec4& Value() const { return _value; }

  void SetInstance(const IAttribute* attribute) override;

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  glm::vec4 _value{0.0f};
};

}  // namespace Implementations::Fundamentals
