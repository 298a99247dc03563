#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
class Sequence;
}  // namespace Engine

namespace Implementations::UI {

/// A bounce with sparks after an upgrade: from where the rectangle is now, up
/// `_bounceHeight` over `_duration` (out-quad) and back over `_duration`
/// (in-bounce), on scaled time, then the particles restart. A new start kills a
/// running bounce and takes the displaced place as its rest. Stopped (and when
/// disabled) a running bounce ends, the particles stop and the rest place comes
/// back. Content: "_particleSystem", "_targetRect", "_bounceHeight", "_duration".
class VFXBounceEffect : public Engine::Registered<VFXBounceEffect, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.VFXBounceEffect, Game";

  void StartEffect();
  void StopEffect();

  void OnDisable() override { StopEffect(); }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::ParticleSystem> _particleSystem;
  Engine::ComponentHandle<Engine::RectTransform> _targetRect;
  float _bounceHeight = 1.2f;
  float _duration = 0.5f;
  glm::vec2 _restPosition{0.0f};
  std::shared_ptr<Engine::Sequence> _tween;
};

}  // namespace Implementations::UI
