#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::UI {
class UiManager;
}

namespace Implementations::GameplayUI {

class VignetteScreen;

/// A scene's screen effects: once injected, shows the vignette (`VignetteScreen`, layer 2)
/// when "_showVignette" is set (the default); when disabled or unloaded it hides every
/// vignette, so none outlives its scene. Content: "_showVignette".
class UiEffectsController : public Engine::Registered<UiEffectsController, Engine::Component>,
                            public Engine::Injectable<UiEffectsController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.UiEffectsController, Game";
  static constexpr int kVignetteLayer = 2;

  void Construct(std::shared_ptr<UI::UiManager> uiManager);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> ShowWhenConstructed();

  bool _showVignette = true;
  std::shared_ptr<UI::UiManager> _uiManager;
  bool _isConstructed = false;
};

}  // namespace Implementations::GameplayUI
