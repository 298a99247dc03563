/*
 * Runs HUD operations by name and leaves the button, its copy and the switch to derived classes.
 * CallOperation picks a method, which wraps its work in a lambda and passes it to RunWhenUnpaused
 * or RunLater; the work then runs at once or from a coroutine that polls once a frame. Cancelling
 * the disable token drops work that is still waiting. The HUD is looked up inside the lambdas,
 * when the work runs, since it may have changed during the wait.
 */
#include "Tutorial/Specifics/Gameplay/HudButtonLessonController.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "GameplayUI/Specifics/GameplayScreen.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Tutorial {
namespace {

constexpr std::string_view kShowUi = "ShowUI";
constexpr std::string_view kDisable = "DisableGameplayButtons";
constexpr std::string_view kEnable = "EnableGameplayButtons";
constexpr std::string_view kRefresh = "RefreshButtons";

}  // namespace

void HudButtonLessonController::ConstructLesson(std::shared_ptr<UI::UiManager> uiManager, TutorialManager& tutorialManager,
                                                Gameplay::GameplayManager* gameplayManager) {
  _uiManager = std::move(uiManager);
  _tutorialManager = &tutorialManager;
  // May be null, in which case the run counts as not paused.
  _gameplayManager = gameplayManager;
  // Set last, because StartWhenConstructed takes this flag as leave to use _tutorialManager
  // without a null check.
  _isConstructed = true;
}

void HudButtonLessonController::OnEnable() { StartWhenConstructed().Forget(); }

Engine::Task<> HudButtonLessonController::StartWhenConstructed() {
  try {
    while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  } catch (const Engine::OperationCanceled&) {
    co_return;
  }
  // An empty name means that no sequence is set, so the object stays on.
  if (!_tutorialSequence.empty() && _tutorialManager->IsTutorialSequenceCompleted(_tutorialSequence))
    GetGameObject().SetActive(false);
}

// The lookup is repeated whenever the kept handle reads null, so a HUD that appears late is still
// found. Null is an ordinary result here, and callers must check for it.
GameplayUI::GameplayScreen* HudButtonLessonController::Hud() {
  if (_gameplayScreen.Get() == nullptr && _uiManager)
    _gameplayScreen = Engine::ComponentHandle<GameplayUI::GameplayScreen>(_uiManager->GetUiElement<GameplayUI::GameplayScreen>());
  GameplayUI::GameplayScreen* hud = _gameplayScreen.Get();
  if (hud == nullptr) Engine::Log::Warning("Tutorial lesson '{}' finds no HUD (GameplayScreen) on display", GetGameObject().Name());
  return hud;
}

void HudButtonLessonController::RunWhenUnpaused(std::string_view what, std::function<void()> operation) {
  // A lesson that does not wait, a missing gameplay manager or an unpaused run each lead to the
  // direct call; the operation has then finished before this returns. Otherwise it is still
  // pending on return.
  if (!WaitsForUnpausedRun() || _gameplayManager == nullptr || !_gameplayManager->IsGameplayPaused()) {
    Engine::Log::Info("Tutorial lesson '{}': {}", GetGameObject().Name(), what);
    operation();
    return;
  }
  RunLater(std::string(what), std::move(operation), false).Forget();
}

// Name and operation are taken by value, because the coroutine can resume long after the caller's
// own copies are gone.
Engine::Task<> HudButtonLessonController::RunLater(std::string what, std::function<void()> operation, bool nextFrame) {
  const Engine::CancellationToken token = DisableCancellationToken();
  try {
    if (nextFrame) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
    // Tested after the optional one-frame wait, so a pause that begins during that frame holds the
    // operation too.
    while (WaitsForUnpausedRun() && _gameplayManager != nullptr && _gameplayManager->IsGameplayPaused())
      co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    co_return;
  }
  Engine::Log::Info("Tutorial lesson '{}': {}", GetGameObject().Name(), what);
  operation();
}

void HudButtonLessonController::ShowUI() {
  auto* screen = _uiManager ? _uiManager->GetUiElement<GameplayUI::TutorialScreen>() : nullptr;
  // The lambda may run many frames later, so it captures a handle instead of the raw pointer. If
  // the handle reads null by then, the screen is looked up again.
  Engine::ComponentHandle<GameplayUI::TutorialScreen> held(screen);
  RunWhenUnpaused(kShowUi, [this, held] {
    GameplayUI::GameplayScreen* hud = Hud();
    GameplayUI::TutorialScreen* overlay = held.Get();
    if (overlay == nullptr && _uiManager) overlay = _uiManager->GetUiElement<GameplayUI::TutorialScreen>();
    Engine::Button* button = hud ? LessonButton(*hud) : nullptr;
    // When both are missing, the message names only the overlay; a missing HUD gets its own
    // warning from Hud().
    if (overlay == nullptr || button == nullptr) {
      Engine::Log::Warning("Tutorial lesson '{}' cannot show its button: {}", GetGameObject().Name(),
                           overlay == nullptr ? "no tutorial screen is shown" : "the HUD has no such button");
      return;
    }
    ShowCopy(*overlay, *button);
  });
}

void HudButtonLessonController::DisableGameplayButtons() {
  RunWhenUnpaused(kDisable, [this] {
    if (GameplayUI::GameplayScreen* hud = Hud()) hud->DisableButtons();
  });
}

void HudButtonLessonController::EnableGameplayButtons() {
  RunWhenUnpaused(kEnable, [this] {
    if (GameplayUI::GameplayScreen* hud = Hud()) hud->EnableButtons();
  });
}

void HudButtonLessonController::RefreshButtons() {
  // Calls RunLater directly, since RunWhenUnpaused could run the work in the current frame.
  RunLater(std::string(kRefresh), [this] {
    // The copy would otherwise stay over the real button and take its taps.
    if (auto* overlay = _uiManager ? _uiManager->GetUiElement<GameplayUI::TutorialScreen>() : nullptr) HideCopy(*overlay);
    if (GameplayUI::GameplayScreen* hud = Hud()) hud->RefreshButtons();
  }, true).Forget();
}

// True means that the name is known, not that the work is done: it may still be waiting, or may
// find no screen when it runs.
bool HudButtonLessonController::CallOperation(std::string_view name) {
  if (name == kShowUi) ShowUI();
  else if (name == kDisable) DisableGameplayButtons();
  else if (name == kEnable) EnableGameplayButtons();
  else if (name == kRefresh) RefreshButtons();
  else if (name == SwitchName()) Switch();
  else return false;
  return true;
}

// Must list the same names that CallOperation accepts, so a new operation has to be added in both
// places.
std::vector<std::string_view> HudButtonLessonController::OperationNames() const {
  return {kShowUi, kDisable, kEnable, SwitchName(), kRefresh};
}

void HudButtonLessonController::Serialize(Engine::JsonArchive& archive) { archive.Field("_tutorialSequence", _tutorialSequence); }

}  // namespace Implementations::Tutorial
