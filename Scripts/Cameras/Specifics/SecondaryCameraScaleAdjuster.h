#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Cameras {

/// Fits a camera to screens narrower than the aspect its layout was made for, so the
/// view shows the same width: with k = `_targetAspect` / screen aspect above 1, an
/// orthographic camera's size becomes k times its size when enabled, and a perspective
/// camera's vertical field of view widens so it shows k times the height. Disabling it
/// restores the camera; a resized screen is fitted again from the remembered size.
///
/// Content: "_targetAspect" (width / height, 0.5625), "_camera".
class SecondaryCameraScaleAdjuster : public Engine::Registered<SecondaryCameraScaleAdjuster, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Cameras.SecondaryCameraScaleAdjuster, Game";

  void SetCamera(Engine::Camera* camera) { _camera = Engine::ComponentHandle<Engine::Camera>(camera); }
  void SetTargetAspect(float aspect) { _targetAspect = aspect; }
  /// The factor applied last (1 when none).
  float Factor() const { return _factor; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Fit();

  float _targetAspect = 0.5625f;
  Engine::ComponentHandle<Engine::Camera> _camera;
  float _initialOrthographicSize = 0.0f;
  float _initialFieldOfView = 0.0f;
  float _factor = 1.0f;
  int _fittedWidth = 0;
  int _fittedHeight = 0;
  bool _fitted = false;
};

}  // namespace Implementations::Cameras
