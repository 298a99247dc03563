#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The base of every drawn UI element: a colour (RGBA, 0 to 1) and whether the
/// UI raycast can hit it. Content: "_color", "_raycastTarget".
class Graphic : public Engine::Registered<Graphic, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Graphic, Engine";

  glm::vec4 Color() const { return _color; }
  void SetColor(glm::vec4 rgba) { UiRevision::Assign(_color, rgba); }
  /// The colour's alpha times the alpha of the canvas groups above.
  float EffectiveAlpha() const;
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { UiRevision::Assign(_raycastTarget, target); }

  void Serialize(JsonArchive& archive) override;

 private:
  glm::vec4 _color{1.0f};
  bool _raycastTarget = true;
};

}  // namespace Engine
