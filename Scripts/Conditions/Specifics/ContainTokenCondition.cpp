/*
 * Follows the held amount of one token, using the token-following base for listening and this
 * class for reading the amount. Both hooks fetch the full total, so the current value is replaced,
 * not added to.
 */
#include "Conditions/Specifics/ContainTokenCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Conditions {

// Unregistrations are heard as well, because the held amount can also fall.
ContainTokenCondition::ContainTokenCondition() : TokenFollowingCondition(Hears::RegistrationsAndUnregistrations) {}

ContainTokenCondition::ContainTokenCondition(std::string tokenId, int target)
    : TokenFollowingCondition(Hears::RegistrationsAndUnregistrations, std::move(tokenId), target) {}

// The held amount is read back from the tokens, not taken from the event.
void ContainTokenCondition::OnTokenChanged(int, bool) { SetCurrentValue(TokensSource()->GetTokenAmount(TokenId())); }

// Counts tokens held before the start: with 7 held and a target of 5, the value begins at 7/5.
void ContainTokenCondition::OnFollowStarted() { SetCurrentValue(TokensSource()->GetTokenAmount(TokenId())); }

std::shared_ptr<Condition> ContainTokenCondition::CopyInstance() const {
  auto copy = std::make_shared<ContainTokenCondition>(TokenId(), SatisfyingValue());
  CopyFlagsTo(*copy);
  copy->SetCurrentValue(GetCurrentValue());
  return copy;
}

void ContainTokenCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  // Written as well as read, so a saved record still names its token.
  archive.Field("_tokenId", TokenIdField());
}

}  // namespace Implementations::Conditions
