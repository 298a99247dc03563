#pragma once

#include <string_view>

#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/Registered.h"

namespace Implementations::UIHelpers {

/// A content size fitter whose width and height grow with the content up to a
/// maximum each (canvas units). Changing a limit lays the element out at once;
/// setting the value it already has does nothing. Content: the fitter's
/// fields, "limitWidth", "maxWidth", "limitHeight", "maxHeight".
class CustomContentSizeFitter : public Engine::Registered<CustomContentSizeFitter, Engine::ContentSizeFitter> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UIHelpers.CustomContentSizeFitter, Game";

  bool LimitWidth() const { return _limitWidth; }
  void SetLimitWidth(bool limit);
  float MaxWidth() const { return _maxWidth; }
  void SetMaxWidth(float width);
  bool LimitHeight() const { return _limitHeight; }
  void SetLimitHeight(bool limit);
  float MaxHeight() const { return _maxHeight; }
  void SetMaxHeight(float height);
  /// Runs the horizontal, then the vertical pass now.
  void ForceRebuild();

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void ClampToLimits();

  bool _limitWidth = false;
  bool _limitHeight = false;
  float _maxWidth = 500.0f;
  float _maxHeight = 500.0f;
};

}  // namespace Implementations::UIHelpers
