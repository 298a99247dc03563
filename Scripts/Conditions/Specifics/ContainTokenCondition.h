#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Specifics/TokenFollowingCondition.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::Conditions {

/// Holds while the held amount of "_tokenId" is at least the target. It takes the held amount as its current value at its initialise and again at each registration or unregistration of that token (read back from the tokens, not from the event), so it can fall below its target again; a one-shot one stops listening once satisfied. A copy carries the token id, the target and the current value.
class ContainTokenCondition final : public TokenFollowingCondition {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.ContainTokenCondition, Game";
  using RegisteredBases = Engine::BasesOf<ContainTokenCondition, BiggerOrEqualCondition<int>>;

  ContainTokenCondition();
  ContainTokenCondition(std::string tokenId, int target);
  std::shared_ptr<Condition> CopyInstance() const override;
  /// Reads or writes the value condition's members and "_tokenId".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnTokenChanged(int amount, bool registered) override;
  void OnFollowStarted() override;
};

}  // namespace Implementations::Conditions
