#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"

namespace Implementations::UI {

/// The screen that covers the game while scenes change; shows how far the
/// switch has come.
class LoadingScreen : public Engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.LoadingScreen, Game";
  using RegisteredBases = Engine::BasesOf<LoadingScreen, Engine::Component>;

  /// The fraction of the switch done, 0 to 1.
  float Progress() const { return _progress; }
  /// Sets the fraction done; values outside 0 to 1 are clamped.
  virtual void SetProgress(float fraction);

 private:
  float _progress = 0.0f;
};

}  // namespace Implementations::UI
