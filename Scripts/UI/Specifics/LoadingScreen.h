#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/UiElement.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Implementations::UI {

/// The screen that covers the game while scenes change (layer 10); shows how
/// far the switch has come on a filled bar and as a percentage. Content: the
/// element's fields, "_progressFill" (an image, filled to the fraction) and
/// "_progressText" (a label, "42%"), both optional.
class LoadingScreen : public Engine::Registered<LoadingScreen, UiElement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.LoadingScreen, Game";

  /// The fraction of the switch done, 0 to 1.
  float Progress() const { return _progress; }
  /// Sets the fraction done; values outside 0 to 1 (and NaN, read as 0) are clamped.
  virtual void SetProgress(float fraction);

  void OnEnable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void ShowProgress() const;

  float _progress = 0.0f;
  Engine::ComponentHandle<Engine::Image> _progressFill;
  Engine::ComponentHandle<Engine::Text> _progressText;
};

}  // namespace Implementations::UI
