#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Specifics/TokenRegistrationsCondition.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::Conditions {

/// Counts the amount of "_tokenId" registered after its initialise (unregistrations are ignored) and holds once that count reaches the target; a one-shot one stops listening once satisfied. A copy carries the token id, the target and the count.
class ObtainTokenCondition final : public TokenRegistrationsCondition {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.ObtainTokenCondition, Game";
  using RegisteredBases = Engine::BasesOf<ObtainTokenCondition, BiggerOrEqualCondition<int>>;

  ObtainTokenCondition() = default;
  ObtainTokenCondition(std::string tokenId, int target) : TokenRegistrationsCondition(std::move(tokenId), target) {}

  std::shared_ptr<Condition> CopyInstance() const override;
  /// Reads or writes the value condition's members and "_tokenId".
  void Serialize(Engine::JsonArchive& archive) override;
};

}  // namespace Implementations::Conditions
