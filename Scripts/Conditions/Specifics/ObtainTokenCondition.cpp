/*
 * Supplies the copy and the saved form of a token counter whose listening and counting live in its
 * base.
 */
#include "Conditions/Specifics/ObtainTokenCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tokens/Basics/TokensManager.h"  // the injection of the base's tokens manager

namespace Implementations::Conditions {

std::shared_ptr<Condition> ObtainTokenCondition::CopyInstance() const {
  auto copy = std::make_shared<ObtainTokenCondition>(TokenId(), SatisfyingValue());
  CopyFlagsTo(*copy);
  copy->SetCurrentValue(GetCurrentValue());
  return copy;
}

void ObtainTokenCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  // Saved beside the count and the target, so a restored counter knows which token it was
  // counting.
  archive.Field("_tokenId", TokenIdField());
}

}  // namespace Implementations::Conditions
