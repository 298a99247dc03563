#pragma once

#include <string_view>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Always false: an unconditional transition, or a switched-off one.
class FalseCondition final : public IStateCondition, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.FalseCondition, Game";
  using RegisteredBases = Engine::BasesOf<FalseCondition, Engine::ISerializable, IStateCondition>;

  bool Check() override { return false; }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::AI
