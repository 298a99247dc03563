#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Fundamentals/Specifics/Attributes/StringAttribute.h"

namespace Implementations::Fundamentals {

/// The name of a unit's class, shown by the class view.
class ClassUnitAttribute : public Cloneable<ClassUnitAttribute, StringAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ClassUnitAttribute, Game";

  ClassUnitAttribute() = default;
  /// Holds the text at once, without events.
  explicit ClassUnitAttribute(std::string value) { _value = std::move(value); }
};

}  // namespace Implementations::Fundamentals
