#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "Engine/Core/Ray.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// What a camera clears its viewport to before it draws.
enum class CameraClearFlags {
  SolidColor,  ///< the background colour and the depth
  DepthOnly,   ///< only the depth: draws over the cameras before it
  Nothing,
};

/// A camera looking along its object's forward axis (+Z), with a perspective or
/// orthographic projection onto a screen of `PixelWidth` x `PixelHeight` pixels.
/// Screen points are in pixels from the bottom-left corner; a screen point's z is
/// the distance in metres in front of the camera.
class Camera : public Engine::Registered<Camera, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Camera, Engine";

  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  /// Vertical field of view in degrees (perspective).
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  /// Half the view's height in metres (orthographic).
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float metres) { _orthographicSize = metres; }
  /// Near and far clip distances in metres.
  float NearClipPlane() const { return _nearClipPlane; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetClipPlanes(float nearMetres, float farMetres);
  int PixelWidth() const { return _pixelWidth; }
  int PixelHeight() const { return _pixelHeight; }
  /// Sets the screen size in pixels; sizes below 1 become 1.
  void SetPixelSize(int width, int height);
  /// Width over height.
  float Aspect() const;

  /// Cameras draw in increasing depth order (later ones over earlier ones); equal depths keep scene order.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  /// The part of the screen it draws to: x, y from the bottom-left, width, height; fractions of the screen.
  glm::vec4 ViewportRect() const { return _viewportRect; }
  void SetViewportRect(glm::vec4 rect) { _viewportRect = rect; }
  CameraClearFlags ClearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
  /// The colour the viewport is cleared to (RGBA, 0 to 1).
  glm::vec4 BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(glm::vec4 rgba) { _backgroundColor = rgba; }

  /// The ray from the near plane through a screen point (pixels; z is ignored).
  Ray ScreenPointToRay(glm::vec3 screenPoint) const;
  /// Screen point of a world point: pixels, and z the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
  /// World point of a screen point whose z is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
  /// The projection matrix (left-handed, depth 0 to 1).
  glm::mat4 ProjectionMatrix() const;
  /// World to camera space (the inverse of the camera's position and rotation).
  glm::mat4 ViewMatrix() const;

  /// Reads or writes the camera; a read of an unknown clear mode throws `JsonError` naming the member.
  void Serialize(JsonArchive& archive) override;

  /// The cameras enabled now, in the order they were enabled: finding a camera asks these few
  /// instead of walking every object of the scenes.
  static const std::vector<Camera*>& EnabledCameras();
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Camera-space offset per unit of distance for a screen point.
  glm::vec2 ViewSlope(glm::vec3 screenPoint) const;

  bool _orthographic = false;
  float _fieldOfView = 60.0f;
  float _orthographicSize = 5.0f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.0f;
  int _pixelWidth = 1920;
  int _pixelHeight = 1080;
  float _depth = 0.0f;
  glm::vec4 _viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
  CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
  glm::vec4 _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace Engine
