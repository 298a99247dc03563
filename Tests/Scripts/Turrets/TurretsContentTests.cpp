/*
 * Tests the shipped configs and turret templates against the code that loads them. The first test
 * follows ids from the gacha list through upgrades and skills to unit definitions and the
 * factories config, so that a broken link between two files is found by name. The other two
 * instantiate templates from the sample catalogue in a scene world, checking their components and
 * then firing the laser at a made-up enemy. Types must be registered before content is loaded,
 * which is why the tests start with Registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Skills/Basics/GachaConfig.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"
#include "Skills/Basics/SkillsConfig.h"
#include "Skills/Basics/SpecializationData.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"
#include "Support/TestContent.h"
#include "Turrets/Specifics/Rotators/TurretRotator.h"
#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"
#include "Turrets/Specifics/Turret.h"
#include "Turrets/Specifics/TurretCombatController.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsConfig.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/TurretTypeAttribute.h"
#include "Vocabulary/Attributes/WeaponAbilityTypeAttribute.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

// Works on the one shared registry and fills it on each call, so a test does not depend on another
// having run first.
Engine::TypeRegistry& Registry() {
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(registry);
  Bootstrap::RegisterGameTypes(registry);
  return registry;
}

// Returns an empty string when the data carries no id attribute.
std::string IdOf(const Fundamentals::IAttributable& data) {
  const auto id = data.GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : "";
}

}  // namespace

TEST(TurretsContent, EveryDrawnTurretAndWeaponSkillHasADefinitionTheFactoriesCanSpawn) {
  Engine::TypeRegistry& registry = Registry();
  const auto upgrades =
      TestSupport::LoadContent<Skills::GameplayUpgradeConfig>("Configs/GameplayUpgradeConfig.json", registry);
  const auto gacha = TestSupport::LoadContent<Skills::GachaConfig>("Configs/GachaConfig.json", registry);
  const auto skills = TestSupport::LoadContent<Skills::SkillsConfig>("Configs/SkillsConfig.json", registry);
  const auto units = TestSupport::LoadContent<Units::UnitsConfig>("Configs/UnitsConfig.json", registry);
  // Stops here if a config failed to load, since the code below dereferences all four.
  ASSERT_TRUE(upgrades && gacha && skills && units);
  const Engine::Json factories = TestSupport::ReadContentJson("Configs/FactoriesConfig.json");
  // The factories config is searched as plain text, so a match shows that the id occurs in it
  // somewhere, not under which entry.
  const std::string factoriesText = factories.dump();

  int turrets = 0;
  for (const std::string& key : gacha->GetBasicSkillsIds()) {
    const auto* chain = upgrades->GetMergeDatas(key);
    ASSERT_NE(chain, nullptr) << key;
    // The first level's type decides for the whole chain; chains that are neither turret nor
    // weapon are skipped.
    const auto type = chain->front()->UnitType();
    const bool turret = type && Fundamentals::IsInstance<Units::TurretTypeAttribute>(*type);
    const bool weapon = type && Fundamentals::IsInstance<Units::WeaponAbilityTypeAttribute>(*type);
    if (!turret && !weapon) continue;
    for (const auto& level : *chain) {
      SCOPED_TRACE(level->Id());
      std::shared_ptr<Fundamentals::AttributableAsset> definition;
      // Goes through all skills without stopping, so if an id occurs twice the last definition
      // counts.
      for (const auto& [id, data] : skills->GetSkills())
        if (id == level->SkillId()) definition = data;
      ASSERT_NE(definition, nullptr) << "skill id \"" << level->SkillId() << "\"";
      // A weapon level only needs to be a specialization. It spawns no unit, so the unit and
      // factory checks below are for turrets alone.
      if (weapon) {
        EXPECT_NE(std::dynamic_pointer_cast<Skills::SpecializationData>(definition), nullptr);
        continue;
      }
      const auto unitData = std::dynamic_pointer_cast<Units::UnitData>(definition);
      ASSERT_NE(unitData, nullptr);
      const std::string unitId = IdOf(*unitData);
      bool known = false;
      for (const auto& data : units->PlayerUnitsData()) known = known || IdOf(*data) == unitId;
      EXPECT_TRUE(known) << unitId << " is no unit definition";
      // The quotes make the match cover a whole string: searching for "Rocket" in quotes does not
      // find "RocketTurret".
      EXPECT_NE(factoriesText.find("\"" + unitId + "\""), std::string::npos)
          << unitId << " has no units factory contract";
    }
    // Counts each chain that got past the filter, of either kind. The minimum below keeps the test
    // from passing on an empty or fully skipped list.
    ++turrets;
  }
  EXPECT_GE(turrets, 3);
}

TEST(TurretsContent, EveryTurretTemplateSpawnsWithItsControllersAndShootHandler) {
  Registry();
  TestSupport::SceneWorld world;
  world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  for (const char* name : {"RocketTurret", "ShotgunTurret", "MegaphoneTurret", "FireGunTurret", "LaserTurret"}) {
    SCOPED_TRACE(name);
    // Made anew for each template, so a warning is reported under the template that caused it.
    Engine::LogCapture log;
    auto spawned = world.content.InstantiateAsync(name);
    // Instantiation is asynchronous; the result may only be read once these frames have let it
    // finish.
    world.Step(2);
    ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
    const Engine::GameObject& root = *spawned.Result().Get();
    EXPECT_NE(root.GetComponent<Turrets::Turret>(), nullptr);
    EXPECT_NE(root.GetComponent<Turrets::TurretCombatController>(), nullptr);
    EXPECT_NE(root.GetComponent<Turrets::TurretRotator>(), nullptr);
    // Asked for by the type common to the turret shoot handlers, so one check serves all five
    // templates.
    EXPECT_NE(root.GetComponent<Turrets::TurretShootAttributeHandler>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
  }
}

namespace {

/// Counts the hits it takes.
class CountingReceiver : public Engine::Component, public Combat::IDamageReceiver {
 public:
  DamageEvent& OnDamageReceived() override { return _received; }
  // Counts calls only and ignores the damage data, so the test below shows that a hit arrived and
  // not how strong it was.
  void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>&) override { ++hits; }
  int hits = 0;

 private:
  DamageEvent _received;
};

}  // namespace

TEST(TurretsContent, TheLaserTemplateHitsThroughItsProviderAndDrawsItsBeamInTheBeamMaterial) {
  Registry();
  TestSupport::SceneWorld world;
  world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  auto spawned = world.content.InstantiateAsync("LaserTurret");
  world.Step(2);
  ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
  Engine::GameObject& root = *spawned.Result().Get();
  const auto* beamTemplate = root.GetTransform().Find("Beam");
  ASSERT_NE(beamTemplate, nullptr);
  EXPECT_FALSE(beamTemplate->GetGameObject().ActiveSelf()) << "the line template is never drawn itself";

  Engine::GameObject& enemy = world.Make("Enemy");
  enemy.GetTransform().SetPosition({0.0f, 1.0f, 8.0f});
  auto& receiver = enemy.AddComponent<CountingReceiver>();
  auto& target = enemy.AddComponent<Combat::CombatTarget>();
  target.SetTransform(&enemy.GetTransform());
  target.SetCenter(&enemy.GetTransform());
  target.SetDamageReceiver(&receiver);
  auto& unit = *root.GetComponent<Turrets::Turret>();
  // The attribute is not added here but used straight away, so the template itself has to bring
  // it.
  unit.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>()->SetValue(
      Engine::ComponentHandle<Engine::Component>(&target));
  // Starts after loading, so the count at the end covers the shot alone.
  Engine::LogCapture log;
  // Adding the marker fires the laser within this call; the hit and the beam are checked without
  // another step.
  unit.AddAttribute<Gameplay::EffectsTag, Combat::ShootEffectAttribute>();

  EXPECT_EQ(receiver.hits, 1);
  const Engine::LineRenderer* beam = nullptr;
  // Keeps the first line renderer found on an active child. The template is inactive and so cannot
  // be mistaken for its copy.
  for (std::size_t i = 0; i < root.ChildCount(); ++i)
    if (root.Child(i).ActiveSelf()) beam = beam ? beam : root.Child(i).GetComponent<Engine::LineRenderer>();
  ASSERT_NE(beam, nullptr) << "the beam's line copy";
  // Muzzle and target only: with a single enemy in the scene the beam has nowhere to go on to.
  EXPECT_EQ(beam->PositionCount(), 2u);
  ASSERT_NE(beam->DrawnMaterial(), nullptr);
  // The texture is named by a path relative to the content folder, so joining the two must lead to
  // an existing file.
  const std::string texture = beam->DrawnMaterial()->GetTexture("_MainTex");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TestSupport::SampleContentDir()) / texture)) << texture;
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}
