/*
 * Turns level-up events into draws and picked skills into merges. An event starts a detached task
 * that waits for the run to be ready and then enters the state machine, which gets this controller
 * as receiver; the pick comes back through `ReceiveChosenData`. `_services` holds raw pointers,
 * while the screen and waves progress behind them are owned by members here. Subscription needs
 * both `Construct` and an enabled component, in either order.
 */
#include "Skills/Specifics/Controllers/GachaController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/LevelsManager.h"
#include "Skills/Basics/GachaManager.h"
#include "Skills/Basics/HeadlessLevelupScreen.h"
#include "Skills/Basics/IGameplayClock.h"
#include "Skills/Basics/IGameplayRun.h"
#include "Skills/Basics/IWavesProgress.h"
#include "Skills/Basics/LoadGachaState.h"
#include "Skills/Basics/UpgradeGameplayData.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Skills/Specifics/Bindings/GameplayWavesProgress.h"

namespace Implementations::Skills {

namespace {
// Frames a level-up lets pass before it looks at the run, so the kill that raised it settles first.
constexpr int kFramesBeforeDraw = 3;
}  // namespace

// `_services` is declared before the state machine and so already exists here, though its pointers
// are filled later by `Construct`.
GachaController::GachaController() : _gachaStateMachine(std::make_unique<GachaStateMachine>(_services)) {}

GachaController::~GachaController() = default;

void GachaController::Construct(GachaManager& gachaManager, UpgradeGameplayManager& upgradeGameplayManager,
                                Levels::LevelsManager& levelsManager, Events::EventsManager& eventsManager,
                                IGameplayRun& gameplayRun, IGameplayClock& gameplayClock,
                                std::vector<std::shared_ptr<ILevelupScreen>> levelupScreens) {
  // Has to run while `_eventsManager` still names the old bus; otherwise the old token would be
  // given to the new bus.
  Unsubscribe();
  _eventsManager = &eventsManager;
  // Only the first entry counts: a null there selects the headless screen even when later entries
  // hold one.
  _levelupScreen = levelupScreens.empty() || !levelupScreens.front()
                       ? std::make_shared<HeadlessLevelupScreen>(gameplayRun, gameplayClock, eventsManager)
                       : levelupScreens.front();
  _services.gachaManager = &gachaManager;
  _services.upgradeGameplayManager = &upgradeGameplayManager;
  _services.levelsManager = &levelsManager;
  _services.gameplayRun = &gameplayRun;
  _services.levelupScreen = _levelupScreen.get();
  // Covers a component enabled before it was constructed, whose `OnEnable` found no bus to
  // subscribe to.
  if (IsActiveAndEnabled()) Subscribe();
}

void GachaController::SetWavesProgress(std::shared_ptr<const IWavesProgress> wavesProgress) {
  _wavesProgress = std::move(wavesProgress);
  _services.wavesProgress = _wavesProgress.get();
}

void GachaController::OnEnable() {
  // Begins before subscribing, so a level-up that arrives at once gets a token of this enabled
  // period.
  _cancellation.Begin();
  if (!_wavesProgress && _gameplayController.Get() != nullptr)
    SetWavesProgress(std::make_shared<GameplayWavesProgress>(_gameplayController));
  Subscribe();
}

void GachaController::OnDisable() {
  // Unsubscribing first keeps new level-ups out before the waits already running are cancelled.
  Unsubscribe();
  _cancellation.End();
}

void GachaController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameplayController", _gameplayController);
}

void GachaController::Subscribe() {
  // A token value of zero means not subscribed, which keeps `Construct` and `OnEnable` from
  // subscribing twice.
  if (_eventsManager == nullptr || _levelUpToken.value != 0) return;
  _levelUpToken = _eventsManager->Subscribe<Events::GameplayLevelUp>(
      std::function<void(Events::GameplayLevelUp&)>([this](Events::GameplayLevelUp& e) { OnLevelUpHandler(e); }));
}

void GachaController::Unsubscribe() {
  if (_eventsManager != nullptr && _levelUpToken.value != 0)
    _eventsManager->Unsubscribe<Events::GameplayLevelUp>(_levelUpToken);
  _levelUpToken = {};
}

void GachaController::OnLevelUpHandler(Events::GameplayLevelUp&) { OpenAfterLevelUp(_cancellation.Token()).Forget(); }

Engine::Task<> GachaController::OpenAfterLevelUp(Engine::CancellationToken token) {
  for (int i = 0; i < kFramesBeforeDraw; ++i) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  IGameplayRun& run = *_services.gameplayRun;
  co_await Engine::WaitUntil([&run] { return run.IsGameplayStateActive(); }, token);
  co_await Engine::WaitUntil([&run] { return !run.IsGameplayPaused(); }, token);
  ShowUI();
}

void GachaController::ShowUI() {
  // Despite its name this closes nothing; it brings the tables up to date before the draw.
  Hide();
  _gachaStateMachine->Enter<LoadGachaState>(GachaRequest{.receiver = this, .token = _cancellation.Token()});
}

void GachaController::ReceiveChosenData(const std::shared_ptr<SkillInfo>& skill) {
  // A null skill or a refused merge leaves the pool and tables as they were. After a merge the
  // chances are refreshed before the tables, which copy them.
  if (skill && _services.upgradeGameplayManager->TryMerge(skill->Id())) {
    _services.gachaManager->RefreshLevelsAndDropChances();
    Hide();
  }
}

void GachaController::Hide() {
  UpdateGachaTableView();
  UpdateGachaTempUnusedSkillsTableView();
}

void GachaController::UpdateGachaTableView() {
  // Cleared before the null check, so a controller not yet constructed shows an empty table rather
  // than old rows.
  _gachaTableView.clear();
  if (_services.gachaManager == nullptr) return;
  const GachaManager& gacha = *_services.gachaManager;
  for (const auto& skill : gacha.GetActiveSkills())
    _gachaTableView.push_back({.Id = skill->Id(),
                               .Level = _services.upgradeGameplayManager->GetMergeLevel(skill->Id()),
                               .DropChance = gacha.GetSkillDropChance(skill->Id()),
                               .UltimateDropChance = gacha.GetSkillUltimateDropChance(skill->Id())});
}

void GachaController::UpdateGachaTempUnusedSkillsTableView() {
  _temporaryUnusedSkills.clear();
  if (_services.gachaManager == nullptr) return;
  const GachaManager& gacha = *_services.gachaManager;
  for (const auto& skill : gacha.GetTemporaryUnusedSkills()) {
    const auto next = _services.upgradeGameplayManager->GetNextMergeData(skill->Id());
    // The level shown is one below the next merge: a next level of 3 gives 2, and no next merge
    // gives 0 - 1 = -1.
    _temporaryUnusedSkills.push_back({.Id = skill->Id(),
                                      .Level = (next ? next->Level() : 0) - 1,
                                      .DropChance = gacha.GetTempUnusedSkillDropChance(skill->Id()),
                                      .UltimateDropChance = gacha.GetTempUnusedSkillUltimateDropChance(skill->Id())});
  }
}

}  // namespace Implementations::Skills
