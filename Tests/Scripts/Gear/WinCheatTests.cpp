// The developer win cheats exist in Debug builds only.
#ifndef NDEBUG

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Input/IKeyState.h"
#include "Events/Specifics/GameEvents.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Gear/Specifics/Cheats/WinCheatGameplay.h"
#include "Gear/Specifics/Cheats/WinCheatMenu.h"
#include "Levels/Basics/GameplayDropConfig.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Specifics/IDropServices.h"
#include "Support/LevelPlayWorld.h"
#include "Units/Specifics/Components/Unit.h"

using namespace Implementations;

namespace {

/// A service that is not owned by the container: the world keeps it alive.
template <class T>
std::vector<std::shared_ptr<T>> Borrowed(T& service) {
  // The deleter does nothing because the service is a member of the test world and must not be
  // freed through this pointer. The pointer therefore doesn't extend its life: the world has to
  // outlive whoever receives it. The one-element list is the form in which the cheats take their
  // services.
  return {std::shared_ptr<T>(&service, [](T*) {})};
}

/// Grants every drop unless told to refuse.
class GrantingDrops : public Levels::IDropServices {
 public:
  bool refuses = false;
  std::vector<Rewards::ItemReward> granted;

  Engine::Task<bool> TryReceive(const Rewards::ItemReward& reward) override {
    // Only granted rewards are recorded, so the size of `granted` is the number of drops really
    // paid out.
    if (!refuses) granted.push_back(reward);
    co_return !refuses;
  }
  int GetItemAmountByDataId(const std::string&) const override { return 0; }
};

/// Level 1 of two waves (3 and 2 walkers) dropping twice per run, a running spawner whose
/// drop targets are drawn, one live enemy on the enemy layer and the cheat on its own object.
struct CheatWorld {
  // Static because it supplies the argument for `w` in a member initialiser, before the rest of
  // the object exists.
  static std::shared_ptr<Levels::LevelsConfig> Levels() {
    auto config = TestSupport::LevelsWithWaves({{3, 2}});
    auto drop = std::make_shared<Levels::GameplayDropConfig>();
    // Two drops per run and no earlier wins needed, so the drops are due on the very first win.
    drop->Set(2, 0, {{Rewards::ItemReward("Gold", 5)}, {Rewards::ItemReward("Old Boots", 1)}});
    config->BasicsLevelsDatas()[1]->SetDropConfig(drop);
    return config;
  }

  TestSupport::LevelPlayWorld w{Levels()};
  GrantingDrops services;
  Units::Unit* enemy = nullptr;
  Gear::WinCheatGameplay* cheat = nullptr;
  int won = 0;

  CheatWorld() {
    w.drops.SetDropServices(&services);
    w.gameplay.StartGameplay();  // a run is going on
    // Must come before any win: this is where the drop targets are drawn, and the number of grants
    // expected later rests on them.
    w.spawner.InitializeSpawn(w.Waves(1));
    Engine::GameObject& enemyObject = w.world.Make("Walker");
    enemyObject.SetLayer(4);
    enemy = &enemyObject.AddComponent<Units::Unit>();
    Engine::GameObject& tools = w.world.Make("Developer Cheats");
    cheat = &tools.AddComponent<Gear::WinCheatGameplay>();
    cheat->Construct(Borrowed(w.drops), Borrowed(w.progress), Borrowed(w.levels), Borrowed(w.gameplay),
                     Borrowed(w.events), {});
    cheat->SetControllers(nullptr, &w.spawner);
    // Counts wins through the public event, as other listeners would see them. The callback keeps
    // `this`, so a CheatWorld must stay where it was built.
    w.events.SubscribeWithoutArgument<Events::GameWonEvent>([this] { ++won; });
  }
};

}  // namespace

