#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// The shared part of the conditions that combine an authored list of child
/// conditions: the list, its injection and its JSON member "_conditions".
class ConditionList : public IStateCondition, public Engine::ISerializable, public Engine::Injectable<ConditionList> {
 public:
  /// Injects every child condition, in list order.
  void Construct(Engine::Resolver& resolver);
  /// Reads or writes "_conditions"; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  const std::vector<std::shared_ptr<IStateCondition>>& Conditions() const { return _conditions; }

 protected:
  ConditionList() = default;
  explicit ConditionList(std::vector<std::shared_ptr<IStateCondition>> conditions) : _conditions(std::move(conditions)) {}

  std::vector<std::shared_ptr<IStateCondition>> _conditions;
};

}  // namespace Implementations::AI
