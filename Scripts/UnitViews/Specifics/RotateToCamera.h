#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Camera;
}

namespace Implementations::UnitViews {

/// A billboard: when enabled and after every frame's updates, turns its object to
/// look along the main camera's forward direction with world up as up, then by
/// "OffsetRotation" (Euler degrees, in the object's own frame). With
/// "FreezeRotationZ" the roll is taken out first, so the object never rolls with
/// the camera. The main camera is the enabled camera of the lowest depth in the
/// loaded scenes, found when the component is enabled without one.
/// Content: "OffsetRotation", "FreezeRotationZ".
class RotateToCamera : public Engine::Registered<RotateToCamera, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.RotateToCamera, Game";

  glm::vec3 OffsetRotation{0.0f};
  bool FreezeRotationZ = false;

  void SetCamera(Engine::Camera* camera);
  /// Turns now; without a camera nothing changes.
  virtual void Rotate();

  void OnEnable() override;
  void LateUpdate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Camera> _camera;
};

}  // namespace Implementations::UnitViews
