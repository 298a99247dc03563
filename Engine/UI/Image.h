#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// How an image fills its rectangle.
enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
/// The direction a filled image grows in.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

/// A sprite drawn in its rectangle: whole, nine-sliced (the border stays its
/// size, the middle stretches) or filled to a fraction. Content: the graphic's
/// fields, "_sprite" (an asset key, empty for a plain colour), "_type",
/// "_fillMethod", "_fillAmount" (0 to 1), "_border" (left, bottom, right, top,
/// canvas units).
class Image : public Engine::Registered<Image, Graphic> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Image, Engine";

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string key) { UiRevision::Assign(_sprite, std::move(key)); }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { UiRevision::Assign(_type, type); }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { UiRevision::Assign(_fillMethod, method); }
  /// The filled fraction, 0 to 1; values outside (and NaN, read as 0) are clamped.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  /// The nine-slice border: left, bottom, right, top in canvas units.
  glm::vec4 Border() const { return _border; }
  void SetBorder(glm::vec4 border) { UiRevision::Assign(_border, border); }

  void Serialize(JsonArchive& archive) override;

 private:
  std::string _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  float _fillAmount = 1.0f;
  glm::vec4 _border{0.0f};
};

}  // namespace Engine
