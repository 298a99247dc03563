#pragma once

#include <string_view>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

/// Always true: an unconditional transition, or a switched-off one.
class TrueCondition final : public IStateCondition, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.TrueCondition, Game";
  using RegisteredBases = Engine::BasesOf<TrueCondition, Engine::ISerializable, IStateCondition>;

  bool Check() override { return true; }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::AI
