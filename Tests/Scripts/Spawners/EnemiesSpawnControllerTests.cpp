/*
 * Checks where, when and with which modifiers enemies are spawned. TwoWaveLevel cuts a level down
 * to two short waves and logs the spawner's notices with their frame index, so order and timing
 * can be compared as one list of strings. Frames advance only when a test steps the world, which
 * lets a test act between two exact frames. Drop targets and weighted picks are checked apart from
 * the level, as functions of their inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/UsableDevice.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/Time.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Levels/Basics/GameplayDropConfig.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Spawners/Basics/DropTargets.h"
#include "Spawners/Basics/SpawnChances.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Status/Specifics/AttributesController.h"
#include "Support/LevelPlayWorld.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Movement/WaveMovePointAttributeHandler.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using TestSupport::LevelPlayWorld;

namespace {

/// Level 1: a wave of three walkers half a second apart (health x2, damage x3, one
/// second after it) and a boss wave of one boss; one drop, no excluded tail.
struct TwoWaveLevel : LevelPlayWorld {
  // The handlers registered here capture this object, so it must stay where it was built and not
  // be copied or moved. The waves are edited in the constructor, before a test begins spawning.
  TwoWaveLevel() : LevelPlayWorld(TestSupport::LevelsWithWaves({{3, 1}})) {
    // A fixed seed makes the random choices repeat from run to run.
    Engine::Random::InitState(11);
    auto& waves = Waves().MutableWaves();
    waves[0].MutableSpawnData()[0].SetSpawnInterval(0.5f);
    waves[0].SetModifiers(2.0f, 3.0f);
    waves[0].SetPostSpawnDelay(1.0f);
    waves[1].MutableSpawnData()[0].SetUnitType("Boss");
    waves[1].SetBossWave(true);
    auto drop = std::make_shared<Levels::GameplayDropConfig>();
    drop->Set(1, 0, {});
    config->BasicsLevelsDatas()[1]->SetDropConfig(drop);
    units.Construct(std::make_shared<Units::UnitsConfig>(), levels);  // no table entry: meta 1, logged once
    spawner.OnUnitSpawned.Subscribe([this](Units::Unit& unit) { Note("spawned " + unit.GetGameObject().Name()); });
    spawner.OnWavePassed.Subscribe([this](const Gameplay::Wave&) { Note("wave passed"); });
    events.SubscribeWithoutArgument<Events::BossComingEvent>([this] { Note("boss coming"); });
    events.SubscribeWithoutArgument<Events::BossKilledEvent>([this] { Note("boss killed"); });
  }

  /// Notes `what` at the index of the frame, the first frame being 0.
  void Note(const std::string& what) { log.push_back(std::to_string(Engine::Time::FrameCount() - start) + " " + what); }

  std::vector<std::string> log;
  // Subtracted from the engine's frame count in Note, so the logged numbers start at 0 whatever
  // the counter stood at when this level was made.
  std::uint64_t start = Engine::Time::FrameCount();
};

}  // namespace

// In the first case the spacing puts the drops at 0, 3.75 and 7.5, cut to 0, 3 and 7. A jitter of
// one either way gives the allowed sets, with -1 clamped to 0.
TEST(DropTargets, SpreadsTheDropsOverTheEnemiesBeforeTheExcludedTail) {
  struct Case {
    int enemies, drops, excluded;
    std::vector<std::vector<int>> allowed;  // per drop, the indices it may take
  };
  // The last two rows yield no target: one asks for no drops, and in the other the tail of 5
  // covers all 3 enemies.
  const std::vector<Case> cases = {
      {20, 3, 5, {{0, 1}, {2, 3, 4}, {6, 7, 8}}},  // spacing 3.75, jitter -1..1 (clamped at 0)
      {10, 6, 5, {{0}, {1}, {2}, {3}, {4}}},       // cut down to the 5 enemies outside the tail
      {10, 0, 5, {}},
      {3, 2, 5, {}},
  };
  // The jitter depends on the seed, so one seed would show only one of the allowed results; twenty
  // cover more of them.
  for (const Case& c : cases)
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      SCOPED_TRACE(testing::Message() << c.enemies << " enemies, " << c.drops << " drops, seed " << seed);
      const std::vector<int> targets = Spawners::DropTargets::Generate(c.enemies, c.drops, c.excluded, seed);
      // Must stop the test on a mismatch, because the loop below uses the index of a target to
      // read the allowed sets.
      ASSERT_EQ(targets.size(), c.allowed.size());
      for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_NE(std::find(c.allowed[i].begin(), c.allowed[i].end(), targets[i]), c.allowed[i].end()) << targets[i];
    }
}

// Half a second is about 30 frames here, so the walkers come at frames 0, 29 and 59. The interval
// also runs after the last walker, which puts the end of the wave at 89, and the one-second delay
// then brings the boss wave at 149.
TEST(EnemiesSpawnController, ATwoWaveLevelSpawnsInOrderWithItsWaitsModifiersDropsAndBossWave) {
  TwoWaveLevel level;
  level.spawner.BeginSpawning();
  // Runs about 50 frames past the boss's arrival, so a boss wave that ended by itself would show
  // in the log.
  level.world.Step(200);
  EXPECT_EQ(level.log, (std::vector<std::string>{"0 spawned Walker", "29 spawned Walker", "59 spawned Walker",
                                                 "89 wave passed", "149 boss coming", "149 spawned Boss"}));
  EXPECT_FALSE(level.spawner.AllWavesCompleted()) << "the boss is alive";

  // Units of both waves in spawn order: indices 0 to 2 are the walkers, 3 is the boss.
  const auto spawned = level.spawner.SpawnedUnits();
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_EQ(LevelPlayWorld::HealthOperations(*spawned[0].Get()),
            (std::vector<std::string>{"Wave Modifier x 2", "Meta Modifier x 1"}));
  // The boss wave was given no modifiers, so its multiplier is 1. The operation is still listed,
  // ahead of the meta one.
  EXPECT_EQ(LevelPlayWorld::HealthOperations(*spawned[3].Get()),
            (std::vector<std::string>{"Wave Modifier x 1", "Meta Modifier x 1"}));
  // Holds indices into the spawn order. The level's single drop falls on the first walker, and the
  // loop below expects the attribute on that unit alone.
  EXPECT_EQ(level.spawner.DropTargets(), (std::vector<int>{0}));
  for (std::size_t i = 0; i < spawned.size(); ++i)
    EXPECT_EQ((spawned[i]->ContainAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>()), i == 0) << i;
  for (const glm::vec3& p : level.factory.positions) {
    EXPECT_TRUE(p.x >= -8.0f && p.x <= 8.0f && p.z >= 40.0f && p.z <= 45.0f) << p.x << ", " << p.z;
  }

  for (std::size_t i = 0; i < 3; ++i) LevelPlayWorld::Kill(*spawned[i].Get());
  level.world.Step(5);
  EXPECT_EQ(level.log.size(), 6u) << "earlier waves do not hold the boss wave up, nor end it";
  LevelPlayWorld::Kill(*spawned[3].Get());
  // The earlier 200 and 5 steps covered frames 0 to 204, so the boss's death is noticed in frame
  // 205.
  level.world.Step(1);
  // Skips the six entries already checked. The boss's death is reported before the end of its
  // wave.
  EXPECT_EQ(std::vector<std::string>(level.log.begin() + 6, level.log.end()),
            (std::vector<std::string>{"205 boss killed", "205 wave passed"}));
  EXPECT_TRUE(level.spawner.AllWavesCompleted());
  EXPECT_TRUE(level.spawner.AllUnitsDead());
}

// The unit spawns without a weapon, then gets an empty device slot, and only later a device in it.
// The multipliers have to reach the weapon's damage at that last step.
TEST(EnemiesSpawnController, AWeaponThatArrivesLaterGetsBothDamageMultipliers) {
  TwoWaveLevel level;
  Gameplay::Wave& wave = level.Waves().MutableWaves()[0];
  wave.MutableSpawnData()[0].SetUnitCount(1);
  level.spawner.BeginSpawning();
  level.world.Step(3);
  Units::Unit& unit = *level.spawner.SpawnedUnits().at(0).Get();

  Engine::GameObject& weapon = level.world.Make("Claws");
  auto& device = weapon.AddComponent<Combat::UsableDevice>();
  auto& controller = weapon.AddComponent<Status::AttributesController>();
  auto& damage = controller.AddAttributeController(std::make_shared<Equipments::CharacteristicsTag>(),
                                                   std::make_shared<Equipments::DamageAttribute>());
  controller.SetLink(&device);
  auto slot = std::make_shared<Combat::DeviceAttribute>();
  unit.AddAttribute(static_cast<const Gameplay::VariablesTag*>(nullptr), slot);
  // Two frames with an empty slot show that adding the slot alone does not touch the weapon's
  // damage.
  level.world.Step(2);
  EXPECT_TRUE(damage.OperationInfos().empty());
  // Filling the slot is what counts: one frame later the damage carries both operations, wave
  // first.
  slot->SetValue(Combat::DeviceAttribute::DeviceHandle(&device));
  level.world.Step(1);
  ASSERT_EQ(damage.OperationInfos().size(), 2u);
  EXPECT_EQ(damage.OperationInfos()[0].Id(), "Wave Modifier");
  // The damage half of SetModifiers(2, 3); the health half must not end up here.
  EXPECT_FLOAT_EQ(damage.OperationInfos()[0].Value(), 3.0f);
  EXPECT_EQ(damage.OperationInfos()[1].Id(), "Meta Modifier");
}

TEST(EnemiesSpawnController, ALossStopsTheWavesAndAUnitArrivingAfterItGoesBackToItsPool) {
  TwoWaveLevel level;
  // Spawns now take time, so the first walker is logged at frame 1 instead of 0, and a loss can
  // fall between a request and its arrival.
  level.factory.framesPerSpawn = 2;
  level.spawner.BeginSpawning();
  level.world.Step(32);  // the first walker is out, the second on its way
  // Makes sure that the second walker was already requested, since the rest of the test depends on
  // a spawn being under way when the loss comes.
  ASSERT_EQ(level.factory.requests.size(), 2u);
  level.events.Fire(Events::GameLostEvent{});
  level.world.Step(300);
  EXPECT_EQ(level.factory.requests.size(), 2u);
  EXPECT_EQ(level.spawner.SpawnedUnits().size(), 1u);
  // The second object was still made after the loss, yet it is neither counted as a spawned unit
  // nor logged.
  ASSERT_EQ(level.factory.objects.size(), 2u);
  EXPECT_FALSE(level.factory.objects[1]->ActiveSelf()) << "released, not left untracked";
  EXPECT_EQ(level.log, (std::vector<std::string>{"1 spawned Walker"}));
  EXPECT_FALSE(level.spawner.AllWavesCompleted());
}

// A boss wave waits for its boss to die. A second BeginSpawning has to end that wait, or the old
// boss's death would be reported within the new run.
TEST(EnemiesSpawnController, BeginningAgainDuringABossWaveEndsTheEarlierRun) {
  TwoWaveLevel level;
  level.spawner.BeginSpawning();
  level.world.Step(200);
  ASSERT_EQ(level.spawner.SpawnedUnits().size(), 4u);
  // Taken before the restart, because the list then holds only the new run's units.
  const Engine::ComponentHandle<Units::Unit> oldBoss = level.spawner.SpawnedUnits()[3];
  level.spawner.BeginSpawning();
  level.world.Step(1);
  ASSERT_EQ(level.spawner.SpawnedUnits().size(), 1u) << "the new run's first walker";
  LevelPlayWorld::Kill(*oldBoss.Get());
  // Gives a wait left over from the first run several frames in which to notice the death.
  level.world.Step(5);
  EXPECT_EQ(std::count(level.log.begin(), level.log.end(), std::string("205 boss killed")), 0);
  // Looks for the notice at any frame, so the result does not hang on when it would have come.
  for (const std::string& line : level.log) EXPECT_EQ(line.find("boss killed"), std::string::npos) << line;
}

// The running sums are 1 for A and 4 for B: a roll of 0 is below 1 and picks A, rolls 1 to 3 are
// below 4 and pick B. Rolls run from 0 to Total - 1; a roll of 4, or an empty table, gives an
// empty id.
TEST(SpawnChances, PicksTheFirstIdWhoseRunningSumExceedsTheRoll) {
  const Spawners::SpawnChances::Weights weights = {{"A", 1}, {"B", 3}};
  EXPECT_EQ(Spawners::SpawnChances::Total(weights), 4);
  const std::vector<std::pair<int, std::string>> cases = {{0, "A"}, {1, "B"}, {2, "B"}, {3, "B"}, {4, ""}};
  for (const auto& [roll, id] : cases) EXPECT_EQ(Spawners::SpawnChances::Pick(weights, roll), id) << roll;
  EXPECT_EQ(Spawners::SpawnChances::Pick({}, 0), "");
}

TEST(EnemiesSpawnController, TheEndlessModeSpawnsAtItsIntervalAndANewIntervalStartsTheWaitOver) {
  TwoWaveLevel level;
  level.spawner.SetSpawnChance({{"Walker", 1}});
  level.spawner.SetSpawnInterval(1.0f);
  level.spawner.StartEndlessSpawn();
  // Stops about half way through the one-second wait. Undisturbed, the next walker would come near
  // frame 59; after the restart it comes at 89.
  level.world.Step(30);
  level.spawner.SetSpawnInterval(1.0f);  // half way: the wait starts over, nothing spawns now
  level.world.Step(100);
  // The next spawn would be due near frame 149. Switching the object off at 130 and stepping 120
  // more frames shows that the mode stops with it.
  level.spawnerObject.SetActive(false);
  level.world.Step(120);
  EXPECT_EQ(level.log, (std::vector<std::string>{"0 spawned Walker", "89 spawned Walker"}));
  EXPECT_TRUE(level.spawner.SpawnedUnits().empty()) << "endless units are not wave units";
}

TEST(EnemiesSpawnController, ABalloonNearASideOfTheBoxIsMovedInSoItsSwayStartsInside) {
  struct Case {
    const char* kind;
    float x;
    float low, high;  // where it may end up
  };
  // The sway reaches 2 m to each side and the box ends at 5 and -5. From 4.5 the balloon would
  // reach 6.5, which is 1.5 too far, so it must move in by 1 to 1.3 times that and end between
  // 2.55 and 3.
  const std::vector<Case> cases = {
      {"Balloon Enemy", 4.5f, 4.5f - 1.3f * 1.5f, 4.5f - 1.5f},  // sways 1.5 m past the right side
      {"Balloon Enemy", -4.0f, -4.0f + 1.0f, -4.0f + 1.3f},      // 1 m past the left side
      {"Balloon Enemy", 0.0f, 0.0f, 0.0f},                       // sways inside: stays
      {"Walker", 4.5f, 4.5f, 4.5f},                              // no balloon: stays
  };
  TwoWaveLevel level;
  // The corners are given with the larger values first, so the area must not depend on their
  // order.
  level.spawner.SetSpawnArea({5.0f, 0.0f, 30.0f}, {-5.0f, 0.0f, 20.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at x " << c.x);
    Engine::GameObject& object = level.world.Make(c.kind);
    auto& unit = object.AddComponent<Units::Unit>();
    unit.AddAttribute(static_cast<const Gameplay::ParametersTag*>(nullptr),
                      std::make_shared<Units::UnitAttribute>(c.kind));
    // The sway sits on an inactive child, so it has to be found there. The walker gets the same
    // child, which leaves the unit's kind as the reason it stays put.
    level.world.Make("Mover", &object, false).AddComponent<Units::WaveMovePointAttributeHandler>().SetWave(4, 1.0f, 2.0f);
    object.GetTransform().SetPosition({c.x, 1.0f, 25.0f});
    level.spawner.AdjustPosition(unit);
    const glm::vec3 at = object.GetTransform().Position();
    EXPECT_GE(at.x, c.low - 1e-4f);
    EXPECT_LE(at.x, c.high + 1e-4f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 25.0f);
  }
}

TEST(EnemiesSpawnController, PreloadingSpawnsEachKindOfTheLevelOnceFarAwayAndPoolsThemTwoFramesLater) {
  TwoWaveLevel level;
  // Lists the walker in the second wave too, so that requesting each kind once is really put to
  // the test.
  level.Waves().MutableWaves()[1].MutableSpawnData().push_back(level.Waves().Waves()[0].SpawnData()[0]);
  level.spawner.PreloadEnemies().Forget();
  // No frame has been stepped yet: both requests are made during the call itself.
  EXPECT_EQ(level.factory.requests, (std::vector<std::string>{"Walker", "Boss"})) << "each kind once, in order";
  // Well beyond the z range of 40 to 45 in which this level's waves spawn.
  for (const glm::vec3& position : level.factory.positions) EXPECT_EQ(position, glm::vec3(0.0f, 0.0f, 75.0f));
  // The units have to stay active through this frame and be released by the end of the next two.
  level.world.Step(1);
  for (Engine::GameObject* object : level.factory.objects) EXPECT_TRUE(object->ActiveSelf());
  level.world.Step(2);
  for (Engine::GameObject* object : level.factory.objects) EXPECT_FALSE(object->ActiveSelf()) << "back in its pool";
  EXPECT_TRUE(level.spawner.SpawnedUnits().empty()) << "preloaded units are no wave's units";
}
