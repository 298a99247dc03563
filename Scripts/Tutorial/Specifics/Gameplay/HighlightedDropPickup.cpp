/*
 * Lets the player pick up a highlighted drop by tapping near it on the screen. The highlight event
 * stores the drop and the reset event clears it; in between, each pointer press is measured
 * against the drop's projected position. A press close enough adds the death attribute, which in
 * turn makes the highlight controller lift its highlight.
 */
#include "Tutorial/Specifics/Gameplay/HighlightedDropPickup.h"

#include <glm/geometric.hpp>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/InputData.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Game/Basics/Constants.h"
#include "Input/Specifics/InputManager.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Tutorial {

void HighlightedDropPickup::Construct(Events::EventsManager& eventsManager, Input::InputManager& inputManager,
                                      std::shared_ptr<Data::DataManager> dataManager) {
  _eventsManager = &eventsManager;
  _inputManager = &inputManager;
  _dataManager = std::move(dataManager);
  // Construct and OnEnable may come in either order: Subscribe does nothing until both managers
  // are set, and its token check prevents a second round.
  if (IsActiveAndEnabled()) Subscribe();
}

Levels::GameplayDrop* HighlightedDropPickup::Waiting() const { return _drop.Get(); }

void HighlightedDropPickup::OnEnable() { Subscribe(); }

void HighlightedDropPickup::Subscribe() {
  if (!_eventsManager || !_inputManager || _highlightedToken) return;
  _highlightedToken = _eventsManager->Subscribe<Events::TutorialObjectHighlighted>([this](Events::TutorialObjectHighlighted& event) {
    // A highlighted object that is not a drop casts to null, which also replaces any earlier drop,
    // so taps are then ignored.
    _drop = Engine::ComponentHandle<Levels::GameplayDrop>(dynamic_cast<Levels::GameplayDrop*>(event.Attributable));
  });
  _resetToken = _eventsManager->Subscribe<Events::TutorialObjectHighlightReset>(
      [this](Events::TutorialObjectHighlightReset&) { _drop = {}; });
  _pointerToken = _inputManager->OnPointerDown.Subscribe([this](const Engine::InputData& data) { OnPointerDown(data); }, Liveness());
}

void HighlightedDropPickup::OnPointerDown(const Engine::InputData& data) {
  Levels::GameplayDrop* drop = _drop.Get();
  if (drop == nullptr) return;
  const Engine::Camera* camera = _dataManager ? _dataManager->GetData<Engine::Camera>(Game::Constants::MainCamera) : nullptr;
  if (camera == nullptr) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(drop->GetGameObject().GetTransform().Position());
  // The distance is taken in screen space, without depth: a drop at (300, 400) and a tap at (330,
  // 440) are 50 apart, which a radius of 50 still accepts.
  if (glm::distance(glm::vec2(screen), data.pointer.position) > _tapRadius) return;
  Engine::Log::Info("Tutorial: the highlighted drop '{}' was tapped and picked up", drop->GetGameObject().Name());
  // Cleared first, because the attribute lifts the highlight and its reset event comes back to
  // this object during the call.
  _drop = {};
  drop->AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
}

void HighlightedDropPickup::OnDisable() {
  // This token stands for both event subscriptions, which are made together.
  if (_eventsManager && _highlightedToken) {
    _eventsManager->Unsubscribe<Events::TutorialObjectHighlighted>(_highlightedToken);
    _eventsManager->Unsubscribe<Events::TutorialObjectHighlightReset>(_resetToken);
  }
  if (_inputManager && _pointerToken) _inputManager->OnPointerDown.Unsubscribe(_pointerToken);
  _highlightedToken = _resetToken = _pointerToken = {};
  _drop = {};
}

void HighlightedDropPickup::Serialize(Engine::JsonArchive& archive) { archive.Field("_tapRadius", _tapRadius); }

}  // namespace Implementations::Tutorial
