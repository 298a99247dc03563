#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Gameplay {

/// One step of a level's behaviour lists (start, base, win, lose). Steps are plain
/// objects authored inside the level's `GameplayBehavioursController`; a kind that needs
/// managers is also `Engine::Injectable` and gets them when the controller is injected.
class IGameplayBehaviour : public Engine::Registered<IGameplayBehaviour, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.IGameplayBehaviour, Game";

  /// Performs the step; completes when it is done. `true` lets the list go on, `false`
  /// asks it to stop (only the start list acts on it). The token may be a none token.
  virtual Engine::Task<bool> Execute(Engine::CancellationToken token) = 0;
  /// Prepares the step; called once when the level opens, before any list runs.
  virtual void Initialize() {}
  /// Undoes what the step left behind; called when the controller is disabled.
  virtual void Release() {}

  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Gameplay
