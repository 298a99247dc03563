#pragma once

#include <string_view>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Always true: an unconditional transition, or a switched-off one.
class TrueCondition final : public Engine::Registered<TrueCondition, Engine::ISerializable, IStateCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.TrueCondition, Game";

  bool Check() override { return true; }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::AI
