#pragma once

#include <memory>
#include <string_view>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Services/Purchases/Basics/IPrice.h"

// The price attributes of upgrade records. They hold a price object and nothing of their
// own, so they share this catalogue header; each compares by its own class.
namespace Implementations::Gear {

namespace Detail {
/// An attribute holding one price ("_value"); `SetInstance` takes the other's price object.
template <class Self>
class PriceKind : public Fundamentals::Cloneable<Self, Fundamentals::IAttribute, Fundamentals::ClassEquality::Own> {
 public:
  const std::shared_ptr<Services::Purchases::IPrice>& Value() const { return _value; }
  void SetValue(std::shared_ptr<Services::Purchases::IPrice> price) {
    _value = std::move(price);
    this->OnChanged.Raise(*this);
  }
  void SetInstance(const Fundamentals::IAttribute* attribute) override {
    if (const Self* other = Fundamentals::AttributeCast<Self>(attribute)) SetValue(other->Value());
  }
  void Serialize(Engine::JsonArchive& archive) override { archive.Field("_value", _value); }

 private:
  std::shared_ptr<Services::Purchases::IPrice> _value;
};
}  // namespace Detail

/// The upgrade-scroll price of an upgrade level.
class ScrollsPriceAttribute : public Detail::PriceKind<ScrollsPriceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.ScrollsPriceAttribute, Game";
};
/// The soft-currency price of an upgrade level.
class SoftPriceAttribute : public Detail::PriceKind<SoftPriceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.SoftPriceAttribute, Game";
};
/// The shards price of a support level: copies of the support's own item.
class ShardsPriceAttribute : public Detail::PriceKind<ShardsPriceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.ShardsPriceAttribute, Game";
};

}  // namespace Implementations::Gear
