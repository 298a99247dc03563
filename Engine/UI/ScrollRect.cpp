/*
 * Moves a content element under a viewport by dragging and, after release, by gliding. BeginDrag,
 * Drag and EndDrag record the pointer's movement, while LateUpdate turns it into a velocity and
 * later spends that velocity. Both paths go through MoveContent, which applies the axis locks and
 * the clamping.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {
namespace {

// Below this speed (canvas units per second) gliding stops.
constexpr float kRestingSpeed = 1.0f;

}  // namespace

void ScrollRect::SetAxes(bool horizontal, bool vertical) {
  _horizontal = horizontal;
  _vertical = vertical;
}

void ScrollRect::SetInertia(bool inertia, float decelerationRate) {
  _inertia = inertia;
  _decelerationRate = std::clamp(decelerationRate, 0.0f, 1.0f);
}

void ScrollRect::BeginDrag() {
  _dragging = true;
  // Touching the view stops a running glide, and clearing the sum keeps old movement out of the
  // new velocity.
  _velocity = {0.0f, 0.0f};
  _dragMoved = {0.0f, 0.0f};
}

void ScrollRect::Drag(glm::vec2 delta) {
  if (!_dragging) return;
  MoveContent(delta);
  _dragMoved += delta;
}

void ScrollRect::EndDrag() {
  _dragging = false;
  // With inertia the velocity from the last LateUpdate is kept and drives the glide.
  if (!_inertia) _velocity = {0.0f, 0.0f};
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  RectTransform* content = _content.Get();
  if (content == nullptr) return;
  if (!_horizontal) delta.x = 0.0f;
  if (!_vertical) delta.y = 0.0f;
  glm::vec2 position = content->AnchoredPosition() + delta;
  const RectTransform* viewport = _viewport.Get();
  if (_movementType == ScrollMovement::Clamped && viewport != nullptr) {
    // Keep the content covering the viewport: its edges may not come inside the viewport's.
    const UiRect view = viewport->CanvasRect();
    const UiRect now = content->CanvasRect();
    for (int i = 0; i < 2; ++i) {
      // The content has not moved yet, so the pending shift is added to its current edge.
      const float low = (i == 0 ? now.x : now.y) + (position[i] - content->AnchoredPosition()[i]);
      const float size = i == 0 ? now.width : now.height;
      const float viewLow = i == 0 ? view.x : view.y;
      const float viewSize = i == 0 ? view.width : view.height;
      // Larger content may slide until its far edge meets the viewport's: size 300 in a view from
      // 0 to 100 allows low edges from -200 to 0, so -250 is pushed back by 50. Smaller content
      // stays inside instead: size 60 allows 0 to 40.
      const float minLow = size > viewSize ? viewLow + viewSize - size : viewLow;
      const float maxLow = size > viewSize ? viewLow : viewLow + viewSize - size;
      const float clamped = std::clamp(low, std::min(minLow, maxLow), std::max(minLow, maxLow));
      if (clamped != low) {
        position[i] += clamped - low;
        // Hitting an edge ends the glide on that axis only.
        _velocity[i] = 0.0f;
      }
    }
  }
  content->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  const RectTransform* content = _content.Get();
  const RectTransform* viewport = _viewport.Get();
  if (content == nullptr || viewport == nullptr) return {0.0f, 0.0f};
  const UiRect view = viewport->CanvasRect();
  const UiRect now = content->CanvasRect();
  glm::vec2 result{0.0f};
  const float spareX = now.width - view.width;
  const float spareY = now.height - view.height;
  // 0 means the left or bottom edges meet, 1 the right or top ones: with 200 spare and the content
  // 50 left of the view's edge, the result is 0.25. Content that fits stays at 0.
  if (spareX > 0.0f) result.x = std::clamp((view.x - now.x) / spareX, 0.0f, 1.0f);
  if (spareY > 0.0f) result.y = std::clamp((view.y - now.y) / spareY, 0.0f, 1.0f);
  return result;
}

void ScrollRect::LateUpdate() {
  // Unscaled time keeps scrolling independent of the game's time scale. A zero step returns early,
  // as the velocity is a division by it.
  const float dt = Time::UnscaledDeltaTime();
  if (dt <= 0.0f) return;
  if (_dragging) {
    // Measured afresh each frame, so holding the pointer still before release leaves no velocity
    // to glide with.
    _velocity = _dragMoved / dt;
    _dragMoved = {0.0f, 0.0f};
    return;
  }
  if (!_inertia || _velocity == glm::vec2{0.0f}) return;
  MoveContent(_velocity * dt);
  // The rate is the share of speed left after one second, whatever the frame rate: 0.25 over half
  // a second halves it. 0 stops at once and 1 never slows.
  _velocity *= std::pow(_decelerationRate, dt);
  if (std::abs(_velocity.x) < kRestingSpeed) _velocity.x = 0.0f;
  if (std::abs(_velocity.y) < kRestingSpeed) _velocity.y = 0.0f;
}

void ScrollRect::OnDisable() {
  // Ends the drag and the glide, so neither resumes when the view is enabled again.
  _dragging = false;
  _velocity = {0.0f, 0.0f};
}

void ScrollRect::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_content", _content);
  archive.Field("_viewport", _viewport);
  archive.Field("_horizontal", _horizontal);
  archive.Field("_vertical", _vertical);
  archive.Field("_movementType", _movementType);
  archive.Field("_inertia", _inertia);
  archive.Field("_decelerationRate", _decelerationRate);
  // Loaded values bypass SetInertia, so its range is enforced here too.
  _decelerationRate = std::clamp(_decelerationRate, 0.0f, 1.0f);
}

}  // namespace Engine
