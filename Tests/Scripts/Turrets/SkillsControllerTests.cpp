/*
 * Checks that merging a skill in the upgrade store makes SkillsController spawn the matching
 * companion once and apply the statuses of the level just reached. SkillsRun joins the store, the
 * skill catalogue and the controller to a CompanionWorld; TryMerge sets the path going, and the
 * world must be stepped before the unit or its statuses can be read. Statuses are observed through
 * logged warnings, so where a test starts or clears its LogCapture decides which of them it sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompanionWorld.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkillScaleStatusIdAttribute.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"
#include "Skills/Basics/SkillsConfig.h"
#include "Skills/Basics/SkillsManager.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Skills/Specifics/Attributes/SkillIdAttribute.h"
#include "Skills/Specifics/Behaviours/ResetGachaBehaviour.h"
#include "Skills/Specifics/Controllers/SkillsController.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/TurretTypeAttribute.h"

using namespace Implementations;
using namespace TurretTests;
using Fundamentals::StaticsTag;

namespace {

// The only scale handed to the controller, so a spawned turret's damage multiplier is expected to
// be exactly 2.
struct FixedScale : Skills::ISkillsScale {
  float GetSkillsScale() const override { return 2.0f; }
};

/// A level of `key` with the skill id, its imposed statuses and, on the first, the scale status.
std::shared_ptr<Skills::UpgradeGameplayData> Level(const std::string& key, int level, const std::string& skillId,
                                                   std::vector<std::string> statuses) {
  auto data = std::make_shared<Skills::UpgradeGameplayData>();
  // The id joins key and level, as in "Turret Rocket 1", which is the form AddStartingUpgrade is
  // given further down.
  data->AddAttribute<StaticsTag>(nullptr,
                                 std::make_shared<Fundamentals::IdAttribute>(key + " " + std::to_string(level)));
  data->AddAttribute<StaticsTag>(nullptr, std::make_shared<Fundamentals::LevelAttribute>(level));
  auto id = std::make_shared<Skills::SkillIdAttribute>();
  id->SetValue(skillId);
  data->AddAttribute<StaticsTag>(nullptr, id);
  auto imposed = std::make_shared<Status::ImposedStatusesAttribute>();
  imposed->SetValue(std::move(statuses));
  data->AddAttribute<StaticsTag>(nullptr, imposed);
  // Level 1 also carries the turret type. Level 2 has neither attribute, so a second pick should
  // show its own imposed statuses and nothing else.
  if (level == 1) {
    data->AddAttribute<StaticsTag>(nullptr, std::make_shared<Units::TurretTypeAttribute>());
    auto scale = std::make_shared<Fundamentals::SkillScaleStatusIdAttribute>();
    scale->SetValue("Skill Scale");
    data->AddAttribute<StaticsTag>(nullptr, scale);
  }
  return data;
}

/// The status ids applied to units since the capture began (a unit without a statuses
/// controller names each one in a warning).
std::vector<std::string> AppliedStatuses(const Engine::LogCapture& log) {
  std::vector<std::string> ids;
  for (const Engine::LogLine& line : log.Lines()) {
    const auto start = line.text.find("status \"");
    // Depends on the wording of the warning: if that text changes, the list comes back empty and
    // the tests that expect statuses fail.
    if (line.level != Engine::LogLevel::Warning || start == std::string::npos) continue;
    // Skips the 8 characters of `status "`. In `status "Rocket 1"` the copy starts at the R and
    // stops before the closing quote, giving Rocket 1.
    const auto from = start + 8;
    ids.push_back(line.text.substr(from, line.text.find('"', from) - from));
  }
  return ids;
}

/// The store outlives the scene, as the run's services outlive the level.
struct SkillsRun {
  std::shared_ptr<Skills::GameplayUpgradeConfig> upgrades = std::make_shared<Skills::GameplayUpgradeConfig>();
  std::shared_ptr<Skills::SkillsConfig> skills = std::make_shared<Skills::SkillsConfig>();
  // The store is built on this manager, while the units controller was given `companions.events`,
  // a separate object.
  Events::EventsManager events;
  Skills::UpgradeGameplayManager store;
  Skills::SkillsManager catalogue;
  // Declared after the store and the catalogue, so reverse destruction takes the scene down while
  // both still exist.
  CompanionWorld companions;
  Engine::GameObject& object = companions.world.Make("Skills", nullptr, false);
  Skills::SkillsController& controller = object.AddComponent<Skills::SkillsController>();

  SkillsRun() {
    upgrades->SetChain("Turret Rocket", {Level("Turret Rocket", 1, "Rocket Turret", {"Rocket 1"}),
                                         Level("Turret Rocket", 2, "Rocket Turret", {"Rocket 2"})});
    // Has a chain but no entry in the skills below, which gives the case of a skill without a
    // definition.
    upgrades->SetChain("Turret Ghost", {Level("Turret Ghost", 1, "Ghost Turret", {"Ghost 1"})});
    // Three names are in play: the chain "Turret Rocket" goes to TryMerge, the skill "Rocket
    // Turret" goes to SpawnedSkill, and "Rocket" is the id of the unit definition.
    skills->SetSkills({{"Rocket Turret", Definition<Units::TurretTypeAttribute>("Rocket")}});
    store.Construct(upgrades, events, {}, {});
    catalogue.SetConfig(skills);
    controller.Construct(companions.data, catalogue, store, {std::make_shared<FixedScale>()}, {});
    controller.SetUnitsController(&companions.controller);
    // Comes last, so the controller is enabled only once its services and the units controller are
    // in place.
    object.SetActive(true);
  }
};

}  // namespace

TEST(SkillsController, ATurretSpawnsOnceWithItsScaleAndEachPickAddsOnlyItsLevelsStatuses) {
  SkillsRun run;
  Engine::LogCapture log;
  ASSERT_TRUE(run.store.TryMerge("Turret Rocket"));
  run.companions.world.Step(2);
  ASSERT_EQ(run.companions.controller.Turrets().size(), 1u);
  Units::Unit* turret = run.controller.SpawnedSkill("Rocket Turret");
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(turret->GetTransform().Parent(), run.companions.turrets[0]) << "the first turret container";
  const auto scale = turret->GetAttribute<Gameplay::VariablesTag, Equipments::SkillDamageScaleMultiplierAttribute>();
  ASSERT_TRUE(scale);
  EXPECT_EQ(scale->Value(), 2.0f);
  // The order counts: the scale status comes before the level's own.
  EXPECT_EQ(AppliedStatuses(log), (std::vector<std::string>{"Skill Scale", "Rocket 1"}));

  // Without this the second list would still hold the first pick's two statuses.
  log.Clear();
  ASSERT_TRUE(run.store.TryMerge("Turret Rocket"));
  run.companions.world.Step(2);
  EXPECT_EQ(run.companions.factory.requests.size(), 1u) << "a second pick spawns nothing";
  EXPECT_EQ(run.controller.SpawnedSkill("Rocket Turret"), turret);
  EXPECT_EQ(AppliedStatuses(log), (std::vector<std::string>{"Rocket 2"}));
}

// The merge itself succeeds in the store; only the controller stops, before it asks the factory
// for anything.
TEST(SkillsController, ASkillWithoutADefinitionChangesNothing) {
  SkillsRun run;
  Engine::LogCapture log;
  ASSERT_TRUE(run.store.TryMerge("Turret Ghost"));
  run.companions.world.Step(2);
  EXPECT_TRUE(run.companions.factory.requests.empty());
  EXPECT_TRUE(AppliedStatuses(log).empty());
}

// A failed spawn must not be remembered as done. The second merge reaches level 2 and still
// spawns, so creation is not tied to the first level.
TEST(SkillsController, AFailedSpawnIsTriedAgainAtTheNextPick) {
  SkillsRun run;
  run.companions.factory.failing = true;
  ASSERT_TRUE(run.store.TryMerge("Turret Rocket"));
  run.companions.world.Step(2);
  EXPECT_EQ(run.controller.SpawnedSkill("Rocket Turret"), nullptr);
  run.companions.factory.failing = false;
  ASSERT_TRUE(run.store.TryMerge("Turret Rocket"));
  run.companions.world.Step(2);
  EXPECT_NE(run.controller.SpawnedSkill("Rocket Turret"), nullptr);
  // Two attempts, one failed and one successful, since the factory records a request before it
  // fails.
  EXPECT_EQ(run.companions.factory.requests.size(), 2u);
}

TEST(SkillsController, TheLevelsOpeningForgetsThePreviousRunAndAppliesTheStartingSkills) {
  for (const bool withController : {true, false}) {
    SCOPED_TRACE(withController ? "with the skills controller" : "without it");
    SkillsRun run;
    // Only "Turret Rocket" is registered as a starting upgrade, yet "Weapon Pistol" heads the
    // expected keys: the opening step brings in that chain by itself.
    run.upgrades->SetChain("Weapon Pistol", {Level("Weapon Pistol", 1, "Pistol", {})});
    run.upgrades->AddStartingUpgrade("Turret Rocket", "Turret Rocket 1");
    ASSERT_TRUE(run.store.TryMerge("Turret Ghost"));  // held from the previous run
    run.companions.world.Step(2);
    // Starts after the earlier merge, so its messages stay out of the capture.
    Engine::LogCapture log;

    Skills::ResetGachaBehaviour opening;
    opening.Construct(run.store);
    if (withController) opening.SetSkillsController(&run.controller);
    Engine::Task<bool> step = opening.Execute({});
    ASSERT_TRUE(step.IsSucceeded()) << "the step completes at once";
    EXPECT_TRUE(step.Result());
    run.companions.world.Step(2);

    EXPECT_EQ(run.store.GetSavedMergesKeys(), (std::vector<std::string>{"Weapon Pistol", "Turret Rocket"}));
    // The store holds the starting skills in both cases. The companion appears only when the step
    // was given the controller, although that controller is active either way.
    EXPECT_EQ(run.controller.SpawnedSkill("Rocket Turret") != nullptr, withController);
    // The absent controller is logged as an error naming the field, but the step still reports
    // success.
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "_skillsController"), !withController);
  }
}
