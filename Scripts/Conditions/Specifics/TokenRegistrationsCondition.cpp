/*
 * Adds the amount of each registration of the followed token to the current value, so a
 * registration of 3 moves a count of 1 to 4; a repeatable condition keeps its subscription when
 * satisfied, a one-shot one drops it.
 */
#include "Conditions/Specifics/TokenRegistrationsCondition.h"

#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Conditions {

void TokenRegistrationsCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  if (!_tokensManager || !IsActive()) return;
  _registered = _tokensManager->OnTokenRegistered.Subscribe([this](const std::string& id, int amount) {
    if (id == _tokenId) SetCurrentValue(GetCurrentValue() + amount);
  });
}

void TokenRegistrationsCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
}

void TokenRegistrationsCondition::Unsubscribe() {
  if (_tokensManager && _registered) _tokensManager->OnTokenRegistered.Unsubscribe(_registered);
  _registered = {};
}

}  // namespace Implementations::Conditions
