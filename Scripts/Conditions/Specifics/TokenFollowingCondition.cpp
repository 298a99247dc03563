/*
 * Links the condition to the tokens manager's events: both handlers drop other tokens' ids and
 * pass the amount to `OnTokenChanged`, and the kept subscription tokens let a satisfied one-shot
 * condition or the destructor detach.
 */
#include "Conditions/Specifics/TokenFollowingCondition.h"

#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Conditions {

void TokenFollowingCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  // Without an injected manager, neither the subscriptions nor `OnFollowStarted` happen.
  if (!_tokensManager) return;
  if (IsActive()) {
    _registered = _tokensManager->OnTokenRegistered.Subscribe([this](const std::string& id, int amount) {
      if (id == _tokenId) OnTokenChanged(amount, true);
    });
    if (_hears == Hears::RegistrationsAndUnregistrations)
      _unregistered = _tokensManager->OnTokenUnregistered.Subscribe([this](const std::string& id, int amount) {
        if (id == _tokenId) OnTokenChanged(amount, false);
      });
  }
  OnFollowStarted();
}

void TokenFollowingCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
}

void TokenFollowingCondition::Unsubscribe() {
  if (!_tokensManager) return;
  if (_registered) _tokensManager->OnTokenRegistered.Unsubscribe(_registered);
  if (_unregistered) _tokensManager->OnTokenUnregistered.Unsubscribe(_unregistered);
  // Emptied tokens turn a second call, such as the destructor's after a satisfaction, into a
  // no-op.
  _registered = {};
  _unregistered = {};
}

}  // namespace Implementations::Conditions
