#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Skills {

/// Under `StaticsTag` of a weapon's item data: the skill key of the weapon's merge line.
/// Every set raises `OnChanged`, even of the text already held; taking over copies the
/// text only from another `UpgradeKeyAttribute` and raises `OnChanged` either way.
class UpgradeKeyAttribute : public Fundamentals::Cloneable<UpgradeKeyAttribute, Fundamentals::IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.UpgradeKeyAttribute, Game";

  UpgradeKeyAttribute() = default;
  /// Holds the key at once, without events.
  explicit UpgradeKeyAttribute(std::string value) : _value(std::move(value)) {}

  const std::string& Value() const { return _value; }
  void SetValue(std::string value) {
    _value = std::move(value);
    OnChanged.Raise(*this);
  }

  void SetInstance(const Fundamentals::IAttribute* attribute) override {
    if (const auto* other = Fundamentals::AttributeCast<UpgradeKeyAttribute>(attribute)) _value = other->_value;
    OnChanged.Raise(*this);
  }

  void Serialize(Engine::JsonArchive& archive) override { archive.Field("_value", _value); }

 private:
  std::string _value;
};

}  // namespace Implementations::Skills
