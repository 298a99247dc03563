#pragma once

#include <string_view>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Always false: an unconditional transition, or a switched-off one.
class FalseCondition final : public Engine::Registered<FalseCondition, Engine::ISerializable, IStateCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.FalseCondition, Game";

  bool Check() override { return false; }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::AI
