#pragma once

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Always true: an unconditional transition, or a switched-off one.
class TrueCondition final : public IStateCondition, public Engine::ISerializable {
 public:
  bool Check() override { return true; }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::AI
