/*
 * Checks where the particles factory places an effect and when it takes it back. Each test spawns
 * the half-second "Sparks" prefab under a holder object and steps the world frame by frame,
 * reading the effect's active flag to see whether it has been released. Untimed release waits for
 * the system to stop playing, while the timed form counts a delay in game time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "FactoryTestWorld.h"

using namespace Implementations;
using Factories::ParticlesFactory;

namespace {

// The holder is moved, turned and scaled so that an effect left at the origin, unrotated or at
// scale 1 cannot pass. The base world is built first, so the member initialisers may already use
// its assets.
struct ParticlesWorld : FactoryTests::FactoryWorld {
  ParticlesFactory factory;
  Engine::GameObject& holder = assets.world.Make("Holder");

  ParticlesWorld() {
    factory.Construct(assetsManager);
    // The factory looks effects up by the id "sparks"; the contract carries the asset key
    // "Sparks".
    factory.SetParticleContract("sparks", std::make_shared<ParticlesFactory::Contract>("Sparks"));
    holder.GetTransform().SetPositionAndRotation({2, 1, 5}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    holder.GetTransform().SetLocalScale(glm::vec3(3.0f));
  }

  ParticlesFactory::Instance Spawn() { return assets.Await(factory.SpawnParticle("sparks", holder.GetTransform())); }
};

bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; }

}  // namespace

TEST(ParticlesFactory, TheParentOnlyFormTakesTheParentsWorldPoseAndScale) {
  ParticlesWorld w;
  const auto effect = w.Spawn();
  ASSERT_TRUE(effect.IsValid());
  const Engine::Transform& transform = effect->GetGameObject().GetTransform();
  EXPECT_EQ(transform.Parent(), &w.holder.GetTransform());
  EXPECT_TRUE(Near(transform.Position(), {2, 1, 5}));
  // A quaternion and its negative describe the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::abs(glm::dot(transform.Rotation(), w.holder.GetTransform().Rotation())), 1.0f, 1e-5f);
  EXPECT_TRUE(Near(transform.LossyScale(), glm::vec3(3.0f))) << "the parent's world scale, kept through the attach";

  const auto none = w.factory.SpawnParticle("smoke", w.holder.GetTransform());
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.Result().IsValid());
  // The one queued contract is that of the sparks, so the unknown id was turned down before it
  // reached the assets manager.
  EXPECT_EQ(w.assetsManager.QueuedContracts().size(), 1u);
}

TEST(ParticlesFactory, AutoReleaseHandsBackAOneShotInTheFrameAfterItStopsPlaying) {
  ParticlesWorld w;
  const auto effect = w.Spawn();
  ASSERT_TRUE(effect.IsValid() && effect->Particles() && effect->Particles()->IsPlaying());
  w.factory.ApplyAutoRelease(effect);
  int frames = 0;
  // The frame limit turns an effect that never stops into a failed assertion instead of an endless
  // loop.
  while (effect->Particles()->IsPlaying() && frames < 120) {
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf()) << "still playing, still out";
    w.assets.world.Step();
    ++frames;
  }
  ASSERT_LT(frames, 120);
  w.assets.world.Step();
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf());

  // An effect destroyed meanwhile: nothing to release, nothing fails.
  const auto doomed = w.Spawn();
  w.factory.ApplyAutoRelease(doomed);
  doomed->GetGameObject().Destroy();
  w.assets.world.Step(60);
}

TEST(ParticlesFactory, ALoopingEffectIsReleasedOnlyByTheTimedFormWhichStandsStillWhilePaused) {
  ParticlesWorld w;
  const auto effect = w.Spawn();
  effect->Particles()->SetLooping(true);
  {
    Engine::LogCapture log;
    w.factory.ApplyAutoRelease(effect);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't auto release looping particles"));
  }
  w.assets.world.Step(90);
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf()) << "a looping effect is never auto released";

  // At sixty steps a second the 2 seconds are 120 running steps. The 60 before the pause and 58
  // after it make 118, so the effect is still out; 3 more make 121 and it is gone. The 120 paused
  // steps count for nothing.
  w.factory.ApplyAutoRelease(effect, 2.0f);
  w.assets.world.Step(60);
  Engine::Time::SetTimeScale(0.0f);
  w.assets.world.Step(120);
  // The time scale is global, so this check is an EXPECT: an ASSERT that failed would return
  // before the scale is set back to 1.
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf()) << "the delay stands still while paused";
  Engine::Time::SetTimeScale(1.0f);
  w.assets.world.Step(58);
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
  w.assets.world.Step(3);
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
}
