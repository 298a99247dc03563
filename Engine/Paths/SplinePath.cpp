#include "Engine/Paths/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {
namespace {

// Samples per segment for the length table; the position error this leaves is far below a millimetre
// for segments of a few metres.
constexpr int kSamplesPerSegment = 32;

}  // namespace

SplinePath::SplinePath(std::vector<glm::vec3> points) : _points(std::move(points)) { Rebuild(); }

void SplinePath::SetPoints(std::vector<glm::vec3> points) {
  _points = std::move(points);
  Rebuild();
}

void SplinePath::Serialize(JsonArchive& archive) {
  archive.Field("_points", _points);
  if (archive.IsReading()) Rebuild();
}

// The curve at parameter u, from 0 at the first point to (count - 1) at the last.
glm::vec3 SplinePath::CurvePoint(float u) const {
  const int count = static_cast<int>(_points.size());
  if (count == 0) return glm::vec3(0.0f);
  if (count == 1) return _points[0];
  const int segment = std::clamp(static_cast<int>(u), 0, count - 2);
  const float s = std::clamp(u - static_cast<float>(segment), 0.0f, 1.0f);
  const glm::vec3& p1 = _points[static_cast<std::size_t>(segment)];
  const glm::vec3& p2 = _points[static_cast<std::size_t>(segment + 1)];
  // Past the ends the path continues straight, so an end segment has no bulge.
  const glm::vec3 p0 = segment > 0 ? _points[static_cast<std::size_t>(segment - 1)] : 2.0f * p1 - p2;
  const glm::vec3 p3 = segment + 2 < count ? _points[static_cast<std::size_t>(segment + 2)] : 2.0f * p2 - p1;
  // Centripetal knots (square roots of the chord lengths): unlike evenly spaced knots, unevenly
  // spaced points then never make the curve overshoot, loop or double back.
  auto knot = [](const glm::vec3& a, const glm::vec3& b) { return std::max(std::sqrt(glm::distance(a, b)), 1e-4f); };
  const float t0 = 0.0f;
  const float t1 = t0 + knot(p0, p1);
  const float t2 = t1 + knot(p1, p2);
  const float t3 = t2 + knot(p2, p3);
  const float t = t1 + (t2 - t1) * s;
  auto mix = [t](const glm::vec3& a, const glm::vec3& b, float from, float to) {
    return ((to - t) * a + (t - from) * b) / (to - from);
  };
  const glm::vec3 a1 = mix(p0, p1, t0, t1);
  const glm::vec3 a2 = mix(p1, p2, t1, t2);
  const glm::vec3 a3 = mix(p2, p3, t2, t3);
  const glm::vec3 b1 = mix(a1, a2, t0, t2);
  const glm::vec3 b2 = mix(a2, a3, t1, t3);
  return mix(b1, b2, t1, t2);
}

void SplinePath::Rebuild() {
  _lengths.clear();
  if (_points.size() < 2) return;
  const int samples = static_cast<int>(_points.size() - 1) * kSamplesPerSegment;
  _lengths.reserve(static_cast<std::size_t>(samples) + 1);
  _lengths.push_back(0.0f);
  glm::vec3 previous = CurvePoint(0.0f);
  for (int i = 1; i <= samples; ++i) {
    const glm::vec3 p = CurvePoint(static_cast<float>(i) / kSamplesPerSegment);
    _lengths.push_back(_lengths.back() + glm::distance(previous, p));
    previous = p;
  }
}

// The curve parameter at the fraction t of the length.
float SplinePath::ParameterAt(float t) const {
  const float target = std::clamp(t, 0.0f, 1.0f) * Length();
  const auto upper = std::lower_bound(_lengths.begin(), _lengths.end(), target);
  if (upper == _lengths.begin()) return 0.0f;
  if (upper == _lengths.end()) return static_cast<float>(_lengths.size() - 1) / kSamplesPerSegment;
  const auto index = static_cast<float>(upper - _lengths.begin());
  const float before = *(upper - 1), after = *upper;
  const float within = after > before ? (target - before) / (after - before) : 0.0f;
  return (index - 1.0f + within) / kSamplesPerSegment;
}

glm::vec3 SplinePath::Evaluate(float t) const {
  if (_points.size() < 2) return CurvePoint(0.0f);
  return CurvePoint(ParameterAt(t));
}

glm::vec3 SplinePath::EvaluateTangent(float t) const {
  if (Length() <= 0.0f) return glm::vec3(0.0f);
  const float u = ParameterAt(t);
  const float step = 1e-3f;
  const float maxU = static_cast<float>(_points.size() - 1);
  const glm::vec3 d = CurvePoint(std::min(u + step, maxU)) - CurvePoint(std::max(u - step, 0.0f));
  const float length = glm::length(d);
  return length > 0.0f ? d / length : glm::vec3(0.0f);
}

}  // namespace Engine
