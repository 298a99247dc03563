#pragma once

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Always false: an unconditional transition, or a switched-off one.
class FalseCondition final : public IStateCondition, public Engine::ISerializable {
 public:
  bool Check() override { return false; }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::AI
