#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Paths/SplinePath.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A spline path placed in the scene: its points are in the object's frame and
/// move, turn and scale with it. Sampled at a normalised position (0 start,
/// 1 end, by fraction of length). Content: "_path" (a `SplinePath`).
class SplinePathComponent : public Engine::Registered<SplinePathComponent, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.SplinePathComponent, Engine";

  /// The world position at `t` (clamped to 0–1).
  glm::vec3 EvaluatePosition(float t) const;
  /// The world direction of travel at `t`, unit length (zero for a degenerate path).
  glm::vec3 EvaluateTangent(float t) const;

  const SplinePath& Path() const { return _path; }
  void SetPath(SplinePath path) { _path = std::move(path); }

  void Serialize(JsonArchive& archive) override;

 private:
  SplinePath _path;
};

}  // namespace Engine
