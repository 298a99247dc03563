/*
 * Copies the held reward from one attribute to another and maps it to JSON.
 */
#include "Rewards/Specifics/Attributes/RewardAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Rewards {

void RewardAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  const auto* other = Fundamentals::AttributeCast<RewardAttribute>(attribute);
  if (other == nullptr) return;
  _value = other->_value;
  // Raised after the assignment, so listeners already read the new reward.
  OnChanged.Raise(*this);
}

void RewardAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Rewards
