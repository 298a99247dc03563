#include <gtest/gtest.h>

#include <vector>

#include "Combat/Specifics/Weapons/PlayerDeviceShootAttributeHandler.h"
#include "Combat/Specifics/Weapons/UziDeviceShootAttributeHandler.h"
#include "ShootWorld.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::AttackRateAttribute;
using Equipments::CharacteristicsTag;
using Equipments::DamageAttribute;
using Equipments::DelayBetweenAttackAttribute;
using Equipments::ProjectilesPerShotAttribute;
using Gameplay::EffectsTag;

namespace {

using Burst = WeaponTests::ShootWorld<RangedWeaponDevice, UziDeviceShootAttributeHandler>;
constexpr double kFrame = 1.0 / 60.0;

void Configure(Burst& w, int shots, float pause, float attackRate, int extraRate) {
  w.Characteristic<ProjectilesPerShotAttribute>(shots);
  w.Characteristic<DelayBetweenAttackAttribute>(pause);
  w.Characteristic<AttackRateAttribute>(attackRate);
  w.Characteristic<ExtraDamageProjectileRateAttribute>(extraRate);
  w.weaponObject.SetActive(true);
}

/// The 1-based numbers of the projectiles that carry extra damage, over `bursts` bursts.
std::vector<int> ExtraDamageShots(Burst& w, int bursts) {
  std::vector<int> marked;
  for (int b = 0; b < bursts; ++b) {
    w.weapon.Use();
    w.StepUntilReady();
  }
  for (std::size_t i = 0; i < w.factory->projectiles.size(); ++i) {
    const Projectile& projectile = *w.factory->projectiles[i].Get();
    const bool extra = projectile.ContainAttribute<EffectsTag, ExtraDamageAttribute>();
    const float damage = projectile.GetAttribute<CharacteristicsTag, DamageAttribute>()->Value();
    EXPECT_EQ(damage, extra ? 20.0f : 10.0f) << "projectile " << i + 1;
    if (extra) marked.push_back(static_cast<int>(i) + 1);
  }
  return marked;
}

}  // namespace

TEST(RapidFire, ABurstKeepsItsMarkerForEveryShotAndPause) {
  Burst w;
  Configure(w, 3, 0.1f, 0.2f, 0);
  const double start = Engine::Time::TimeSinceStart();
  w.weapon.Use();
  const double ready = w.StepUntilReady();
  ASSERT_EQ(w.factory->spawns.size(), 3u);
  for (const auto& spawn : w.factory->spawns) {
    EXPECT_EQ(spawn.start, w.factory->spawns[0].start) << "one point, one line";
    EXPECT_EQ(spawn.target, w.factory->spawns[0].target);
  }
  EXPECT_NEAR(ready - start, 0.3, kFrame) << "the pause after the last shot counts, the attack rate is shorter";
}

TEST(RapidFire, EveryFewShotsOneDealsDoubleDamage) {
  struct Case {
    int rate;
    std::vector<int> shots;
  };
  const std::vector<Case> cases = {
      {3, {3, 5, 7, 9}}, {2, {2, 3, 4, 5, 6, 7, 8, 9}}, {1, {2, 3, 4, 5, 6, 7, 8, 9}}, {0, {}}, {-1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    Burst w;
    Configure(w, 3, 0.1f, 0.0f, c.rate);
    EXPECT_EQ(ExtraDamageShots(w, 3), c.shots) << "the count runs on across bursts";
  }
}

TEST(RapidFire, EnablingAgainRestartsTheCount) {
  Burst w;
  Configure(w, 2, 0.1f, 0.0f, 4);
  w.weapon.Use();
  w.StepUntilReady();
  w.handler.SetEnabled(false);
  w.handler.SetEnabled(true);
  EXPECT_EQ(ExtraDamageShots(w, 1), std::vector<int>{}) << "without the restart the 4th shot would be one";
}

TEST(RapidFire, ABurstWithoutACombatTargetFiresNothing) {
  Burst w;
  Configure(w, 3, 0.1f, 0.5f, 0);
  w.owner.GetAttribute<Gameplay::VariablesTag, CombatTargetAttribute>()->SetValue({});
  w.owner.GetAttribute<Gameplay::VariablesTag, TargetPositionAttribute>()->SetValue({0.0f, 1.0f, 5.0f});
  w.weapon.Use();
  w.world.Step();
  EXPECT_TRUE(w.factory->spawns.empty());
  EXPECT_FALSE(w.Shooting());
}

TEST(PlayerShoot, ProjectilesTakeTheWeaponsHitMarkersExactly) {
  WeaponTests::ShootWorld<RangedWeaponDevice, PlayerDeviceShootAttributeHandler> w;
  w.weapon.AddAttribute<EffectsTag, PushBackEffectAttribute>();
  w.weapon.AddAttribute<EffectsTag, Equipments::ExplodeOnHitAttribute>();
  w.weaponObject.SetActive(true);
  w.weapon.Use();
  // A pooled projectile from an earlier shot may still carry a marker the weapon lacks.
  w.world.Step();
  ASSERT_EQ(w.factory->projectiles.size(), 1u);
  Projectile& projectile = *w.factory->projectiles[0].Get();
  EXPECT_TRUE((projectile.ContainAttribute<EffectsTag, PushBackEffectAttribute>()));
  EXPECT_TRUE((projectile.ContainAttribute<EffectsTag, Equipments::ExplodeOnHitAttribute>()));
  EXPECT_FALSE((projectile.ContainAttribute<EffectsTag, Equipments::ExplodeOnDeathAttribute>()));
}
