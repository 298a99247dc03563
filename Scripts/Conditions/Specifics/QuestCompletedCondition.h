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

/// Holds once the quest token "_questTokenId" has been registered after its initialise as often as the target asks (1 unless authored otherwise): it counts registrations of its own token only. A copy carries the token id and the target.
class QuestCompletedCondition final : public BiggerOrEqualCondition<int>, public Engine::Injectable<QuestCompletedCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.QuestCompletedCondition, Game";
  using RegisteredBases = Engine::BasesOf<QuestCompletedCondition, BiggerOrEqualCondition<int>>;

  QuestCompletedCondition();
  explicit QuestCompletedCondition(std::string tokenId, int target = 1);
  ~QuestCompletedCondition() override;

  void Construct(Tokens::TokensManager& tokensManager);
  const std::string& TokenId() const { return _questTokenId; }
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  /// Reads or writes the value condition's members and "_questTokenId".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnSatisfying() override;

 private:
  void Unsubscribe();

  std::string _questTokenId;
  Tokens::TokensManager* _tokensManager = nullptr;
  Engine::SubscriptionToken _registered;
};

}  // namespace Implementations::Conditions
