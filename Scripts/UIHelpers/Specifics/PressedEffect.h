#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Interactable;
class Transform;
class Tween;
}  // namespace Engine

namespace Implementations::UIHelpers {

/// Shrinks a node while its pointer target is pressed and grows it back on
/// release, each over `_scalingDuration` seconds from wherever the previous
/// animation stopped. Follows the target only while enabled. Content:
/// "_interactable", "_scaledTransform", "_scalingDuration", "_defaultScale", "_pressedScale".
class PressedEffect : public Engine::Registered<PressedEffect, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UIHelpers.PressedEffect, Game";

  void SetTargets(Engine::ComponentHandle<Engine::Interactable> interactable,
                  Engine::ComponentHandle<Engine::Transform> scaled);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void ScaleTo(glm::vec3 scale);

  Engine::ComponentHandle<Engine::Interactable> _interactable;
  Engine::ComponentHandle<Engine::Transform> _scaledTransform;
  float _scalingDuration = 0.08f;
  glm::vec3 _defaultScale{1.0f};
  glm::vec3 _pressedScale{0.85f};
  std::shared_ptr<Engine::Tween> _currentTween;
  Engine::ComponentHandle<Engine::Interactable> _subscribed;  // the target the tokens belong to
  Engine::SubscriptionToken _downToken;
  Engine::SubscriptionToken _upToken;
};

}  // namespace Implementations::UIHelpers
