/*
 * Chooses the skills offered at a level-up and opens the screen with them. Enter starts the Open
 * coroutine, which waits for the run to be unpaused, refreshes the chances and lets
 * ReshuffleSelection fill the current selection. That step narrows the pool by category caps, wave
 * exclusions and finished chains, then draws weighted picks without repeats. A selection that is
 * not empty pauses the run, shows the screen and passes to GachaBasicState; an empty one leaves
 * the run going.
 */
#include "Skills/Basics/LoadGachaState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Levels/Basics/LevelsManager.h"
#include "Skills/Basics/GachaBasicState.h"
#include "Skills/Basics/GachaManager.h"
#include "Skills/Basics/IGameplayRun.h"
#include "Skills/Basics/ILevelupScreen.h"
#include "Skills/Basics/IWavesProgress.h"
#include "Skills/Basics/UpgradeGameplayManager.h"

namespace Implementations::Skills {

namespace {

struct CategoryCap {
  std::string_view type;
  int amount;
};
// How many skills of a category a run may hold; once reached, only held ones are offered.
constexpr CategoryCap kCategoryCaps[] = {{"Weapon", 1}, {"Turret", 2}, {"Support", 2}, {"Ability", 3}};

// Compares pointers, not ids, so the lists being compared must hold the same record objects from
// the pool.
bool Contains(const LoadGachaState::Records& records, const std::shared_ptr<SkillInfo>& skill) {
  return std::find(records.begin(), records.end(), skill) != records.end();
}

LoadGachaState::Records Without(const LoadGachaState::Records& from, const LoadGachaState::Records& left) {
  LoadGachaState::Records kept;
  for (const auto& skill : from)
    if (!Contains(left, skill)) kept.push_back(skill);
  return kept;
}

}  // namespace

LoadGachaState::LoadGachaState(IGachaStateMachine& machine, const GachaServices& services)
    : _gachaStateMachine(&machine), _services(&services) {}

void LoadGachaState::Enter(GachaRequest request) { Open(std::move(request)).Forget(); }

Engine::Task<> LoadGachaState::Open(GachaRequest request) {
  IGameplayRun& run = *_services->gameplayRun;
  co_await Engine::WaitUntil([&run] { return !run.IsGameplayPaused(); }, request.token);
  // The refresh follows the wait because a draw that was open in the meantime may have changed
  // merge levels, and the weights depend on them.
  _services->gachaManager->RefreshLevelsAndDropChances();
  ReshuffleSelection(kSelectionAmount);
  if (_currentSelection.empty()) {
    Engine::Log::Info("Level up: no skill is left to offer; the run goes on");
    co_return;
  }
  // The empty case has returned by now, so the run is never paused without a selection. Show comes
  // before the state change because the screen needs its receiver before cards are dealt.
  run.PauseGameplay();
  if (_services->levelupScreen != nullptr) _services->levelupScreen->Show(*request.receiver, request.token);
  _gachaStateMachine->Enter<GachaBasicState>(_currentSelection);
}

// Returns the skills to take out, not those to keep. With a cap of 2 for "Turret" and two turrets
// held, all other pooled turrets are returned; with one held, the list is empty.
LoadGachaState::Records LoadGachaState::GetSkillsToRemoveByTypesAndAmount(std::string_view type, int amount) const {
  const UpgradeGameplayManager& store = *_services->upgradeGameplayManager;
  Records notHeld;
  int held = 0;
  for (const auto& skill : _services->gachaManager->GetActiveSkills()) {
    if (skill->UnitType() != type) continue;
    if (store.IsHeld(skill->Id()))
      ++held;
    else
      notHeld.push_back(skill);
  }
  return held >= amount ? notHeld : Records{};
}

int LoadGachaState::GetUpgradedSkillsCount() const {
  const auto& pool = _services->gachaManager->GetActiveSkills();
  return static_cast<int>(
      std::count_if(pool.begin(), pool.end(), [](const auto& skill) { return skill->Level() > 0; }));
}

void LoadGachaState::ReshuffleSelection(int selectionAmount) {
  _currentSelection.clear();
  const GachaManager& gacha = *_services->gachaManager;
  const UpgradeGameplayManager& store = *_services->upgradeGameplayManager;
  const Records& pool = gacha.GetActiveSkills();
  // A pool without a positive chance has nothing to offer.
  if (std::none_of(pool.begin(), pool.end(), [](const auto& skill) { return skill->DropChance() > 0.0f; })) return;

  Records capped;
  for (const CategoryCap& cap : kCategoryCaps)
    for (const auto& skill : GetSkillsToRemoveByTypesAndAmount(cap.type, cap.amount)) capped.push_back(skill);
  Records available = Without(pool, capped);

  Records maxed;
  Records preUltimate;
  for (const auto& skill : available) {
    // Finished skills are collected rather than dropped at once, because their number is compared
    // with the ultimate limit below.
    if (store.CheckMaxMergeLevel(skill->Id())) maxed.push_back(skill);
    if (store.CheckPreUltimateMergeLevel(skill->Id())) preUltimate.push_back(skill);
  }

  const auto level = _services->levelsManager->GetCurrentLevelData();
  const int wavesPassed = _services->wavesProgress ? _services->wavesProgress->WavesPassed() : 0;
  Records waveExcluded;
  if (level)
    for (const auto& exclude : level->GachaExcludes()) {
      // With untilWave 5 the skill is barred while 0 to 4 waves are passed and can be offered from
      // 5 on. Zero and negative values are skipped here.
      if (exclude.untilWave <= 0 || wavesPassed >= exclude.untilWave) continue;
      for (const auto& skill : available)
        if (skill->Id() == exclude.Id) {
          waveExcluded.push_back(skill);
          break;
        }
    }

  if (level && level->IsGachaRestrictedUltimatesLogic()) {
    const int waves = _services->wavesProgress ? _services->wavesProgress->WavesCount() : 0;
    // A level of 30 waves allows (30 - 10) / 10 = 2, so two finished skills bar others from their
    // last step. With 15 waves, or 5, the result is 0 and every skill one step from its last level
    // is barred.
    const int allowedUltimates = (waves - 10) / 10;  // truncates toward zero
    if (static_cast<int>(maxed.size()) >= allowedUltimates) available = Without(available, preUltimate);
  }

  Records candidates = Without(Without(available, waveExcluded), maxed);
  Shuffle(candidates, Engine::Random::Global());
  // With so few candidates there is nothing to mix, so all of them are offered in shuffled order.
  if (static_cast<int>(candidates.size()) < kMixingCandidates) {
    _currentSelection = std::move(candidates);
    return;
  }

  Records upgraded;
  for (const auto& skill : candidates)
    if (skill->Level() > 0) upgraded.push_back(skill);
  // This counts the whole pool, including capped, excluded and finished skills, while `upgraded`
  // holds only those that may be offered. The count picks the rule, and the CanAddSkills checks
  // test whether the lists can supply it.
  const int upgradedInPool = GetUpgradedSkillsCount();
  const int thresholdMin = gacha.GachaThresholdMin();
  const int thresholdMax = gacha.GachaThresholdMax();
  Records picks;
  // With thresholds 3 and 5, a count of 3 or 4 gives one upgraded skill and two from all
  // candidates. A count of 5 or more tries two upgraded and one from all, then the one and two
  // mix.
  if (upgradedInPool >= thresholdMin && upgradedInPool < thresholdMax) {
    if (CanAddSkills(upgraded, 1) && CanAddSkills(candidates, 2)) {
      Draw(upgraded, 1, picks);
      Draw(candidates, 2, picks);
    }
  } else if (upgradedInPool >= thresholdMax) {
    if (CanAddSkills(upgraded, 2) && CanAddSkills(candidates, 1)) {
      Draw(upgraded, 2, picks);
      Draw(candidates, 1, picks);
    } else if (CanAddSkills(upgraded, 1) && CanAddSkills(candidates, 2)) {
      Draw(upgraded, 1, picks);
      Draw(candidates, 2, picks);
    }
  }
  // Fills whatever is still open, which is the whole selection when the count is below the minimum
  // or no mix could be supplied.
  if (static_cast<int>(picks.size()) < selectionAmount)
    Draw(candidates, selectionAmount - static_cast<int>(picks.size()), picks);
  _currentSelection = std::move(picks);
}

void LoadGachaState::Draw(const Records& from, int count, Records& picks) const {
  for (int i = 0; i < count; ++i) {
    // Removing the picks made so far keeps one skill from being offered twice, even when `from`
    // changes between calls. If the list runs out, fewer than `count` are added.
    const Records left = Without(from, picks);
    if (left.empty()) return;
    std::shared_ptr<SkillInfo> pick;
    try {
      pick = GetSkillByChance(left);
    } catch (const std::runtime_error& error) {
      // Every left skill has chance 0 (an ultimate factor of 0): any of them is as good.
      Engine::Log::Warning("Level up: {} Drawing one of {} skills uniformly instead", error.what(), left.size());
      pick = left[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(left.size())))];
    }
    picks.push_back(pick);
  }
}

