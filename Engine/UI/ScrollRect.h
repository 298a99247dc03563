#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {

class RectTransform;

/// How far content may be dragged past the viewport's edges.
enum class ScrollMovement { Unrestricted = 0, Clamped = 1 };

/// Scrolls a content element inside a viewport (usually masked by a
/// `RectMask`). Drags move the content along the enabled axes; after a drag
/// the content keeps gliding with its release velocity, which decays by
/// `_decelerationRate` per second of unscaled time. With clamped movement the
/// content never leaves the viewport and the velocity stops at an edge.
/// Content: "_content", "_viewport" (component references), "_horizontal",
/// "_vertical", "_movementType", "_inertia", "_decelerationRate".
class ScrollRect : public Engine::Registered<ScrollRect, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.ScrollRect, Engine";

  void SetContent(ComponentHandle<RectTransform> content) { UiRevision::Assign(_content, content); }
  void SetViewport(ComponentHandle<RectTransform> viewport) { UiRevision::Assign(_viewport, viewport); }
  void SetAxes(bool horizontal, bool vertical);
  void SetMovementType(ScrollMovement movement) { UiRevision::Assign(_movementType, movement); }
  void SetInertia(bool inertia, float decelerationRate = 0.135f);
  /// The content's speed in canvas units per second.
  glm::vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {0.0f, 0.0f}; }

  void BeginDrag();
  /// Moves the content by `delta` canvas units; the velocity follows the drag.
  void Drag(glm::vec2 delta);
  void EndDrag();
  bool IsDragging() const { return _dragging; }
  /// The scroll position, 0 to 1 per axis (0: left or bottom).
  glm::vec2 NormalizedPosition() const;

  void LateUpdate() override;
  void OnDisable() override;
  void Serialize(JsonArchive& archive) override;

 private:
  void MoveContent(glm::vec2 delta);

  ComponentHandle<RectTransform> _content;
  ComponentHandle<RectTransform> _viewport;
  bool _horizontal = false;
  bool _vertical = true;
  ScrollMovement _movementType = ScrollMovement::Clamped;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  glm::vec2 _velocity{0.0f};
  glm::vec2 _dragMoved{0.0f};  // moved since the last frame while dragging
  bool _dragging = false;
};

}  // namespace Engine
