#pragma once

#include <string>

#include "Conditions/Specifics/TokenFollowingCondition.h"

namespace Implementations::Conditions {

/// The base of the conditions that count the registrations of one token after their
/// initialise (unregistrations are ignored) and hold once the count reaches the target.
class TokenRegistrationsCondition : public TokenFollowingCondition {
 protected:
  TokenRegistrationsCondition() : TokenFollowingCondition(Hears::Registrations) {}
  TokenRegistrationsCondition(std::string tokenId, int target)
      : TokenFollowingCondition(Hears::Registrations, std::move(tokenId), target) {}

  void OnTokenChanged(int amount, bool) override { SetCurrentValue(GetCurrentValue() + amount); }
};

}  // namespace Implementations::Conditions
