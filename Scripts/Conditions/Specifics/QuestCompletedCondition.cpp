/*
 * Builds a copy from the token id and the target, then adds the flags, without handing over the
 * current count here; the token id is serialised after the value condition's own members.
 */
#include "Conditions/Specifics/QuestCompletedCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tokens/Basics/TokensManager.h"  // the injection of the base's tokens manager

namespace Implementations::Conditions {

std::shared_ptr<Condition> QuestCompletedCondition::CopyInstance() const {
  auto copy = std::make_shared<QuestCompletedCondition>(TokenId(), SatisfyingValue());
  CopyFlagsTo(*copy);
  return copy;
}

void QuestCompletedCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  archive.Field("_questTokenId", TokenIdField());
}

}  // namespace Implementations::Conditions
