/*
 * Shows a vignette through the UI manager while this component is enabled. OnEnable starts a
 * coroutine without awaiting it, and the coroutine polls each frame until Construct has run, so
 * the two may come in either order. OnDisable hides the vignettes, and a show that completes after
 * cancellation is undone by the coroutine itself.
 */
#include "GameplayUI/Specifics/UiEffectsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "GameplayUI/Specifics/VignetteScreen.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::GameplayUI {

void UiEffectsController::Construct(std::shared_ptr<UI::UiManager> uiManager) {
  _uiManager = std::move(uiManager);
  // Set even for a null manager, so the wait ends and the null test after it decides.
  _isConstructed = true;
}

void UiEffectsController::OnEnable() { ShowWhenConstructed().Forget(); }

Engine::Task<> UiEffectsController::ShowWhenConstructed() {
  // Taken once before any wait, so the check after the show tests the same token.
  const Engine::CancellationToken token = DisableCancellationToken();
  try {
    while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    co_return;
  }
  if (!_showVignette || !_uiManager) co_return;
  const Engine::ComponentHandle<VignetteScreen> shown = co_await _uiManager->ShowUiElement<VignetteScreen>(kVignetteLayer);
  if (token.IsCancellationRequested()) {
    // The scene went while the vignette was on its way.
    if (shown.Get() != nullptr) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(shown.Get()));
    co_return;
  }
  if (shown.Get() != nullptr) Engine::Log::Info("Vignette shown on layer {}", kVignetteLayer);
}

void UiEffectsController::OnDisable() {
  if (_showVignette && _uiManager) _uiManager->HideAllUiElements<VignetteScreen>();
}

void UiEffectsController::Serialize(Engine::JsonArchive& archive) { archive.Field("_showVignette", _showVignette); }

}  // namespace Implementations::GameplayUI
