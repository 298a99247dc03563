#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Animator;
}

namespace Implementations::UI {

/// Lets a button float through its animator: `StartEffect` plays the state
/// `_animationName` from its start, `StopEffect` plays `_defaultAnimation` and
/// stops the animator. Content: "_animator", "_animationName", "_defaultAnimation".
class FloatingButtonAnimationController
    : public Engine::Registered<FloatingButtonAnimationController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.FloatingButtonAnimationController, Game";

  void StartEffect();
  void StopEffect();

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;
  std::string _animationName;
  std::string _defaultAnimation = "Default";
};

}  // namespace Implementations::UI
