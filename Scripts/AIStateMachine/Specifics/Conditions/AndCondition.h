#pragma once

#include <memory>
#include <vector>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Holds when every child holds, tested in list order up to the first that fails; an empty list holds.
class AndCondition final : public IStateCondition, public Engine::ISerializable, public Engine::Injectable<AndCondition> {
 public:
  AndCondition() = default;
  explicit AndCondition(std::vector<std::shared_ptr<IStateCondition>> conditions);

  bool Check() override;
  /// Injects every child condition, in list order.
  void Construct(Engine::Resolver& resolver);
  void Serialize(Engine::JsonArchive& archive) override;

  const std::vector<std::shared_ptr<IStateCondition>>& Conditions() const { return _conditions; }

 private:
  std::vector<std::shared_ptr<IStateCondition>> _conditions;
};

}  // namespace Implementations::AI
