#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Offers/Basics/OfferData.h"

namespace Implementations::Offers {

/// The shop's offers ("_offers") and the save key of the executed ones ("_offersDatabaseKey").
class OffersConfig : public Engine::Registered<OffersConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.OffersConfig, Game";

  const std::string& OffersDatabaseKey() const { return _offersDatabaseKey; }
  const std::vector<std::shared_ptr<OfferData>>& Offers() const { return _offers; }
  void SetOffersDatabaseKey(std::string key) { _offersDatabaseKey = std::move(key); }
  void SetOffers(std::vector<std::shared_ptr<OfferData>> offers) { _offers = std::move(offers); }

  /// The first offer with the id, or null (also for "").
  std::shared_ptr<OfferData> GetOfferByID(const std::string& id) const;
  /// The first offer paid with the store purchase `inAppId`, or null.
  std::shared_ptr<OfferData> GetInAppOfferByID(const std::string& inAppId) const;

  /// Reads both fields; an empty key, a null offer and two offers with one id fail the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _offersDatabaseKey;
  std::vector<std::shared_ptr<OfferData>> _offers;
};

}  // namespace Implementations::Offers
