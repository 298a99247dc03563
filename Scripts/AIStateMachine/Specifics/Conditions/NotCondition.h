#pragma once

#include <memory>
#include <string_view>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Holds when its child does not.
class NotCondition final : public Engine::Registered<NotCondition, Engine::ISerializable, IStateCondition>,
                           public Engine::Injectable<NotCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.NotCondition, Game";

  NotCondition() = default;
  explicit NotCondition(std::shared_ptr<IStateCondition> stateCondition);

  bool Check() override { return !_stateCondition->Check(); }
  /// Injects the child condition.
  void Construct(Engine::Resolver& resolver);
  /// Reads or writes "_stateCondition"; a read without a child fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  const std::shared_ptr<IStateCondition>& StateCondition() const { return _stateCondition; }

 private:
  std::shared_ptr<IStateCondition> _stateCondition;
};

}  // namespace Implementations::AI
