#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Tokens {
class TokensManager;
}

namespace Implementations::Conditions {

/// Counts the amount of "_tokenId" registered after its initialise (unregistrations are ignored) and holds once that count reaches the target; a one-shot one stops listening once satisfied. A copy carries the token id, the target and the count.
class ObtainTokenCondition final : public BiggerOrEqualCondition<int>, public Engine::Injectable<ObtainTokenCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.ObtainTokenCondition, Game";
  using RegisteredBases = Engine::BasesOf<ObtainTokenCondition, BiggerOrEqualCondition<int>>;

  ObtainTokenCondition();
  ObtainTokenCondition(std::string tokenId, int target);
  ~ObtainTokenCondition() override;

  void Construct(Tokens::TokensManager& tokensManager);
  const std::string& TokenId() const { return _tokenId; }
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  /// Reads or writes the value condition's members and "_tokenId".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnSatisfying() override;

 private:
  void Unsubscribe();

  std::string _tokenId;
  Tokens::TokensManager* _tokensManager = nullptr;
  Engine::SubscriptionToken _registered;
};

}  // namespace Implementations::Conditions
