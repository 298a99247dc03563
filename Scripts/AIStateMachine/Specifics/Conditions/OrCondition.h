#pragma once

#include <memory>
#include <vector>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Holds when any child holds, tested in list order up to the first that holds; an empty list does not.
class OrCondition final : public IStateCondition, public Engine::ISerializable, public Engine::Injectable<OrCondition> {
 public:
  OrCondition() = default;
  explicit OrCondition(std::vector<std::shared_ptr<IStateCondition>> conditions);

  bool Check() override;
  /// Injects every child condition, in list order.
  void Construct(Engine::Resolver& resolver);
  void Serialize(Engine::JsonArchive& archive) override;

  const std::vector<std::shared_ptr<IStateCondition>>& Conditions() const { return _conditions; }

 private:
  std::vector<std::shared_ptr<IStateCondition>> _conditions;
};

}  // namespace Implementations::AI
