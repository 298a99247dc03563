/*
 * Freezes the game around one object until the player deals with it. ApplyHighlight starts a
 * coroutine that waits out any pause, checks the target again, and then pauses the run, disables
 * the HUD buttons and stops time. ResetHighlight undoes this, whether it is called from outside,
 * by the attribute listener or on disable. The highlighting flag pairs the two halves, so a lift
 * without a highlight changes nothing.
 */
#include "Tutorial/Specifics/Gameplay/HighlightController.h"

#include <algorithm>

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Game/Basics/Constants.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "GameplayUI/Specifics/GameplayScreen.h"
#include "UI/Basics/UiManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Tutorial {
namespace {

bool IsDead(const Fundamentals::AttributableSceneObject& target) {
  return target.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
}

}  // namespace

void HighlightController::Construct(Events::EventsManager& eventsManager, Gameplay::GameplayManager& gameplayManager,
                                    std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Data::DataManager> dataManager) {
  _eventsManager = &eventsManager;
  _gameplayManager = &gameplayManager;
  _uiManager = std::move(uiManager);
  _dataManager = std::move(dataManager);
}

Fundamentals::AttributableSceneObject* HighlightController::Highlighted() const { return _highlighted.Get(); }

void HighlightController::ApplyHighlight(Fundamentals::AttributableSceneObject* target, bool) {
  if (!target || !_gameplayManager) return;
  // Passed on as a handle rather than a pointer, because the target may be destroyed while the
  // coroutine waits.
  RunHighlight(Engine::ComponentHandle<Fundamentals::AttributableSceneObject>(target)).Forget();
}

Engine::Task<> HighlightController::RunHighlight(Engine::ComponentHandle<Fundamentals::AttributableSceneObject> handle) {
  while (_gameplayManager->IsGameplayPaused())
    co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  Fundamentals::AttributableSceneObject* target = handle.Get();
  // Tested after the wait, during which the target may have died or the run ended. Nothing has
  // been changed yet, so leaving here needs no undoing.
  if (!target || IsDead(*target) || !_gameplayManager->IsGameplayStateActive()) co_return;

  _gameplayManager->PauseGameplay();
  SetHudButtons(false);
  _highlighted = handle;
  _isHighlighting = true;
  // The lift reacts to the attribute being added, so an object already selected is deselected
  // first; selecting it again then counts.
  if (target->ContainAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>())
    target->RemoveAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>();
  if (_dataManager)
    if (Units::Unit* player = _dataManager->GetData<Units::Unit>(Game::Constants::Player))
      if (auto* targets = player->GetGameObject().GetComponentInChildren<Combat::CombatTargetController>(true))
        targets->SetTarget(nullptr);
  _attributeAdded = target->OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>&, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        if (std::dynamic_pointer_cast<Units::SelectedEffectAttribute>(attribute) ||
            std::dynamic_pointer_cast<Combat::DeathAttribute>(attribute))
          ResetHighlight();
      });
  // Must be read before time is stopped, or the lift would find 0 here.
  _previousTimeScale = Engine::Time::TimeScale();
  Engine::Time::SetTimeScale(0.0f);
  Engine::Log::Info("Tutorial highlight on '{}'; time scale 0", target->GetGameObject().Name());
  // Fired once the whole highlight is in place, so a listener may already ask for the highlighted
  // object or lift it.
  _eventsManager->Fire(Events::TutorialObjectHighlighted(target));
}

void HighlightController::ResetHighlight() {
  Fundamentals::AttributableSceneObject* target = _highlighted.Get();
  // The flag decides, not the target: a target destroyed while highlighted resolves to null, yet
  // time must still be started again.
  if (!_isHighlighting) return;
  // Cleared before the events below, so a listener that calls back into this method finds nothing
  // left to lift.
  _isHighlighting = false;
  SetHudButtons(true);
  // A saved scale of 2 comes back as 2, but 0.5 or 0 comes back as 1, so the lift never leaves
  // time stopped.
  const float restored = std::max(_previousTimeScale, 1.0f);
  Engine::Time::SetTimeScale(restored);
  if (target && _attributeAdded) target->OnAttributeAdded.Unsubscribe(_attributeAdded);
  _attributeAdded = {};
  Engine::Log::Info("Tutorial highlight lifted; time scale {}", restored);
  if (_eventsManager) _eventsManager->Fire(Events::TutorialObjectHighlightReset(target));
  _highlighted = {};
  // Comes last, so listeners to the reset event run while this highlight's pause is still in
  // force.
  if (_gameplayManager) _gameplayManager->UnpauseGameplay();
}

void HighlightController::SetHudButtons(bool interactable) {
  if (!_uiManager) return;
  auto* hud = _uiManager->GetUiElement<GameplayUI::GameplayScreen>();
  if (!hud) return;
  if (interactable) hud->EnableButtons();
  else hud->DisableButtons();
}

void HighlightController::OnDisable() { ResetHighlight(); }

}  // namespace Implementations::Tutorial
