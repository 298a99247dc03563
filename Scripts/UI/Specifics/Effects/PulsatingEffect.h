#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Interactable;
class Sequence;
class Transform;
}  // namespace Engine

namespace Implementations::UI {

/// Draws the eye to a control: waits `_interval`, grows to `_scaleFactor` over
/// `_duration` (out-quad), shrinks back to 1 over `_duration` (in-quad), and
/// again, on scaled time. Pressing the control stops it at scale 1, releasing
/// restarts it from its wait; it pulses while enabled and `SetPulsing` turns it
/// on or off. Content: "_interactable", "_scaledTransform", "_scaleFactor",
/// "_duration", "_interval".
class PulsatingEffect : public Engine::Registered<PulsatingEffect, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.PulsatingEffect, Game";

  void SetTargets(Engine::ComponentHandle<Engine::Interactable> interactable,
                  Engine::ComponentHandle<Engine::Transform> scaled);

  void StartEffect();
  void StopEffect();
  void SetPulsing(bool pulsing) { pulsing ? StartEffect() : StopEffect(); }
  bool IsPulsing() const;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Interactable> _interactable;
  Engine::ComponentHandle<Engine::Transform> _scaledTransform;
  float _scaleFactor = 1.2f;
  float _duration = 0.5f;
  float _interval = 2.0f;
  std::shared_ptr<Engine::Sequence> _pulse;
  Engine::ComponentHandle<Engine::Interactable> _subscribed;
  Engine::SubscriptionToken _downToken;
  Engine::SubscriptionToken _upToken;
};

}  // namespace Implementations::UI
