#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Animator;
}

namespace Implementations::AI {

/// Varies how enemies of one kind run: at each enable it sets the animator's float
/// parameter "MoveVariant" to a uniform random value from 0 to `_maxValue`.
///
/// Content: "_animationsController" (the unit's animator), "_maxValue" (a whole number).
class RandomRunAnimController : public Engine::Registered<RandomRunAnimController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.RandomRunAnimController, Game";

  void OnEnable() override;

  void Configure(Engine::Animator* animator, int maxValue);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animationsController;
  int _maxValue = 0;
};

}  // namespace Implementations::AI
