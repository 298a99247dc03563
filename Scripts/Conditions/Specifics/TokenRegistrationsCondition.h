#pragma once

#include <string>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Tokens {
class TokensManager;
}

namespace Implementations::Conditions {

/// The base of the conditions that count the registrations of one token after their
/// initialise (unregistrations are ignored) and hold once the count reaches the target; a
/// one-shot one stops listening once satisfied.
class TokenRegistrationsCondition : public BiggerOrEqualCondition<int>,
                                    public Engine::Injectable<TokenRegistrationsCondition> {
 public:
  ~TokenRegistrationsCondition() override { Unsubscribe(); }

  void Construct(Tokens::TokensManager& tokensManager) { _tokensManager = &tokensManager; }
  const std::string& TokenId() const { return _tokenId; }
  void Initialize() override;

 protected:
  TokenRegistrationsCondition() = default;
  TokenRegistrationsCondition(std::string tokenId, int target) : _tokenId(std::move(tokenId)) {
    SetSatisfyingValue(target);
  }

  void OnSatisfying() override;
  /// The counted token's id, as the kind's content field reads and writes it.
  std::string& TokenIdField() { return _tokenId; }

 private:
  void Unsubscribe();

  std::string _tokenId;
  Tokens::TokensManager* _tokensManager = nullptr;
  Engine::SubscriptionToken _registered;
};

}  // namespace Implementations::Conditions
