#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Skills/Basics/GachaServices.h"
#include "Skills/Basics/GachaStates.h"
#include "Skills/Basics/IGachaReceiver.h"
#include "Skills/Basics/SkillInfo.h"

namespace Engine {
class RandomGenerator;
}

namespace Implementations::Skills {

/// One level-up's request to open the draw: who receives the pick, and the token that
/// ends the wait for the previous draw when the draw controller goes away.
struct GachaRequest {
  IGachaReceiver* receiver = nullptr;
  Engine::CancellationToken token;
};

/// Opens the draw of one level-up and holds the selection rules.
///
/// `Enter` waits until the run is not paused, refreshes the pool and draws the
/// selection first: with nothing to offer the run is neither paused nor shown a screen,
/// so it cannot stay paused for ever. Otherwise it pauses the run, opens the level-up
/// screen and enters `GachaBasicState` with the selection. Every random choice comes from
/// the run's seeded source (`Engine::Random`), so a seed draws the same cards.
class LoadGachaState : public IPayloadedState<GachaRequest> {
 public:
  using Records = std::vector<std::shared_ptr<SkillInfo>>;

  static constexpr int kSelectionAmount = 3;
  /// Below this many candidates every candidate is offered.
  static constexpr int kMixingCandidates = 4;

  /// `machine` and `services` must outlive the state.
  LoadGachaState(IGachaStateMachine& machine, const GachaServices& services);

  void Enter(GachaRequest request) override;
  void Exit() override {}

  /// Draws up to `selectionAmount` distinct skills into `CurrentSelection()`: the pool
  /// minus the categories over their cap of held skills, the wave exclusions, the skills
  /// at their last level and (on restricted levels) those one merge from it; mixes in
  /// upgraded skills by the pool's count of upgraded skills against the thresholds. A
  /// pool whose chances are all 0 offers nothing.
  void ReshuffleSelection(int selectionAmount);
  const Records& CurrentSelection() const { return _currentSelection; }

  /// The skills of the category that are not held, once `amount` of its skills are held; else none.
  Records GetSkillsToRemoveByTypesAndAmount(std::string_view type, int amount) const;
  /// The pooled skills whose merge level is above 0.
  int GetUpgradedSkillsCount() const;
  static bool CanAddSkills(const Records& candidates, int requiredAmount) {
    return static_cast<int>(candidates.size()) >= requiredAmount;
  }
  /// A weighted pick: each skill counts with its ultimate chance when one merge from its
  /// last level, else its drop chance. Throws `std::runtime_error` for an empty list and
  /// for chances that add up to 0 or less.
  std::shared_ptr<SkillInfo> GetSkillByChance(const Records& skills) const;

  /// Fisher-Yates from the end of the list.
  static void Shuffle(Records& records, Engine::RandomGenerator& generator);

 private:
  Engine::Task<> Open(GachaRequest request);
  /// Appends `count` picks from `from` minus what is already picked; stops when none is left.
  void Draw(const Records& from, int count, Records& picks) const;

  IGachaStateMachine* _gachaStateMachine;
  const GachaServices* _services;
  Records _currentSelection;
};

}  // namespace Implementations::Skills
