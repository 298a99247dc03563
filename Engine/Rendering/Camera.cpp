/*
 * Converts between screen pixels, camera space and world space, and keeps the list of enabled
 * cameras. Pixels are first mapped to -1 to 1 across the screen, then scaled to camera space by
 * the field of view or the orthographic size, then turned and moved by the object's rotation and
 * position; `WorldToScreenPoint` runs the same steps backwards. The object's scale plays no part.
 * `OnEnable` and `OnDisable` maintain the list, which holds plain pointers, so a camera has to be
 * disabled before it is destroyed.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"

namespace Engine {

namespace {
// A function-local static is built on first use, so the list does not depend on the order in which
// globals are initialised.
std::vector<Camera*>& EnabledList() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

// The reference is to the live list: enabling or disabling a camera while looping over it can
// invalidate the loop's iterators.
const std::vector<Camera*>& Camera::EnabledCameras() { return EnabledList(); }
void Camera::OnEnable() { EnabledList().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledList(), this); }


void Camera::SetClipPlanes(float nearMetres, float farMetres) {
  _nearClipPlane = nearMetres;
  _farClipPlane = farMetres;
}

void Camera::SetPixelSize(int width, int height) {
  _pixelWidth = std::max(width, 1);
  _pixelHeight = std::max(height, 1);
}

float Camera::Aspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }

glm::vec2 Camera::ViewSlope(glm::vec3 screenPoint) const {
  // Normalised device coordinates, -1 to 1 across the screen.
  const float x = 2.0f * screenPoint.x / static_cast<float>(_pixelWidth) - 1.0f;
  const float y = 2.0f * screenPoint.y / static_cast<float>(_pixelHeight) - 1.0f;
  // At 60 degrees this is tan 30 = 0.577; on 1920 x 1080 the right edge then has slope 0.577 *
  // 1.778 = 1.026, and the screen centre 0.
  const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
  return {x * halfHeight * Aspect(), y * halfHeight};
}

Ray Camera::ScreenPointToRay(glm::vec3 screenPoint) const {
  const Transform& transform = GetTransform();
  const glm::quat rotation = transform.Rotation();
  if (_orthographic) {
    const float x = 2.0f * screenPoint.x / static_cast<float>(_pixelWidth) - 1.0f;
    const float y = 2.0f * screenPoint.y / static_cast<float>(_pixelHeight) - 1.0f;
    const glm::vec3 local{x * _orthographicSize * Aspect(), y * _orthographicSize, _nearClipPlane};
    // Orthographic rays are parallel; the pixel shifts only their origin.
    return Ray{transform.Position() + rotation * local, rotation * glm::vec3(0.0f, 0.0f, 1.0f)};
  }
  const glm::vec2 slope = ViewSlope(screenPoint);
  const glm::vec3 local{slope.x, slope.y, 1.0f};
  // `local` has z 1, so scaling it by the near distance lands on the near plane; the normalised
  // direction would fall short of it away from the centre.
  return Ray{transform.Position() + rotation * (local * _nearClipPlane), glm::normalize(rotation * local)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
  const Transform& transform = GetTransform();
  const glm::vec3 local = glm::inverse(transform.Rotation()) * (worldPoint - transform.Position());
  float x = 0.0f;
  float y = 0.0f;
  if (_orthographic) {
    x = local.x / (_orthographicSize * Aspect());
    y = local.y / _orthographicSize;
  } else {
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // A point on the camera plane has no screen position; keep it finite.
    const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    x = local.x / (depth * halfHeight * Aspect());
    y = local.y / (depth * halfHeight);
  }
  // z keeps its sign: it is negative behind the camera, where perspective x and y come out
  // mirrored, so callers have to test z first.
  return {(x + 1.0f) * 0.5f * static_cast<float>(_pixelWidth), (y + 1.0f) * 0.5f * static_cast<float>(_pixelHeight),
          local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
  const Transform& transform = GetTransform();
  glm::vec3 local{0.0f, 0.0f, screenPoint.z};
  if (_orthographic) {
    local.x = (2.0f * screenPoint.x / static_cast<float>(_pixelWidth) - 1.0f) * _orthographicSize * Aspect();
    local.y = (2.0f * screenPoint.y / static_cast<float>(_pixelHeight) - 1.0f) * _orthographicSize;
  } else {
    const glm::vec2 slope = ViewSlope(screenPoint);
    local.x = slope.x * screenPoint.z;
    local.y = slope.y * screenPoint.z;
  }
  return transform.Position() + transform.Rotation() * local;
}

glm::mat4 Camera::ProjectionMatrix() const {
  if (_orthographic) {
    const float halfWidth = _orthographicSize * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane, _farClipPlane);
  }
  // GLM's build settings choose handedness and depth range here; `ViewMatrix` keeps +Z forward, so
  // the projection has to be left-handed.
  return glm::perspective(glm::radians(_fieldOfView), Aspect(), _nearClipPlane, _farClipPlane);
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  glm::mat4 cameraToWorld = glm::mat4_cast(transform.Rotation());
  cameraToWorld[3] = glm::vec4(transform.Position(), 1.0f);
  return glm::inverse(cameraToWorld);
}

void Camera::Serialize(JsonArchive& archive) {
  archive.Field("_orthographic", _orthographic);
  archive.Field("_fieldOfView", _fieldOfView);
  archive.Field("_orthographicSize", _orthographicSize);
  archive.Field("_nearClipPlane", _nearClipPlane);
  archive.Field("_farClipPlane", _farClipPlane);
  archive.Field("_pixelWidth", _pixelWidth);
  archive.Field("_pixelHeight", _pixelHeight);
  archive.Field("_depth", _depth);
  archive.Field("_viewportRect", _viewportRect);
  archive.Field("_backgroundColor", _backgroundColor);
  // The names have to stay in the enum's order, since the enum value is the index: DepthOnly is 1.
  constexpr const char* kClearNames[] = {"SolidColor", "DepthOnly", "Nothing"};
  std::string clear = kClearNames[static_cast<int>(_clearFlags)];
  archive.Field("_clearFlags", clear);
  // A read without the member keeps the current mode.
  if (!archive.IsReading() || !archive.Has("_clearFlags")) return;
  for (int i = 0; i < 3; ++i) {
    if (clear == kClearNames[i]) {
      _clearFlags = static_cast<CameraClearFlags>(i);
      return;
    }
  }
  FailAtMember(archive, "_clearFlags", "expected one of SolidColor, DepthOnly, Nothing, found \"" + clear + "\"");
}

}  // namespace Engine
