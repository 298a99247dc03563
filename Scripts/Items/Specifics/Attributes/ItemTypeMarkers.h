#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemTypeAttribute.h"

// The item-kind markers and the other valueless item attributes. They hold
// nothing of their own, so they share this catalogue header. Each kind compares
// by its own class, so asking for `WeaponTypeAttribute` finds a pistol's marker.
namespace Implementations::Items {

/// A currency kind ("Bucks").
class CurrencyTypeAttribute : public Fundamentals::Cloneable<CurrencyTypeAttribute, Fundamentals::ItemTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.CurrencyTypeAttribute, Game";
};

/// Any equipment kind; `SortingOrder` orders the kinds in sorted lists and is written to records.
class EquipmentTypeAttribute
    : public Fundamentals::Cloneable<EquipmentTypeAttribute, Fundamentals::ItemTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.EquipmentTypeAttribute, Game";
  virtual int SortingOrder() const { return 0; }
  void Serialize(Engine::JsonArchive& archive) override;
};

class WeaponTypeAttribute : public Fundamentals::Cloneable<WeaponTypeAttribute, EquipmentTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.WeaponTypeAttribute, Game";
};
class PistolTypeAttribute : public Fundamentals::Cloneable<PistolTypeAttribute, WeaponTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.PistolTypeAttribute, Game";
};
class RifleTypeAttribute : public Fundamentals::Cloneable<RifleTypeAttribute, WeaponTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.RifleTypeAttribute, Game";
};
class UZITypeAttribute : public Fundamentals::Cloneable<UZITypeAttribute, WeaponTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.UZITypeAttribute, Game";
};
class ArmorTypeAttribute : public Fundamentals::Cloneable<ArmorTypeAttribute, EquipmentTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ArmorTypeAttribute, Game";
  int SortingOrder() const override { return 1; }
};
class HatTypeAttribute : public Fundamentals::Cloneable<HatTypeAttribute, EquipmentTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.HatTypeAttribute, Game";
  int SortingOrder() const override { return 2; }
};
class BagTypeAttribute : public Fundamentals::Cloneable<BagTypeAttribute, EquipmentTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.BagTypeAttribute, Game";
  int SortingOrder() const override { return 3; }
};

/// The items of the four support characters.
class SupportItemTypeAttribute
    : public Fundamentals::Cloneable<SupportItemTypeAttribute, Fundamentals::ItemTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.SupportItemTypeAttribute, Game";
};

/// Any scroll; compares by identity, while each scroll kind compares by its class.
class ScrollTypeAttribute : public Fundamentals::Cloneable<ScrollTypeAttribute, Fundamentals::ItemTypeAttribute,
                                                           Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ScrollTypeAttribute, Game";
};
class ArmorScrollTypeAttribute : public Fundamentals::Cloneable<ArmorScrollTypeAttribute, ScrollTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ArmorScrollTypeAttribute, Game";
};
class BagScrollTypeAttribute : public Fundamentals::Cloneable<BagScrollTypeAttribute, ScrollTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.BagScrollTypeAttribute, Game";
};
class HatScrollTypeAttribute : public Fundamentals::Cloneable<HatScrollTypeAttribute, ScrollTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.HatScrollTypeAttribute, Game";
};
class WeaponScrollTypeAttribute : public Fundamentals::Cloneable<WeaponScrollTypeAttribute, ScrollTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.WeaponScrollTypeAttribute, Game";
};

/// The kind never drops from cases.
class RestrictedToDropAttribute : public Fundamentals::AbstractAttribute<RestrictedToDropAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.RestrictedToDropAttribute, Game";
};

/// On an owned item at its highest level: case drops skip it.
class MaxLevelEffectAttribute : public Fundamentals::AbstractAttribute<MaxLevelEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.MaxLevelEffectAttribute, Game";
};

}  // namespace Implementations::Items
