#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Specifics/TokenRegistrationsCondition.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::Conditions {

/// Holds once the quest token "_questTokenId" has been registered after its initialise as often as the target asks (1 unless authored otherwise): it counts registrations of its own token only. A copy carries the token id and the target.
class QuestCompletedCondition final : public TokenRegistrationsCondition {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.QuestCompletedCondition, Game";
  using RegisteredBases = Engine::BasesOf<QuestCompletedCondition, BiggerOrEqualCondition<int>>;

  QuestCompletedCondition() { SetSatisfyingValue(1); }
  explicit QuestCompletedCondition(std::string tokenId, int target = 1)
      : TokenRegistrationsCondition(std::move(tokenId), target) {}

  std::shared_ptr<Condition> CopyInstance() const override;
  /// Reads or writes the value condition's members and "_questTokenId".
  void Serialize(Engine::JsonArchive& archive) override;
};

}  // namespace Implementations::Conditions
