/*
 * Resolves an offer's id from its attributes, compares offers by it, and validates the offer on
 * reading.
 */
#include "Offers/Basics/OfferData.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"

namespace Implementations::Offers {

std::string OfferData::Id() const {
  // A unique id attribute wins as soon as it is present: its value is returned without a look at
  // IdAttribute.
  if (auto unique = GetAttribute<Fundamentals::StaticsTag, Items::UniqueIdAttribute>()) return unique->Value();
  auto id = GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

bool OfferData::SameOffer(const OfferData& other) const {
  const std::string id = Id();
  // Two offers that both lack an id are not the same offer.
  return !id.empty() && id == other.Id();
}

void OfferData::Serialize(Engine::JsonArchive& archive) {
  AttributableAssetData::Serialize(archive);
  archive.Field("_type", _type);
  archive.Field("_price", _price);
  archive.Field("_reward", _reward);
  if (!archive.IsReading()) return;
  if (!_reward) archive.Fail("expected \"_reward\": every offer grants a reward");
  // Id() searches the attributes, so this test has to follow the base class read above.
  if (Id().empty()) archive.Fail("expected a StaticsTag UniqueIdAttribute or IdAttribute holding the offer id");
}

}  // namespace Implementations::Offers
