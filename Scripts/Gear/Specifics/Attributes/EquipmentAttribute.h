#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Gear {

/// An equipment slot: the unique id of the owned item worn there (or, on a character
/// whose handlers read data ids, an item data id); empty means nothing is worn. Only
/// "_value" is saved. A set of the held non-empty text raises nothing; any other set
/// stores it and raises `OnChanged`, then `OnValueChanged`. This class and its two
/// groups (`WeaponAttribute`, `GarmentAttribute`) compare by identity; the five slot
/// classes compare by their own class.
class EquipmentAttribute : public Fundamentals::Cloneable<EquipmentAttribute, Fundamentals::IAttribute,
                                                          Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.EquipmentAttribute, Game";

  /// Raised with the new text after `OnChanged`.
  Engine::Event<const std::string&> OnValueChanged;

  EquipmentAttribute() = default;
  explicit EquipmentAttribute(std::string value) : _value(std::move(value)) {}

  const std::string& Value() const { return _value; }
  void SetValue(std::string value) { UpdateValue(std::move(value)); }
  /// Takes the value of any equipment slot (of whatever class); nothing for null or another kind.
  void SetInstance(const Fundamentals::IAttribute* attribute) override;
  void UpdateInstance(const Fundamentals::IAttribute* attribute) { SetInstance(attribute); }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void UpdateValue(std::string value);

 private:
  std::string _value;
};

}  // namespace Implementations::Gear
