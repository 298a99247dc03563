#pragma once

#include <string_view>

#include "Gear/Specifics/Attributes/EquipmentAttribute.h"

// The slot classes. They hold nothing beyond their base, so they share this catalogue
// header. The five leaf slots compare by their own class and hash their class name, so a
// fresh instance finds the slot of its class in a container; the two groups keep identity.
namespace Implementations::Gear {

class WeaponAttribute : public Fundamentals::Cloneable<WeaponAttribute, EquipmentAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.WeaponAttribute, Game";
};
class GarmentAttribute : public Fundamentals::Cloneable<GarmentAttribute, EquipmentAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.GarmentAttribute, Game";
};

/// The main weapon slot (pistols, rifles, UZIs).
class MainWeaponAttribute
    : public Fundamentals::Cloneable<MainWeaponAttribute, WeaponAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.MainWeaponAttribute, Game";
};
/// A unit's second weapon; not one of the player's saved slots.
class SecondWeaponAttribute
    : public Fundamentals::Cloneable<SecondWeaponAttribute, WeaponAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.SecondWeaponAttribute, Game";
};
class ArmorAttribute
    : public Fundamentals::Cloneable<ArmorAttribute, GarmentAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.ArmorAttribute, Game";
};
class HatAttribute : public Fundamentals::Cloneable<HatAttribute, GarmentAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.HatAttribute, Game";
};
class BagAttribute : public Fundamentals::Cloneable<BagAttribute, GarmentAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.BagAttribute, Game";
};

}  // namespace Implementations::Gear
