#pragma once

#include <memory>
#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"

// The valueless offer-kind markers the expandable shop views choose their look by. They
// hold nothing of their own, so they share this catalogue header.
namespace Implementations::Offers {

/// Any offer kind; each kind compares by its own class.
class OfferTypeAttribute : public Fundamentals::AbstractAttribute<OfferTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.OfferTypeAttribute, Game";
};
class NoAdsPackTypeAttribute : public Fundamentals::Cloneable<NoAdsPackTypeAttribute, OfferTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.NoAdsPackTypeAttribute, Game";
};
class PremiumPackTypeAttribute : public Fundamentals::Cloneable<PremiumPackTypeAttribute, OfferTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.PremiumPackTypeAttribute, Game";
};

}  // namespace Implementations::Offers
