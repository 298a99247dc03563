#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Units {

/// The valueless base of the unit-category markers, kept under `StaticsTag` of a
/// unit definition. `Type` is the authored "_type" (empty unless authored); the
/// fixed kinds override it. A marker raises nothing; `SetInstance` only takes over
/// the stored category text, so a copy keeps it.
class UnitTypeAttribute : public Fundamentals::Cloneable<UnitTypeAttribute, Fundamentals::IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UnitTypeAttribute, Game";

  UnitTypeAttribute() = default;
  /// Holds the category text at once.
  explicit UnitTypeAttribute(std::string type) : _type(std::move(type)) {}

  /// The category of the unit.
  virtual std::string Type() const { return _type; }

  void SetInstance(const Fundamentals::IAttribute* attribute) override {
    if (const auto* other = Fundamentals::AttributeCast<UnitTypeAttribute>(attribute)) _type = other->_type;
  }

  void Serialize(Engine::JsonArchive& archive) override { archive.Field("_type", _type); }

 protected:
  std::string _type;
};

}  // namespace Implementations::Units
