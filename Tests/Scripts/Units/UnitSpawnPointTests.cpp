/*
 * Drives a spawn point through enabling, unit deaths and disabling, with a fake factory that
 * records what it is asked for. The number of recorded requests is the main evidence: a first
 * spawn or a respawn adds one, and a dropped respawn adds none. Time moves only through
 * world.Step, at 60 frames per second, so delays are checked by counting frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Components/UnitSpawnPoint.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

/// Makes a new unit object at once for every request, and remembers the requests.
class FakeUnitsFactory : public Units::IUnitsFactory {
 public:
  explicit FakeUnitsFactory(TestSupport::SceneWorld& world) : _world(world) {}

  std::vector<std::string> requests;
  std::vector<glm::vec3> positions;
  bool returnsNone = false;

  // The request is recorded before the returnsNone check, so a spawn that yields no unit still
  // counts. Nothing is awaited, so the answer is ready as soon as the body has run.
  Engine::Task<Engine::ComponentHandle<Units::Unit>> Spawn(const Units::UnitKey& key, glm::vec3 position, glm::quat,
                                                           Engine::GameObject* parent) override {
    EXPECT_EQ(parent, nullptr);
    requests.push_back(key.ToString());
    positions.push_back(position);
    if (returnsNone) co_return Engine::ComponentHandle<Units::Unit>();
    Engine::GameObject& object = _world.Make(key.ToString());
    co_return Engine::ComponentHandle<Units::Unit>(&object.AddComponent<Units::Unit>());
  }

 private:
  TestSupport::SceneWorld& _world;
};

// Members are built in the order written, and each uses the ones above it. The object starts
// inactive so that the position, settings and factory are in place before a test enables it.
struct SpawnWorld {
  TestSupport::SceneWorld world;
  FakeUnitsFactory factory{world};
  Engine::GameObject& object = world.Make("Spawn Point", nullptr, false);
  Units::UnitSpawnPoint& point = object.AddComponent<Units::UnitSpawnPoint>();

  SpawnWorld(bool respawnable, float respawnSeconds) {
    object.GetTransform().SetLocalPosition({2.0f, 0.0f, 5.0f});
    point.Set("walker", respawnable, respawnSeconds);
    point.Construct(factory);
  }

  void Kill() {
    // A failed assert leaves only this helper; the calling test goes on.
    ASSERT_TRUE(point.SpawnedUnit().IsValid());
    point.SpawnedUnit()->AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
  }
};

}  // namespace

TEST(UnitSpawnPoint, SpawnsWhenEnabledAndRespawnsAfterTheDelayOfEachDeath) {
  SpawnWorld w(true, 0.5f);
  w.object.SetActive(true);
  ASSERT_EQ(w.factory.requests, (std::vector<std::string>{"walker"}));
  EXPECT_EQ(w.factory.positions.front(), glm::vec3(2.0f, 0.0f, 5.0f));

  w.Kill();
  EXPECT_FALSE(w.point.SpawnedUnit().IsValid()) << "a dead unit is forgotten";
  w.world.Step(29);  // 29/60 s: not yet
  EXPECT_EQ(w.factory.requests.size(), 1u);
  // The 0.5 s delay is 30 frames: 29 fall short, and these two make 31.
  w.world.Step(2);
  EXPECT_EQ(w.factory.requests.size(), 2u);
  EXPECT_TRUE(w.point.SpawnedUnit().IsValid());
}

TEST(UnitSpawnPoint, DisablingDuringTheWaitDropsTheRespawnAndEnablingSpawnsAtOnce) {
  SpawnWorld w(true, 0.5f);
  w.object.SetActive(true);
  w.Kill();
  w.world.Step(10);
  w.object.SetActive(false);
  // 10 of the 30 frames had passed, so 60 more would reveal a respawn that outlived the disabling.
  w.world.Step(60);
  EXPECT_EQ(w.factory.requests.size(), 1u);

  w.object.SetActive(true);
  EXPECT_EQ(w.factory.requests.size(), 2u);
  w.world.Step(60);
  EXPECT_EQ(w.factory.requests.size(), 2u) << "the dropped respawn never comes back";
}

TEST(UnitSpawnPoint, APointThatIsNotRespawnableSpawnsOnce) {
  SpawnWorld once(false, 0.0f);
  once.object.SetActive(true);
  once.Kill();
  // With a zero delay, any respawn would show within these frames.
  once.world.Step(5);
  EXPECT_EQ(once.factory.requests.size(), 1u);
}

TEST(UnitSpawnPoint, AFactoryWithoutAUnitLeavesThePointEmpty) {
  SpawnWorld none(true, 0.0f);
  none.factory.returnsNone = true;
  none.object.SetActive(true);
  // An empty answer is not treated as a death: even with a zero delay the point does not ask
  // again.
  none.world.Step(5);
  EXPECT_FALSE(none.point.SpawnedUnit().IsValid());
  EXPECT_EQ(none.factory.requests.size(), 1u);
}
