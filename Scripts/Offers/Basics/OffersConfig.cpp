/*
 * Finds offers by id or by store purchase id with a scan in list order, and checks the list when
 * it is read.
 */
#include "Offers/Basics/OffersConfig.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"
#include "Purchases/Basics/InAppPrice.h"

namespace Implementations::Offers {

std::shared_ptr<OfferData> OffersConfig::GetOfferByID(const std::string& id) const {
  if (id.empty()) return nullptr;
  // The first match wins, which matters only for lists set in code, since a read refuses repeated
  // ids.
  for (const auto& offer : _offers)
    if (offer && offer->Id() == id) return offer;
  return nullptr;
}

std::shared_ptr<OfferData> OffersConfig::GetInAppOfferByID(const std::string& inAppId) const {
  for (const auto& offer : _offers) {
    if (!offer) continue;
    // A free offer has a null price; the cast then gives null and the offer is passed over, as are
    // other kinds of price.
    const auto* price = dynamic_cast<const Purchases::InAppPrice*>(offer->Price().get());
    if (price != nullptr && price->InAppId() == inAppId) return offer;
  }
  return nullptr;
}

void OffersConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_offersDatabaseKey", _offersDatabaseKey);
  archive.Field("_offers", _offers);
  if (!archive.IsReading()) return;
  if (_offersDatabaseKey.empty()) archive.Fail("expected \"_offersDatabaseKey\", the save key of the executed offers");
  std::set<std::string> ids;
  for (std::size_t i = 0; i < _offers.size(); ++i) {
    if (!_offers[i]) archive.Fail("expected an offer in \"_offers\" entry " + std::to_string(i) + ", found null");
    // insert reports false for an id already in the set, so ids a, b, a fail at entry 2.
    if (!ids.insert(_offers[i]->Id()).second)
      archive.Fail("expected each offer id once in \"_offers\"; \"" + _offers[i]->Id() + "\" is repeated");
  }
}

}  // namespace Implementations::Offers
