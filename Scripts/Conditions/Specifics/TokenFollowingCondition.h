#pragma once

#include <string>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Tokens {
class TokensManager;
}

namespace Implementations::Conditions {

/// The base of the conditions that follow one token, "_tokenId": from its initialise, an
/// active one hears each registration of that token (and, when made to, each
/// unregistration) through `OnTokenChanged`, and holds once its value reaches the target;
/// a one-shot one stops listening once satisfied.
class TokenFollowingCondition : public BiggerOrEqualCondition<int>, public Engine::Injectable<TokenFollowingCondition> {
 public:
  ~TokenFollowingCondition() override { Unsubscribe(); }

  void Construct(Tokens::TokensManager& tokensManager) { _tokensManager = &tokensManager; }
  const std::string& TokenId() const { return _tokenId; }
  void Initialize() override;

 protected:
  /// Whether unregistrations of the token are heard too.
  enum class Hears { Registrations, RegistrationsAndUnregistrations };

  explicit TokenFollowingCondition(Hears hears) : _hears(hears) {}
  TokenFollowingCondition(Hears hears, std::string tokenId, int target) : _tokenId(std::move(tokenId)), _hears(hears) {
    SetSatisfyingValue(target);
  }

  /// A registration (or an unregistration) of the followed token by `amount`.
  virtual void OnTokenChanged(int amount, bool registered) = 0;
  /// Called at the end of the initialise, listening or not, once the tokens are known.
  virtual void OnFollowStarted() {}
  Tokens::TokensManager* TokensSource() const { return _tokensManager; }
  void OnSatisfying() override;
  /// The followed token's id, as the kind's content field reads and writes it.
  std::string& TokenIdField() { return _tokenId; }

 private:
  void Unsubscribe();

  std::string _tokenId;
  Hears _hears;
  Tokens::TokensManager* _tokensManager = nullptr;
  Engine::SubscriptionToken _registered, _unregistered;
};

}  // namespace Implementations::Conditions
