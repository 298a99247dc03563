#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Sets each listed scene object active (or inactive, when `_activate` is clear), in list
/// order; objects already gone are skipped. Completes at once.
class ActivateSceneObjectsBehaviour : public Engine::Registered<ActivateSceneObjectsBehaviour, IGameplayBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.ActivateSceneObjectsBehaviour, Game";

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetActivate(bool activate) { _activate = activate; }
  std::vector<Engine::ObjectHandle>& SceneObjects() { return _sceneObjects; }

 private:
  bool _activate = false;
  std::vector<Engine::ObjectHandle> _sceneObjects;
};

}  // namespace Implementations::Gameplay