// Throws on an empty list or a total that is not positive; Draw catches the error and picks
// uniformly instead.
std::shared_ptr<SkillInfo> LoadGachaState::GetSkillByChance(const Records& skills) const {
  if (skills.empty()) throw std::runtime_error("No skills available for selection.");
  const UpgradeGameplayManager& store = *_services->upgradeGameplayManager;
  std::vector<float> chances;
  float total = 0.0f;
  for (const auto& skill : skills) {
    const auto max = store.GetMaxMergeLevel(skill->Id());
    // A skill one step below its last level is drawn with its ultimate chance: with a maximum of
    // 5, that applies at level 4.
    const float chance = max && skill->Level() == *max - 1 ? skill->UltimateDropChance() : skill->DropChance();
    chances.push_back(chance);
    total += chance;
  }
  if (!(total > 0.0f)) throw std::runtime_error("Total drop chances are zero or negative.");
  const float roll = Engine::Random::Range(0.0f, total);
  float sum = 0.0f;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    sum += chances[i];
    // Chances of 50, 30 and 20 with a roll of 60 give the second skill, as the running sum goes
    // 50, 80. The check for a positive chance keeps a roll of 0 from choosing a leading skill
    // whose chance is 0.
    if (chances[i] > 0.0f && roll <= sum) return skills[i];
  }
  return skills.front();  // float error left the roll above the final sum
}

// Walks from the back and swaps each place with a random one at or before it. The bound i + 1 lets
// an entry stay where it is, which an even shuffle needs.
void LoadGachaState::Shuffle(Records& records, Engine::RandomGenerator& generator) {
  for (int i = static_cast<int>(records.size()) - 1; i > 0; --i)
    std::swap(records[static_cast<std::size_t>(i)], records[static_cast<std::size_t>(generator.Range(0, i + 1))]);
}

}  // namespace Implementations::Skills
