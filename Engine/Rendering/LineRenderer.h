#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// One corner of a line's ribbon: world position and texture coordinates (u runs
/// from 0 at the first point to 1 at the last by length, v from 0 to 1 across).
struct LineVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
};

/// Where a ribbon is seen from: a perspective camera faces every point towards its
/// position, an orthographic one along its forward axis.
struct LineView {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  bool orthographic = false;
};

/// A polyline through world positions, drawn by the window as a ribbon of quads that
/// face the camera, its width going linearly by length from the start width to the end
/// width, in its material (unlit). Headless it only holds the data.
/// Content: "_positions" ([[x, y, z], ...], metres), "_startWidth", "_endWidth"
/// (metres), "_material" ({"$asset": key}).
class LineRenderer : public Engine::Registered<LineRenderer, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.LineRenderer, Engine";

  std::size_t PositionCount() const { return _positions.size(); }
  /// Resizes the point list; new points are at the origin.
  void SetPositionCount(std::size_t count) { _positions.resize(count); }
  /// Replaces the point list (world metres); the count follows.
  void SetPositions(std::span<const glm::vec3> positions) { _positions.assign(positions.begin(), positions.end()); }
  /// Moves point `index`; an index past the count is a caller mistake (checked in Debug).
  void SetPosition(std::size_t index, glm::vec3 position);
  /// Point `index` in world metres; the index must be below the count.
  glm::vec3 GetPosition(std::size_t index) const;
  const std::vector<glm::vec3>& Positions() const { return _positions; }

  /// Full width at the first point, in metres.
  float StartWidth() const { return _startWidth; }
  void SetStartWidth(float metres) { _startWidth = metres; }
  /// Full width at the last point, in metres.
  float EndWidth() const { return _endWidth; }
  void SetEndWidth(float metres) { _endWidth = metres; }

  /// The material shared with the content (and with copies of this line), or null.
  std::shared_ptr<Material> SharedMaterial() const { return _material.Shared(); }
  /// Replaces the shared material and drops this line's own instance.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This line's own copy of the shared material, made at the first call; edits to it
  /// (a texture offset, a colour) show on this line alone. Null without a shared material.
  std::shared_ptr<Material> MaterialInstance();
  /// What the window draws with: the instance when one was made, else the shared material.
  std::shared_ptr<Material> DrawnMaterial() const { return _instance ? _instance : _material.Shared(); }

  /// Appends the ribbon's triangles as seen from `view`, six vertices a quad, one quad for
  /// every segment of non-zero length that is not seen exactly end-on; returns the number appended.
  std::size_t BuildRibbon(const LineView& view, std::vector<LineVertex>& out) const;

  /// Reads or writes the points, widths and shared material; the instance is never written.
  /// A negative width fails the read naming the member.
  void Serialize(JsonArchive& archive) override;

 private:
  std::vector<glm::vec3> _positions;
  float _startWidth = 0.1f;
  float _endWidth = 0.1f;
  AssetPtr<Material> _material;
  std::shared_ptr<Material> _instance;
};

}  // namespace Engine
