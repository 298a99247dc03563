#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Skills/Basics/GachaServices.h"
#include "Skills/Basics/GachaStateMachine.h"
#include "Skills/Basics/IGachaReceiver.h"
#include "Skills/Basics/SkillInfoView.h"

namespace Implementations::Events {
class EventsManager;
struct GameplayLevelUp;
}  // namespace Implementations::Events
namespace Implementations::Gameplay {
class GameplayController;
}

namespace Implementations::Skills {

class HeadlessLevelupScreen;
class IGameplayClock;
class IWavesProgress;

/// Opens the level-up draw for every `GameplayLevelUp`. Each level-up waits three
/// frames, then until the run is active and not paused, then enters `LoadGachaState`;
/// the run's pause flag makes several level-ups open their draws one after another.
/// Disabling the controller ends the waits of its level-ups.
///
/// Without a level-up screen in the container, the draw uses `HeadlessLevelupScreen`.
class GachaController : public Engine::Component, public Engine::Injectable<GachaController>, public IGachaReceiver {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.GachaController, Game";
  using RegisteredBases = Engine::BasesOf<GachaController, Engine::Component>;

  GachaController();
  ~GachaController() override;

  void Construct(GachaManager& gachaManager, UpgradeGameplayManager& upgradeGameplayManager,
                 Levels::LevelsManager& levelsManager, Events::EventsManager& eventsManager, IGameplayRun& gameplayRun,
                 IGameplayClock& gameplayClock, std::vector<std::shared_ptr<ILevelupScreen>> levelupScreens);
  /// The level's waves, read by the wave exclusions and the restricted ultimates.
  void SetWavesProgress(std::shared_ptr<const IWavesProgress> wavesProgress);

  /// Takes the waves from "_gameplayController" (the level scene's scorekeeper) when no
  /// other waves progress was set.
  void OnEnable() override;
  void OnDisable() override;

  /// Reads or writes "_gameplayController" (optional).
  void Serialize(Engine::JsonArchive& archive) override;

  void OnLevelUpHandler(Events::GameplayLevelUp& levelUp);
  /// Enters `LoadGachaState` with this controller as the pick's receiver.
  void ShowUI();
  /// Merges the picked skill; a successful merge refreshes the pool's levels and chances.
  void ReceiveChosenData(const std::shared_ptr<SkillInfo>& skill) override;

  /// Refreshes the inspection tables; may be bound to a control.
  void Hide();
  /// One row per pooled skill, in pool order: its merge level and current chances.
  void UpdateGachaTableView();
  /// One row per set-aside skill: the level before its next merge and its base weight and factor.
  void UpdateGachaTempUnusedSkillsTableView();
  const std::vector<SkillInfoView>& GachaTableView() const { return _gachaTableView; }
  const std::vector<SkillInfoView>& TemporaryUnusedSkills() const { return _temporaryUnusedSkills; }

  GachaStateMachine& StateMachine() { return *_gachaStateMachine; }

 private:
  Engine::Task<> OpenAfterLevelUp(Engine::CancellationToken token);
  void Subscribe();
  void Unsubscribe();

  GachaServices _services;
  Engine::ComponentHandle<Gameplay::GameplayController> _gameplayController;
  Events::EventsManager* _eventsManager = nullptr;  // the run's bus, set by Construct
  std::shared_ptr<const IWavesProgress> _wavesProgress;
  std::shared_ptr<ILevelupScreen> _levelupScreen;
  std::unique_ptr<GachaStateMachine> _gachaStateMachine;
  std::vector<SkillInfoView> _gachaTableView;
  std::vector<SkillInfoView> _temporaryUnusedSkills;
  Engine::ScopedCancellation _cancellation;
  Engine::SubscriptionToken _levelUpToken;
};

}  // namespace Implementations::Skills
