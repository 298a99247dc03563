#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/AttributableAssetData.h"
#include "Offers/Basics/OfferType.h"
#include "Purchases/Basics/IPrice.h"
#include "Rewards/Basics/IReward.h"

namespace Implementations::Offers {

/// One shop deal: pay "_price" (none for a free offer), receive "_reward". Its id is the
/// `StaticsTag` `UniqueIdAttribute` fixed when the offer is authored, or else its `StaticsTag`
/// `IdAttribute`. Shipped content uses the latter: reading a unique-id attribute draws a GUID
/// from the run's seeded random source first, which would shift every seeded run.
class OfferData : public Engine::Registered<OfferData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.OfferData, Game";

  OfferType Type() const { return _type; }
  const std::shared_ptr<Services::Purchases::IPrice>& Price() const { return _price; }
  const std::shared_ptr<Services::Rewards::IReward>& Reward() const { return _reward; }
  void SetType(OfferType type) { _type = type; }
  void SetPrice(std::shared_ptr<Services::Purchases::IPrice> price) { _price = std::move(price); }
  void SetReward(std::shared_ptr<Services::Rewards::IReward> reward) { _reward = std::move(reward); }

  /// The offer id, "" when the data has none.
  std::string Id() const;
  /// Equal when both carry an id and the ids are equal.
  bool SameOffer(const OfferData& other) const;

  /// Reads the attributes, "_type", "_price" (may be absent or null) and "_reward"; an offer
  /// without a reward or without an id fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  OfferType _type = OfferType::Consumable;
  std::shared_ptr<Services::Purchases::IPrice> _price;
  std::shared_ptr<Services::Rewards::IReward> _reward;
};

}  // namespace Implementations::Offers
