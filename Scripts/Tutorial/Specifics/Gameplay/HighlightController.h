#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Data {
class DataManager;
}
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Fundamentals {
class AttributableSceneObject;
}
namespace Implementations::Gameplay {
class GameplayManager;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Tutorial {

/// Singles out one scene object for the tutorial: once the run is not paused, it pauses
/// the run, stops the HUD's buttons, takes the player's selection and combat target away,
/// stops time (time scale 0) and fires `TutorialObjectHighlighted`. Lifting it gives the
/// HUD its buttons back, restores the time scale it found (at least 1), fires
/// `TutorialObjectHighlightReset` and unpauses the run. The highlight lifts by itself when
/// the object is selected (`SelectedEffectAttribute`) or dies (`DeathAttribute`), and when
/// the controller is disabled or unloaded, so a stopped game never outlives it. A dead
/// target, or a run that is not going, is not highlighted. Each highlight and lift is logged.
class HighlightController : public Engine::Registered<HighlightController, Engine::Component>,
                            public Engine::Injectable<HighlightController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.HighlightController, Game";

  void Construct(Events::EventsManager& eventsManager, Gameplay::GameplayManager& gameplayManager,
                 std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Data::DataManager> dataManager);

  /// Fire and forget: highlights `target` when the run is no longer paused. The engine's
  /// renderer draws every object with one camera, so `changeMaterial` has nothing to swap.
  void ApplyHighlight(Fundamentals::AttributableSceneObject* target, bool changeMaterial);
  /// Lifts the highlight; nothing when none is shown.
  void ResetHighlight();
  /// The highlighted object, or null.
  Fundamentals::AttributableSceneObject* Highlighted() const;

  void OnDisable() override;

 private:
  Engine::Task<> RunHighlight(Engine::ComponentHandle<Fundamentals::AttributableSceneObject> target);
  void SetHudButtons(bool interactable);

  Events::EventsManager* _eventsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  std::shared_ptr<UI::UiManager> _uiManager;
  std::shared_ptr<Data::DataManager> _dataManager;
  Engine::ComponentHandle<Fundamentals::AttributableSceneObject> _highlighted;
  bool _isHighlighting = false;  // between the highlight and its lift (the object may be gone)
  float _previousTimeScale = 1.0f;
  Engine::SubscriptionToken _attributeAdded;
};

}  // namespace Implementations::Tutorial
