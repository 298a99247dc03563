/*
 * Draws skill cards from a small pool under many random seeds and checks which skills are offered.
 * Each case sets up skills, merges, exclusions and wave counts in a fresh world, then reloads the
 * pool and reshuffles the selection once per seed. Some skills must never appear, some must appear
 * every time and some at least once, so that chance cannot hide a broken rule. Further tests cover
 * the shuffled order, the weighted pick and pools that have nothing to give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Skills/Basics/GachaStateMachine.h"
#include "Skills/Basics/LoadGachaState.h"
#include "SkillsWorld.h"

using namespace SkillsTest;

namespace {

// Skills expected only sometimes need one hit within these seeds, so a much lower number could
// make those checks fail by bad luck.
constexpr int kSeeds = 40;

/// The pool, the store and the selection rules of one level.
struct DrawWorld {
  DrawWorld() {
    // The state machine and its state are constructed before this body runs, so no draw may be
    // made until these pointers are filled.
    services.gachaManager = &world.pool;
    services.upgradeGameplayManager = &world.store;
    services.levelsManager = &world.levels;
    services.wavesProgress = &waves;
  }

  /// Loads the pool and draws once with the seed.
  std::vector<std::string> Offer(std::uint32_t seed) {
    // Seeding before the load and the shuffle makes the whole offer depend on the seed and the
    // setup alone. The pool is loaded again on each call, so merges and exclusions made since the
    // last draw count.
    Engine::Random::InitState(seed);
    world.pool.LoadGacha();
    state.ReshuffleSelection(Skills::LoadGachaState::kSelectionAmount);
    std::vector<std::string> ids;
    for (const auto& skill : state.CurrentSelection()) ids.push_back(skill->Id());
    return ids;
  }

  // The order matters: the machine is built from services, and state is a reference fetched from
  // the machine.
  SkillsWorld world;
  FakeWaves waves;
  Skills::GachaServices services;
  Skills::GachaStateMachine machine{services};
  Skills::LoadGachaState& state = machine.State<Skills::LoadGachaState>();
};

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(DrawRulesTest, ASeededDrawRespectsCapsExclusionsAndUltimateRules) {
  struct Case {
    const char* name;
    // Runs once per case, before the first draw. It only prepares the world; the loop below loads
    // the pool.
    std::function<void(DrawWorld&)> setup;
    std::vector<std::string> never;      // never offered
    std::vector<std::string> always;     // offered by every seed
    std::vector<std::string> sometimes;  // offered by at least one seed
  };
  const Case cases[] = {
      {"one to three candidates are all offered",
       [](DrawWorld& w) {
         // There are two candidates for three places, so both have to come whatever the weights
         // say.
         w.world.AddSkill("Turret Rocket", 3, Kind::Turret);
         w.world.AddSkill("Ability Mines", 3, Kind::Ability);
       },
       {},
       {"Turret Rocket", "Ability Mines"},
       {}},
      {"a skill at its last level is never offered",
       [](DrawWorld& w) {
         // The kind comes from the argument and not from the key, so all four count as abilities
         // and the turret limit stays out of this case. With the rocket at level 2 of 2, exactly
         // three candidates remain for three places.
         for (const char* key : {"Turret Rocket", "Turret Laser", "Ability Mines", "Ability Barbell"})
           w.world.AddSkill(key, 2, Kind::Ability);
         w.world.Merge("Turret Rocket", 2);
       },
       {"Turret Rocket"},
       {"Turret Laser", "Ability Mines", "Ability Barbell"},
       {}},
      {"two held turrets shut out the other turrets",
       [](DrawWorld& w) {
         for (const char* key : {"Turret Rocket", "Turret Laser", "Turret Shotgun"})
           w.world.AddSkill(key, 3, Kind::Turret);
         w.world.AddSkill("Ability Mines", 3, Kind::Ability);
         // Two turrets held at level 1 of 3 can still be merged, so they stay on offer. Together
         // with the mines they fill the three places, which is why all three can be expected every
         // time.
         w.world.Merge("Turret Rocket", 1);
         w.world.Merge("Turret Laser", 1);
       },
       {"Turret Shotgun"},
       {"Turret Rocket", "Turret Laser", "Ability Mines"},
       {}},
      {"two held supports shut out the other supports",
       [](DrawWorld& w) {
         for (const char* key : {"Support Medic", "Support Football", "Support Cook"}) {
           w.world.AddSkill(key, 3, Kind::Support);
           // A support enters the pool only if its unit is owned. Without this line the cook would
           // be missing for that reason, and the limit of two would go untested.
           w.world.loadout->ownedSupports.insert(std::string(key) + " unit");
         }
         w.world.Merge("Support Medic", 1);
         w.world.Merge("Support Football", 1);
       },
       {"Support Cook"},
       {"Support Medic", "Support Football"},
       {}},
      {"three held abilities shut out the other abilities",
       [](DrawWorld& w) {
         for (const char* key : {"Ability Mines", "Ability Barbell", "Ability Molotov", "Ability Burger"})
           w.world.AddSkill(key, 3, Kind::Ability);
         // One merge each makes three abilities held. The fourth is shut out, and the three that
         // are left fill the offer.
         for (const char* key : {"Ability Mines", "Ability Barbell", "Ability Molotov"}) w.world.Merge(key, 1);
       },
       {"Ability Burger"},
       {"Ability Mines", "Ability Barbell", "Ability Molotov"},
       {}},
      {"the held weapon line stays offered beside the other categories",
       [](DrawWorld& w) {
         w.world.AddSkill("Weapon Pistol", 3, Kind::Weapon);
         w.world.AddSkill("Turret Rocket", 3, Kind::Turret);
         w.world.store.ResetMerges();
       },
       {},
       {"Weapon Pistol", "Turret Rocket"},
       {}},
      {"an exclusion until wave 3 holds while 2 waves are passed",
       [](DrawWorld& w) {
         w.world.AddSkill("Ability Mines", 3, Kind::Ability);
         w.world.AddSkill("Turret Rocket", 3, Kind::Turret);
         // The exclusion lasts while fewer than 3 waves are passed: with 2 it still holds, and in
         // the next case 3 is enough to end it.
         w.world.SetExcludes({{"Ability Mines", 3}});
         w.waves.passed = 2;
       },
       {"Ability Mines"},
       {"Turret Rocket"},
       {}},
      {"an exclusion until wave 3 ends once 3 waves are passed",
       [](DrawWorld& w) {
         w.world.AddSkill("Ability Mines", 3, Kind::Ability);
         w.world.AddSkill("Turret Rocket", 3, Kind::Turret);
         w.world.SetExcludes({{"Ability Mines", 3}});
         w.waves.passed = 3;
       },
       {},
       {"Ability Mines", "Turret Rocket"},
       {}},
      {"restricted 25-wave level: one ultimate held shuts out the skills one merge from theirs",
       [](DrawWorld& w) {
         w.world.AddSkill("Turret Rocket", 2, Kind::Turret);
         w.world.AddSkill("Turret Laser", 3, Kind::Turret);
         w.world.AddSkill("Ability Mines", 3, Kind::Ability);
         // The rocket at level 2 of 2 is an ultimate, while the laser at level 2 of 3 is one merge
         // short of its own. The rocket is out because its chain is finished, the laser because of
         // the restriction.
         w.world.Merge("Turret Rocket", 2);
         w.world.Merge("Turret Laser", 2);
         w.world.SetExcludes({}, true);
         w.waves.count = 25;
       },
       {"Turret Rocket", "Turret Laser"},
       {"Ability Mines"},
       {}},
      {"restricted 25-wave level without an ultimate still offers them",
       [](DrawWorld& w) {
         w.world.AddSkill("Turret Laser", 3, Kind::Turret);
         w.world.AddSkill("Ability Mines", 3, Kind::Ability);
         // The laser stands at level 2 of 3 as before, but no skill has reached its last level, so
         // the restriction does not apply to it yet.
         w.world.Merge("Turret Laser", 2);
         w.world.SetExcludes({}, true);
         w.waves.count = 25;
       },
       {},
       {"Turret Laser", "Ability Mines"},
       {}},
      {"restricted 19-wave level never offers them",
       [](DrawWorld& w) {
         w.world.AddSkill("Turret Laser", 3, Kind::Turret);
         w.world.AddSkill("Ability Mines", 3, Kind::Ability);
         w.world.Merge("Turret Laser", 2);
         w.world.SetExcludes({}, true);
         // With 19 waves the laser is refused even though no ultimate is held. Only the wave count
         // differs from the case above.
         w.waves.count = 19;
       },
       {"Turret Laser"},
       {"Ability Mines"},
       {}},
      {"three upgraded skills in the pool: one upgraded candidate is always offered",
       [](DrawWorld& w) {
         w.world.AddSkill("Turret Rocket", 2, Kind::Turret);
         w.world.AddSkill("Turret Laser", 2, Kind::Turret);
         // The finished turrets count as upgraded but cannot be offered, so the mines are the one
         // upgraded candidate. Their weight of 1 halves to 0.5 against 4000 for the rest, so
         // appearing under every seed can only come from the rule.
         w.world.AddSkill("Ability Mines", 3, Kind::Ability, 1.0f);
         for (const char* key : {"Ability Barbell", "Ability Molotov", "Ability Burger", "Ability Frisbee"})
           w.world.AddSkill(key, 3, Kind::Ability, 1000.0f);
         w.world.Merge("Turret Rocket", 2);
         w.world.Merge("Turret Laser", 2);
         w.world.Merge("Ability Mines", 1);
       },
       {"Turret Rocket", "Turret Laser"},
       {"Ability Mines"},
       {"Ability Barbell", "Ability Frisbee"}},
      {"five upgraded skills in the pool: two upgraded candidates are always offered",
       [](DrawWorld& w) {
         w.world.AddSkill("Turret Rocket", 2, Kind::Turret);
         w.world.AddSkill("Turret Laser", 2, Kind::Turret);
         w.world.AddSkill("Support Medic", 2, Kind::Support);
         w.world.loadout->ownedSupports.insert("Support Medic unit");
         // Three finished skills and two abilities at level 1 make five upgraded ones. The mines
         // and the barbell weigh 0.5 each against 3000, yet both have to come, which leaves one
         // place for the heavy skills.
         w.world.AddSkill("Ability Mines", 3, Kind::Ability, 1.0f);
         w.world.AddSkill("Ability Barbell", 3, Kind::Ability, 1.0f);
         for (const char* key : {"Ability Molotov", "Ability Burger"}) w.world.AddSkill(key, 3, Kind::Ability, 1000.0f);
         w.world.AddSkill("Support Cook", 3, Kind::Support, 1000.0f);
         w.world.loadout->ownedSupports.insert("Support Cook unit");
         for (const char* key : {"Turret Rocket", "Turret Laser", "Support Medic"}) w.world.Merge(key, 2);
         w.world.Merge("Ability Mines", 1);
         w.world.Merge("Ability Barbell", 1);
       },
       {"Turret Rocket", "Turret Laser", "Support Medic"},
       {"Ability Mines", "Ability Barbell"},
       {"Ability Molotov", "Support Cook"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, but the seeds of a case share it. That works because a draw
    // only offers skills and merges nothing.
    DrawWorld w;
    c.setup(w);
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
      const auto offered = w.Offer(seed);
      // An empty offer would satisfy the checks for skills that must never appear, so it ends the
      // test here.
      ASSERT_FALSE(offered.empty()) << "seed " << seed;
      EXPECT_LE(offered.size(), 3u);
      // A set drops duplicates, so a smaller set means the same card was dealt twice.
      EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), offered.size()) << "repeated card";
      for (const auto& id : c.never) EXPECT_FALSE(Has(offered, id)) << id << ", seed " << seed;
      for (const auto& id : c.always) EXPECT_TRUE(Has(offered, id)) << id << ", seed " << seed;
      seen.insert(offered.begin(), offered.end());
    }
    for (const auto& id : c.sometimes) EXPECT_TRUE(seen.contains(id)) << id;
  }
}

TEST(DrawRulesTest, FewCandidatesComeInShuffledOrder) {
  DrawWorld w;
  for (const char* key : {"Turret Rocket", "Ability Mines", "Ability Barbell"}) w.world.AddSkill(key, 3, Kind::Ability);
  std::set<std::vector<std::string>> orders;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) orders.insert(w.Offer(seed));
  // Three candidates always fill the three places, so the offers can differ in their order alone.
  // The line below compares whole vectors, so the same seed has to repeat the order as well.
  EXPECT_GT(orders.size(), 1u);
  EXPECT_EQ(w.Offer(7), w.Offer(7));
}

TEST(DrawRulesTest, ASkillOneMergeFromItsLastLevelDrawsWithItsUltimateChance) {
  // Both at level 1 of 3 would be equal; a chain of 2 makes "Ability Mines" one merge
  // from its last level, where an ultimate factor of 0 leaves it no chance.
  DrawWorld w;
  w.world.AddSkill("Ability Mines", 2, Kind::Ability, 100.0f, 0);
  w.world.AddSkill("Ability Barbell", 3, Kind::Ability, 100.0f, 0);
  w.world.Merge("Ability Mines", 1);
  w.world.Merge("Ability Barbell", 1);
  // Chances are worked out while loading, so the merges have to come first.
  w.world.pool.LoadGacha();
  const auto& pool = w.world.pool.GetActiveSkills();
  Engine::Random::InitState(3);
  // Both weights are 100 halved once, so by weight alone about half of the 200 picks would be the
  // mines. A single one fails the test.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(w.state.GetSkillByChance(pool)->Id(), "Ability Barbell");
}

TEST(DrawRulesTest, AWeightedPickWithoutChancesIsAnError) {
  DrawWorld w;
  w.world.AddSkill("Ability Mines", 3, Kind::Ability, 100.0f, 0);
  w.world.Merge("Ability Mines", 2);  // one merge from the last level, ultimate factor 0
  w.world.pool.LoadGacha();
  struct Case {
    Skills::LoadGachaState::Records skills;
    const char* message;
  };
  // The two errors differ in cause: the first list holds no record, the second holds one whose
  // chance is zero.
  for (const Case& c : {Case{{}, "No skills available for selection."},
                        Case{w.world.pool.GetActiveSkills(), "Total drop chances are zero or negative."}}) {
    SCOPED_TRACE(c.message);
    try {
      w.state.GetSkillByChance(c.skills);
      // Reached only if the pick returns normally; without it a missing exception would pass
      // unnoticed. Catching by hand also lets the exact message be compared.
      ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // The draw itself still offers the lone candidate.
  EXPECT_EQ(w.Offer(1), std::vector<std::string>{"Ability Mines"});
}

TEST(DrawRulesTest, APoolWithoutChancesOffersNothing) {
  DrawWorld w;
  EXPECT_TRUE(w.Offer(1).empty());
  w.world.AddSkill("Ability Mines", 3, Kind::Ability);
  // A base weight of zero keeps even a lone candidate out of the offer. An ultimate factor of zero
  // does not, as the test above shows.
  w.world.gacha->SetSkillWeight("Ability Mines", 0.0f);
  EXPECT_TRUE(w.Offer(1).empty());
}

}  // namespace
