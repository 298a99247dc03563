/*
 * Turns a polyline into triangles that face the viewer and manages the material they are drawn
 * with. BuildRibbon measures the whole line, then walks it again segment by segment, asking Across
 * for the sideways direction at both ends and moving each point out by half the interpolated
 * width. It leaves the component unchanged, so one line can be built for several views.
 * DrawnMaterial prefers the private copy over the shared material, so that copy is dropped
 * whenever the shared one is replaced or read anew.
 */
#include "Engine/Rendering/LineRenderer.h"

#include <cassert>
#include <glm/geometric.hpp>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"

namespace Engine {
namespace {

// Segments shorter than this (metres) are skipped: they have no direction.
constexpr float kMinSegmentMetres = 1e-5f;
// Sines of the angle between a segment and the view below this are seen end-on.
constexpr float kMinFacingSine = 1e-6f;

// The unit vector across the segment at `point` facing the view, or zero when seen end-on.
glm::vec3 Across(const LineView& view, glm::vec3 point, glm::vec3 direction) {
  const glm::vec3 sight = view.orthographic ? view.forward : point - view.position;
  const float sightLength = glm::length(sight);
  if (sightLength <= 0.0f) return glm::vec3(0.0f);
  // Both inputs have unit length, so the length of the cross product is the sine of the angle
  // between them; near zero there is no stable sideways direction.
  const glm::vec3 side = glm::cross(direction, sight / sightLength);
  const float sine = glm::length(side);
  return sine < kMinFacingSine ? glm::vec3(0.0f) : side / sine;
}

}  // namespace

void LineRenderer::SetPosition(std::size_t index, glm::vec3 position) {
  assert(index < _positions.size() && "SetPositionCount first: the index is past the point count");
  _positions[index] = position;
}

glm::vec3 LineRenderer::GetPosition(std::size_t index) const {
  assert(index < _positions.size() && "the index is past the point count");
  return _positions[index];
}

void LineRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = AssetPtr<Material>(std::move(material));
  _instance.reset();
}

std::shared_ptr<Material> LineRenderer::MaterialInstance() {
  if (!_instance && _material) _instance = std::make_shared<Material>(*_material.Get());
  return _instance;
}

std::size_t LineRenderer::BuildRibbon(const LineView& view, std::vector<LineVertex>& out) const {
  float total = 0.0f;
  for (std::size_t i = 1; i < _positions.size(); ++i) total += glm::distance(_positions[i - 1], _positions[i]);
  // Covers lists of fewer than two points and points that coincide, and keeps the divisions by the
  // total below away from zero.
  if (total < kMinSegmentMetres) return 0;
  const std::size_t before = out.size();
  float along = 0.0f;  // length from the first point to the segment's start
  for (std::size_t i = 1; i < _positions.size(); ++i) {
    const glm::vec3 a = _positions[i - 1];
    const glm::vec3 b = _positions[i];
    const float length = glm::distance(a, b);
    const float u0 = along / total;
    // Advances before the skips, so a dropped segment still uses up its share of u. Points at x =
    // 0, 1 and 4 give u = 0, 0.25 and 1.
    along += length;
    if (length < kMinSegmentMetres) continue;
    const float u1 = along / total;
    const glm::vec3 direction = (b - a) / length;
    const glm::vec3 acrossA = Across(view, a, direction);
    const glm::vec3 acrossB = Across(view, b, direction);
    if (acrossA == glm::vec3(0.0f) || acrossB == glm::vec3(0.0f)) continue;
    // With widths from 0.2 to 0.4, u = 0.25 gives a full width of 0.25, so each edge lies 0.125
    // from the point.
    const glm::vec3 halfA = acrossA * (0.5f * (_startWidth + (_endWidth - _startWidth) * u0));
    const glm::vec3 halfB = acrossB * (0.5f * (_startWidth + (_endWidth - _startWidth) * u1));
    const LineVertex a0{a - halfA, {u0, 0.0f}};
    const LineVertex a1{a + halfA, {u0, 1.0f}};
    const LineVertex b0{b - halfB, {u1, 0.0f}};
    const LineVertex b1{b + halfB, {u1, 1.0f}};
    out.insert(out.end(), {a0, a1, b1, a0, b1, b0});
  }
  return out.size() - before;
}

void LineRenderer::Serialize(JsonArchive& archive) {
  archive.Field("_positions", _positions);
  archive.Field("_startWidth", _startWidth);
  archive.Field("_endWidth", _endWidth);
  archive.Field("_material", _material);
  if (!archive.IsReading()) return;
  _instance.reset();
  // The negated comparison refuses NaN as well as negative widths.
  for (const auto& [name, width] : {std::pair{"_startWidth", _startWidth}, std::pair{"_endWidth", _endWidth}})
    if (!(width >= 0.0f)) FailAtMember(archive, name, "expected a width of 0 metres or more");
}

}  // namespace Engine
