/*
 * Keeps an offer's id and execution flag as tagged attributes, which the constructor adds and the
 * getters look up again.
 */
#include "Offers/Basics/Offer.h"

#include <memory>

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Offers/Specifics/Attributes/ExecutionAttribute.h"

namespace Implementations::Offers {

// Both attributes are added even for the default constructor, which gives an empty id and a false
// flag. The getters still allow for a missing one.
Offer::Offer(std::string id, bool isExecuted) {
  AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(
      nullptr, std::make_shared<Fundamentals::IdAttribute>(std::move(id)));
  AddAttribute<Fundamentals::DynamicsTag, ExecutionAttribute>(nullptr, std::make_shared<ExecutionAttribute>(isExecuted));
}

std::string Offer::Id() const {
  auto id = GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

bool Offer::IsExecuted() const {
  auto executed = GetAttribute<Fundamentals::DynamicsTag, ExecutionAttribute>();
  return executed && executed->Value();
}

}  // namespace Implementations::Offers
