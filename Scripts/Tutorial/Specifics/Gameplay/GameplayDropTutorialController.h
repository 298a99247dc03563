#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::GameplayUI {
class TutorialScreen;
}
namespace Implementations::Levels {
class GameplayDrop;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Tutorial {

class HighlightController;
class TutorialGameplayDropChecker;
class TutorialManager;
class TutorialStepAnchor;

/// The drop lesson: the first drop that lands completes "_waitStep" and is highlighted
/// (the game stands still until the player taps it); its collection, or the lift of the
/// highlight of that drop, completes "_dropSelectedStep". Only the first drop is taught;
/// the left-drop reminder "_dropChecker" (activated when the lesson starts) points at
/// the later ones left lying. With its sequence passed it switches its own object off.
/// When disabled it stops listening; the tutorial screen stays up for the lessons after it.
/// Content: "_gameplayDropSequence", "_highlightController", "_waitStep",
/// "_dropSelectedStep" (anchors), "_dropChecker".
class GameplayDropTutorialController : public Engine::Registered<GameplayDropTutorialController, Engine::Component>,
                                       public Engine::Injectable<GameplayDropTutorialController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.GameplayDropTutorialController, Game";

  void Construct(TutorialManager& tutorialManager, Events::EventsManager& eventsManager, std::shared_ptr<UI::UiManager> uiManager);

  void SetSequence(std::string sequenceId) { _gameplayDropSequence = std::move(sequenceId); }
  void SetHighlightController(HighlightController* highlight);
  void SetSteps(TutorialStepAnchor* waitStep, TutorialStepAnchor* dropSelectedStep);
  void SetDropChecker(TutorialGameplayDropChecker* checker);
  const std::string& Sequence() const { return _gameplayDropSequence; }
  HighlightController* Highlight() const;
  TutorialStepAnchor* WaitStep() const;
  TutorialStepAnchor* DropSelectedStep() const;
  TutorialGameplayDropChecker* DropChecker() const;
  /// True once the first drop has landed.
  bool HasTaughtDrop() const { return _isDropTaught; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> StartWhenConstructed();
  void Begin();
  void OnFirstDrop(Levels::GameplayDrop* drop);
  void CompleteSelectedStep();
  void Unsubscribe();

  std::string _gameplayDropSequence;
  Engine::ComponentHandle<HighlightController> _highlightController;
  Engine::ComponentHandle<TutorialStepAnchor> _waitStep;
  Engine::ComponentHandle<TutorialStepAnchor> _dropSelectedStep;
  Engine::ComponentHandle<TutorialGameplayDropChecker> _dropChecker;

  TutorialManager* _tutorialManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::ComponentHandle<GameplayUI::TutorialScreen> _screen;
  Engine::ComponentHandle<Levels::GameplayDrop> _drop;  // the taught drop
  bool _isConstructed = false;
  bool _isDropTaught = false;
  Engine::SubscriptionToken _dropToken, _receivedToken, _resetToken;
};

}  // namespace Implementations::Tutorial
