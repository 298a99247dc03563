#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Purchases/Basics/IPrice.h"

namespace Implementations::Purchases {

/// A store purchase for real money: the product id, the price shown to the player and
/// two texts carried for the store ("_inAppId", "_displayPrice", "_itemType", "_cartType").
class InAppPrice : public Engine::Registered<InAppPrice, Engine::ISerializable, Services::Purchases::IPrice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.InAppPrice, Game";

  InAppPrice() = default;
  InAppPrice(std::string inAppId, float displayPrice) : _inAppId(std::move(inAppId)), _displayPrice(displayPrice) {}

  const std::string& InAppId() const { return _inAppId; }
  float DisplayPrice() const { return _displayPrice; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _inAppId;
  float _displayPrice = 0.0f;
  std::string _itemType;
  std::string _cartType;
};

}  // namespace Implementations::Purchases