// Runs the same presses with drops granted and with drops refused. A refusal is logged as an error
// but must not stop the win or leave the cheat marked as in progress.
TEST(WinCheat, TheInLevelWinRunsOnceAtATimeAndCanBeUsedAgainAfterwards) {
  struct Case {
    const char* name;
    bool refuses;  // the drop grants are refused
    std::size_t granted;
  };
  const Case cases[] = {{"drops granted", false, 2}, {"drops refused", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    CheatWorld world;
    // Checked first because the expected count of 2 grants only means something if two targets
    // were drawn.
    ASSERT_EQ(world.w.spawner.DropTargets().size(), 2u);
    world.services.refuses = c.refuses;
    world.cheat->Win();
    world.cheat->Win();  // a second press while the first runs
    EXPECT_TRUE(world.cheat->InProgress());
    // The enemy is marked dead within the call itself, before any frame has been stepped, while
    // the rest of the win is still pending.
    EXPECT_TRUE((world.enemy->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()));
    world.w.world.Step(10);
    EXPECT_EQ(world.won, 1) << "one win for two presses";
    EXPECT_EQ(world.services.granted.size(), c.granted);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "Can`t receive drop reward"), c.refuses);
    EXPECT_FALSE(world.cheat->InProgress());
    // Waves of 3 and 2 make 5 kills, although only one enemy object exists in the scene: the
    // progress comes from the level's data and not from counting the dead.
    EXPECT_EQ(world.w.progress.GetProgressData(1).Kills, 5) << "the level's whole enemy count";
    EXPECT_EQ(world.w.progress.GetProgressData(1).Waves, 2);

    // After the first win has finished, a new press must start a second one, also in the case
    // where the drops were refused.
    world.cheat->Win();
    world.w.world.Step(10);
    EXPECT_EQ(world.won, 2) << "the cheat is never left stuck";
  }
}

TEST(WinCheat, DisablingTheInLevelWinMidwayClearsItSoItRunsAgain) {
  CheatWorld world;
  world.cheat->Win();
  // Deactivating the object cancels the pending win and clears the in-progress state at once.
  // Without that, the press after reactivation would be ignored as a repeat.
  world.cheat->GetGameObject().SetActive(false);
  EXPECT_FALSE(world.cheat->InProgress());
  // Gives a win that was not really cancelled the frames in which it would show up.
  world.w.world.Step(5);
  EXPECT_EQ(world.won, 0) << "the cancelled win does not end the run";
  world.cheat->GetGameObject().SetActive(true);
  world.cheat->Win();
  world.w.world.Step(10);
  EXPECT_EQ(world.won, 1);
}

TEST(WinCheat, TheMenuWinOfALevelWithLockedDropsGrantsNoneAndStillCompletesAndAdvances) {
  // The second level, with its single wave of 4, is there so that winning level 1 has somewhere to
  // advance to.
  auto config = TestSupport::LevelsWithWaves({{3, 2}, {4}});
  auto drop = std::make_shared<Levels::GameplayDropConfig>();
  drop->Set(2, 1, {{Rewards::ItemReward("Gold", 5)}});  // unlocked after one win
  config->BasicsLevelsDatas()[1]->SetDropConfig(drop);
  TestSupport::LevelPlayWorld w(config);
  GrantingDrops services;
  w.drops.SetDropServices(&services);
  Engine::GameObject& tools = w.world.Make("Developer Cheats");
  auto& cheat = tools.AddComponent<Gear::WinCheatMenu>();
  // Starts capturing before the cheat runs, so that its error about the unpaid rewards is caught.
  Engine::LogCapture log;
  // No rewards service here: the win-reward step cannot be made, which the cheat reports.
  const auto resolver = Engine::ContainerBuilder().Build();
  cheat.Construct(Borrowed(w.drops), Borrowed(w.progress), Borrowed(w.levels), Borrowed(w.gameplay), *resolver, {});
  // The menu win takes the level number and returns a task, so the test can tell completion from
  // progress. No run is started and no enemy exists here, yet the level still gets its 5 kills.
  auto first = cheat.WinAsync(1);
  w.world.Step(5);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(services.granted.empty()) << "the drops unlock after the first win";
  EXPECT_EQ(w.progress.GetProgressData(1).WinsAmount, 1);
  EXPECT_EQ(w.progress.GetProgressData(1).Kills, 5);
  EXPECT_EQ(w.levels.CurrentLevel(), 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the win rewards of level 1 could not be paid"));

  // Won once, the level's two drops are now due on the next cheat win.
  w.levels.SelectLevel(1);
  auto second = cheat.WinAsync(1);
  w.world.Step(10);
  ASSERT_TRUE(second.IsCompleted());
  // The first win brought the win count to 1, which meets the drop's threshold of 1, so both drops
  // are paid now and the count goes on to 2.
  EXPECT_EQ(services.granted.size(), 2u);
  EXPECT_EQ(w.progress.GetProgressData(1).WinsAmount, 2);
}

#endif
