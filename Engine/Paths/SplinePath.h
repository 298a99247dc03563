#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

class JsonArchive;

/// A smooth path through control points (a centripetal Catmull-Rom spline whose
/// ends are extended straight), sampled at a normalised position: 0 is the first point,
/// 1 the last, and positions in between are fractions of the path's length, so
/// equal steps of t cover equal distances. Points are in the path's own frame.
///
/// Authored as content: {"_points": [[x, y, z], ...]}.
class SplinePath {
 public:
  SplinePath() = default;
  explicit SplinePath(std::vector<glm::vec3> points);

  /// The point at `t` (clamped to 0–1); the origin for a path without points.
  glm::vec3 Evaluate(float t) const;
  /// The unit direction of travel at `t`; zero for a path shorter than two distinct points.
  glm::vec3 EvaluateTangent(float t) const;
  /// Length in metres.
  float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

  const std::vector<glm::vec3>& Points() const { return _points; }
  /// Replaces the control points.
  void SetPoints(std::vector<glm::vec3> points);

  void Serialize(JsonArchive& archive);

 private:
  glm::vec3 CurvePoint(float u) const;
  float ParameterAt(float t) const;
  void Rebuild();

  std::vector<glm::vec3> _points;
  std::vector<float> _lengths;  // arc length at each sample of the curve parameter
};

}  // namespace Engine
