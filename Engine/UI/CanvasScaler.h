#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// How a canvas scaler turns the screen into canvas units.
enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

/// Scales the canvas on its object. With `ScaleWithScreenSize` the canvas keeps
/// the reference resolution's width (match 0), its height (match 1) or a
/// blend between them in log space, so a layout made for 1080 x 1920 keeps its
/// proportions on other screens. Content: "_scaleMode", "_referenceResolution",
/// "_matchWidthOrHeight" (0 to 1), "_scaleFactor" (constant pixel size only).
class CanvasScaler : public Engine::Registered<CanvasScaler, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.CanvasScaler, Engine";

  CanvasScaleMode ScaleMode() const { return _scaleMode; }
  void SetScaleMode(CanvasScaleMode mode) { UiRevision::Assign(_scaleMode, mode); }
  /// The resolution the layout is authored for, in pixels.
  glm::vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(glm::vec2 pixels) { UiRevision::Assign(_referenceResolution, pixels); }
  /// 0 keeps the reference width, 1 the reference height; clamped to 0 to 1.
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match);
  void SetConstantScaleFactor(float factor) { UiRevision::Assign(_scaleFactor, factor); }
  /// Screen pixels per canvas unit for a screen of the given size; always above 0.
  float ScaleFactor(float screenWidth, float screenHeight) const;

  void Serialize(JsonArchive& archive) override;

 private:
  CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 _referenceResolution{1080.0f, 1920.0f};
  float _matchWidthOrHeight = 0.0f;
  float _scaleFactor = 1.0f;
};

}  // namespace Engine
