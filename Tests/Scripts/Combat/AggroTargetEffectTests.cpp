/*
 * Follows an enemy's aim through an aggro effect. AggroWorld stores the player in the enemy's
 * target slot, activates the handler, and lets a test add an effect that names a lure and a
 * duration in seconds. The handler turns the slot to the lure, waits, and then restores the former
 * target and removes the effect; a running attack or a negative duration prolongs the wait, and a
 * disable cuts it short. Tests step the scene and read the shared slot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Combat/Specifics/Handlers/BurgerAggroTargetEffectHandler.h"
#include "Combat/Specifics/Handlers/FootballAggroTargetEffectHandler.h"
#include "Scripts/Combat/TargetWorld.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

namespace {

using namespace Implementations::Combat;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::VariablesTag;
using TestSupport::TargetUnit;

/// An enemy aiming at the player, with one aggro handler of kind `Handler`, and a lure.
template <class Handler>
struct AggroWorld : TestSupport::TargetWorld {
  TargetUnit enemy = AddTarget("Enemy", {0, 0, 0});
  TargetUnit player = AddTarget("Player", {0, 0, -5});
  TargetUnit lure = AddTarget("Lure", {3, 0, 0});
  TargetUnit otherLure = AddTarget("OtherLure", {-3, 0, 0});
  // Shared with the container, so Aimed() reads what the handler writes.
  std::shared_ptr<CombatTargetAttribute> slot = std::make_shared<CombatTargetAttribute>();
  Handler* handler = nullptr;

  AggroWorld() {
    enemy.container->AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, slot);
    // This is the target an aggro that runs its course has to give back.
    slot->SetValue(Engine::ComponentHandle<Engine::Component>(player.target));
    // Inactive while the handler is added, so it is first enabled with its attributable set.
    enemy.object->SetActive(false);
    handler = &enemy.object->AddComponent<Handler>();
    handler->SetAttributable(enemy.container);
    enemy.object->SetActive(true);
  }

  template <class Effect>
  void Aggro(const TargetUnit& by, float durationSeconds) {
    auto effect = std::make_shared<Effect>();
    effect->SetValue({Engine::ComponentHandle<Engine::Component>(by.target), durationSeconds});
    // Adding an effect of a kind already held passes its values to the stored one and does not
    // start a new wait.
    enemy.container->template AddAttribute<EffectsTag, Effect>(nullptr, effect);
  }
  template <class Marker>
  bool Has() const {
    return enemy.container->template ContainAttribute<EffectsTag, Marker>();
  }
  Engine::Component* Aimed() const { return slot->Value().Get(); }
};

using BurgerWorld = AggroWorld<BurgerAggroTargetEffectHandler>;
using FootballWorld = AggroWorld<FootballAggroTargetEffectHandler>;

TEST(AggroTargetEffectTest, ALureHoldsUntilTheRunningAttackEndsThenGivesTheOldTargetBack) {
  BurgerWorld world;
  world.Aggro<BurgerAggroTargetEffectAttribute>(world.lure, 3.0f);
  EXPECT_EQ(world.Aimed(), world.lure.target);
  world.enemy.container->AddAttribute<EffectsTag, AttackEffectAttribute>();
  // 3.5 s is past the 3 s duration, so only the attack marker still holds the lure.
  world.scene.StepSeconds(3.5f);
  EXPECT_EQ(world.Aimed(), world.lure.target) << "the attack is still running";
  EXPECT_TRUE(world.Has<BurgerAggroTargetEffectAttribute>());
  world.enemy.container->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  world.scene.Step(2);
  EXPECT_EQ(world.Aimed(), world.player.target);
  EXPECT_FALSE(world.Has<BurgerAggroTargetEffectAttribute>());
}

TEST(AggroTargetEffectTest, ATauntEndingNormallyLeavesImmunityWhichADisableRemoves) {
  FootballWorld world;
  world.Aggro<FootballAggroTargetEffectAttribute>(world.lure, 1.0f);
  // 1.2 s outlast the 1 s taunt and no attack is running, so it ends by itself and leaves the
  // immunity marker.
  world.scene.StepSeconds(1.2f);
  EXPECT_EQ(world.Aimed(), world.player.target);
  EXPECT_FALSE(world.Has<FootballAggroTargetEffectAttribute>());
  EXPECT_TRUE(world.Has<ImmuneFootballAggroAttribute>());
  world.enemy.object->SetActive(false);
  EXPECT_FALSE(world.Has<ImmuneFootballAggroAttribute>());
}

template <class World, class Effect>
void ExpectCutShortWritesNothingBack() {
  World world;
  world.template Aggro<Effect>(world.lure, 2.0f);
  world.scene.StepSeconds(0.5f);
  // Only 0.5 s of the 2 s have passed, so the wait is still pending when the handler is disabled.
  world.enemy.object->SetActive(false);
  EXPECT_FALSE(world.template Has<Effect>());
  EXPECT_FALSE(world.template Has<ImmuneFootballAggroAttribute>());
  EXPECT_EQ(world.Aimed(), world.lure.target) << "the leaving enemy gets no stale target";
}

TEST(AggroTargetEffectTest, AnAggroCutShortByADisableRemovesTheEffectAndWritesNothingBack) {
  ExpectCutShortWritesNothingBack<BurgerWorld, BurgerAggroTargetEffectAttribute>();
  ExpectCutShortWritesNothingBack<FootballWorld, FootballAggroTargetEffectAttribute>();
}

TEST(AggroTargetEffectTest, ANegativeDurationForcesTheTargetWithoutEnd) {
  BurgerWorld world;
  world.Aggro<BurgerAggroTargetEffectAttribute>(world.lure, -1.0f);
  world.scene.StepSeconds(5.0f);
  EXPECT_EQ(world.Aimed(), world.lure.target);
  EXPECT_TRUE(world.Has<BurgerAggroTargetEffectAttribute>());
}

// The first wait runs from 0 to 2 s. The second lure arrives at 1 s with 5 s, yet at 2.2 s the
// player is the target again, so neither the aim nor the deadline was renewed.
TEST(AggroTargetEffectTest, ASecondLureOfTheSameKindDoesNotRestartTheWait) {
  BurgerWorld world;
  world.Aggro<BurgerAggroTargetEffectAttribute>(world.lure, 2.0f);
  world.scene.StepSeconds(1.0f);
  world.Aggro<BurgerAggroTargetEffectAttribute>(world.otherLure, 5.0f);
  const auto stored = world.enemy.container->GetAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>();
  EXPECT_EQ(stored->Value().source.Get(), world.otherLure.target) << "the values are taken over";
  EXPECT_EQ(world.Aimed(), world.lure.target);
  world.scene.StepSeconds(1.2f);
  EXPECT_EQ(world.Aimed(), world.player.target);
}

// The first wait would end at 2 s but is removed at 0.5 s; the second runs from 0.5 to 1.5 s. The
// check at 1.7 s shows that the player, not the first lure, was remembered, and the one at 2.7 s
// lies past the first deadline to catch a late write.
TEST(AggroTargetEffectTest, AnAggroAddedAgainAfterARemovalEndsOnTheTargetFromBeforeTheFirst) {
  BurgerWorld world;
  world.Aggro<BurgerAggroTargetEffectAttribute>(world.lure, 2.0f);
  world.scene.StepSeconds(0.5f);
  world.enemy.container->RemoveAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>();
  world.Aggro<BurgerAggroTargetEffectAttribute>(world.otherLure, 1.0f);
  EXPECT_EQ(world.Aimed(), world.otherLure.target);
  world.scene.StepSeconds(1.2f);
  EXPECT_EQ(world.Aimed(), world.player.target) << "never stuck on a lure";
  world.scene.StepSeconds(1.0f);
  EXPECT_EQ(world.Aimed(), world.player.target) << "the first flow wrote nothing later";
}

}  // namespace
