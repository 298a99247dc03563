/*
 * Turns two highlight events into UI state: one places and shows a finger and a list of objects,
 * the other hides them again. Subscribing needs both an injected events manager and an enabled
 * component, and either may come first, so Construct and OnEnable both try it and Subscribe
 * ignores the surplus call. OnDisable gives up the tokens, so a later enable can subscribe anew.
 */
#include "Tutorial/Specifics/Gameplay/HighlightedUiController.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Game/Basics/Constants.h"

namespace Implementations::Tutorial {

void HighlightedUiController::Construct(Events::EventsManager& eventsManager, std::shared_ptr<Data::DataManager> dataManager) {
  _eventsManager = &eventsManager;
  _dataManager = std::move(dataManager);
  // Covers injection that comes after OnEnable, whose own Subscribe call returned early for want
  // of a manager.
  if (IsActiveAndEnabled()) Subscribe();
}

void HighlightedUiController::OnEnable() { Subscribe(); }

void HighlightedUiController::Subscribe() {
  // One token stands for both, as the pair is set and cleared together. Subscribing twice would
  // overwrite the tokens and leave the first pair with nothing to unsubscribe by.
  if (!_eventsManager || _highlighted) return;
  _highlighted = _eventsManager->Subscribe<Events::TutorialObjectHighlighted>(
      [this](Events::TutorialObjectHighlighted& event) { ShowFinger(event); });
  _reset = _eventsManager->Subscribe<Events::TutorialObjectHighlightReset>(
      [this](Events::TutorialObjectHighlightReset&) { HideFinger(); });
}

void HighlightedUiController::OnDisable() {
  if (!_eventsManager || !_highlighted) return;
  _eventsManager->Unsubscribe<Events::TutorialObjectHighlighted>(_highlighted);
  _eventsManager->Unsubscribe<Events::TutorialObjectHighlightReset>(_reset);
  _highlighted = {};
  _reset = {};
}

void HighlightedUiController::ShowFinger(Events::TutorialObjectHighlighted& event) {
  Engine::GameObject* finger = _finger.Get();
  const Engine::Camera* camera = _dataManager ? _dataManager->GetData<Engine::Camera>(Game::Constants::MainCamera) : nullptr;
  // A missing finger, target or camera skips only the finger; the listed objects are still shown.
  if (finger && event.Attributable && camera) {
    // Reparenting comes first because the canvas lookup and the anchored position below both
    // depend on the finger's parent.
    if (Engine::GameObject* parent = _fingerParent.Get()) finger->GetTransform().SetParent(&parent->GetTransform(), true);
    const glm::vec3 world = event.Attributable->GetGameObject().GetTransform().Position();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    Engine::Log::Info("Tutorial finger over '{}' at screen ({:.0f}, {:.0f})", event.Attributable->GetGameObject().Name(),
                      screen.x, screen.y);
    auto* rect = finger->GetComponent<Engine::RectTransform>();
    const auto* canvas = finger->GetComponentInParent<Engine::Canvas>(true);
    if (rect && canvas) {
      // Moves the origin from the screen corner to its centre, then turns pixels into canvas
      // units. On a 1920 x 1080 screen with scale factor 2, an object at (1160, 640) gives the
      // point (1160, 660), which is (200, 120) from the centre and (100, 60) on the canvas.
      const glm::vec2 centre{Engine::ScreenMetrics::Width() / 2.0f, Engine::ScreenMetrics::Height() / 2.0f};
      const glm::vec2 point = glm::vec2(screen) + glm::vec2(0.0f, kFingerOffsetPixels);
      rect->SetAnchoredPosition((point - centre) / canvas->ScaleFactor());
    }
    finger->SetActive(true);
  }
  for (const Engine::ObjectHandle& object : _highlightObejcts)
    if (object) object->SetActive(true);
}

void HighlightedUiController::HideFinger() {
  if (Engine::GameObject* finger = _finger.Get()) finger->SetActive(false);
  for (const Engine::ObjectHandle& object : _highlightObejcts)
    if (object) object->SetActive(false);
}

void HighlightedUiController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_finger", _finger);
  archive.Field("_fingerParent", _fingerParent);
  archive.Field("_highlightObejcts", _highlightObejcts);
}

}  // namespace Implementations::Tutorial
