#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class SplinePathComponent;
}
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Spawners {
class EnemiesSpawnController;
}
namespace Implementations::UI {
class UiManager;
}
namespace Implementations::Units {
class Unit;
}

namespace Implementations::Tutorial {

class HighlightController;
class TutorialManager;
class TutorialSelectedTargetChecker;
class TutorialStepAnchor;

/// The manual-aim lesson: of the enemies spawned while it waits, it follows the one nearest
/// to the play zone's line (a later one takes over only when strictly nearer to its own
/// zone point); a followed enemy that dies or leaves the field is dropped for the nearest
/// live one. When the followed enemy reaches the zone it completes "_waitStep" and, unless
/// the player has already selected that enemy (then "_enemySelectedStep" completes at
/// once), highlights it; the highlight's lift completes "_enemySelectedStep". With its
/// sequence passed it switches its own object off. When it starts it activates the
/// lost-target reminder "_selectedTargetChecker" (optional).
/// Content: "_manualAimSequence", "_gameplayZone" (a spline path), "_enemiesSpawnController",
/// "_highlightController", "_waitStep", "_enemySelectedStep" (anchors), "_selectedTargetChecker".
class ManualAimTutorialController : public Engine::Registered<ManualAimTutorialController, Engine::Component>,
                                    public Engine::Injectable<ManualAimTutorialController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.ManualAimTutorialController, Game";

  void Construct(TutorialManager& tutorialManager, Events::EventsManager& eventsManager, std::shared_ptr<UI::UiManager> uiManager);

  /// Lifts the highlight unless the lesson was skipped because the enemy was already selected.
  void TryResetHighlight();
  /// The zone point for a world x: the closest point of the zone's line.
  glm::vec3 GetClosestPathPosition(float xPosition) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> StartWhenConstructed();
  void Begin();
  void OnUnitSpawned(Units::Unit& unit);
  float DistanceToZone(const Units::Unit& unit) const;
  bool IsGone(const Units::Unit* unit) const;
  void Unsubscribe();

  std::string _manualAimSequence;
  Engine::ComponentHandle<Engine::SplinePathComponent> _gameplayZone;
  Engine::ComponentHandle<Spawners::EnemiesSpawnController> _enemiesSpawnController;
  Engine::ComponentHandle<HighlightController> _highlightController;
  Engine::ComponentHandle<TutorialStepAnchor> _waitStep;
  Engine::ComponentHandle<TutorialStepAnchor> _enemySelectedStep;
  Engine::ComponentHandle<TutorialSelectedTargetChecker> _selectedTargetChecker;

  TutorialManager* _tutorialManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  std::shared_ptr<UI::UiManager> _uiManager;
  bool _isConstructed = false;
  bool _isWaitingForUnit = false;
  bool _isSkip = false;
  Engine::ComponentHandle<Units::Unit> _firstUnit;
  std::vector<Engine::ComponentHandle<Units::Unit>> _spawned;  // candidates in spawn order
  Engine::SubscriptionToken _spawnToken, _resetToken;
};

}  // namespace Implementations::Tutorial
