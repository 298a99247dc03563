#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Interactable;
class RectTransform;
class Sequence;
}  // namespace Engine

namespace Implementations::UI {

/// The two sliding hints of a control, on scaled time, from the anchored
/// position remembered when the component is made. `Pointing`: wait
/// `_interval`, slide `_slideDistance` to the left over `_duration` (in-out
/// sine), slide back, again. Otherwise (a slide): slide `_slideDistance` to the
/// right over `_duration` (linear), wait `_interval`, again from the rest place.
/// Pressing the control stops it at rest, releasing starts a new run (the
/// running one is not killed first). Content: "_interactable",
/// "_slidedTransform", "_slideDistance", "_duration", "_interval".
class SlideEffect : public Engine::Registered<SlideEffect, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.SlideEffect, Game";

  void SetTargets(Engine::ComponentHandle<Engine::Interactable> interactable,
                  Engine::ComponentHandle<Engine::RectTransform> slided);

  void StartEffect();
  void StopEffect();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// The pointing hint's settings and order; the slide's are the defaults.
  void MakePointing() {
    _pointing = true;
    _slideDistance = 25.0f;
  }

 private:
  Engine::ComponentHandle<Engine::Interactable> _interactable;
  Engine::ComponentHandle<Engine::RectTransform> _slidedTransform;
  float _slideDistance = 500.0f;
  float _duration = 2.0f;
  float _interval = 2.0f;
  bool _pointing = false;
  glm::vec2 _restPosition{0.0f};
  std::shared_ptr<Engine::Sequence> _sequence;
  Engine::ComponentHandle<Engine::Interactable> _subscribed;
  Engine::SubscriptionToken _downToken;
  Engine::SubscriptionToken _upToken;
};

}  // namespace Implementations::UI
