#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Skills/Specifics/Controllers/SkillsController.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Skills {

/// A level's opening step: forgets the merges of the previous run (the main weapon's line
/// and the configured starting skills are held again at their first levels), then lets the
/// level's skills controller ("_skillsController") apply every held skill. Completes at
/// once. Without a skills controller the merges are still reset and the missing reference
/// is logged; the run goes on without its starting skills.
class ResetGachaBehaviour : public Engine::Registered<ResetGachaBehaviour, Gameplay::IGameplayBehaviour>,
                            public Engine::Injectable<ResetGachaBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.ResetGachaBehaviour, Game";

  void Construct(UpgradeGameplayManager& upgradeGameplayManager) { _upgradeGameplayManager = &upgradeGameplayManager; }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetSkillsController(SkillsController* controller) {
    _skillsController = Engine::ComponentHandle<SkillsController>(controller);
  }

 private:
  Engine::ComponentHandle<SkillsController> _skillsController;
  UpgradeGameplayManager* _upgradeGameplayManager = nullptr;
};

}  // namespace Implementations::Skills
