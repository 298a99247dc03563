/*
 * Runs ParticleSystem components inside a scene and checks what the component adds to a bare
 * emitter: calls passed down the object tree, the choice between scaled and unscaled time, and
 * loading its settings as component fields. Time moves only through the scene's loop, in frames of
 * 1/64 s, so a system advances only if its object is active. Calls such as Play or Clear act on
 * inactive objects as well.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Time/Time.h"
#include "Support/SceneBuilders.h"
#include "Support/TestContent.h"

using namespace Engine;
using TestSupport::SceneWorld;

namespace {

// A binary fraction, so that frame sums land exactly on authored times.
constexpr float kFrame = 1.0f / 64.0f;

// Playing on awake is off, so adding the component starts nothing and each test decides when a
// system begins. The numbers give 4 live particles once half a second has passed.
const ParticleEmitterSettings kSmoke{
    .durationSeconds = 1.0f, .startLifetimeSeconds = 0.5f, .rateOverTime = 8.0f, .playOnAwake = false};

void RunFrames(SceneWorld& world, int frames) {
  for (int i = 0; i < frames; ++i) world.loop.RunFrame(kFrame);
}

}  // namespace

TEST(ParticleSystem, CallsReachTheChildSystemsBelowIt) {
  SceneWorld world;
  GameObject& root = world.Make("Explosion");
  GameObject& fire = world.Make("Fire", &root);
  GameObject& sparks = world.Make("Sparks", &fire, false);  // inactive: reached, but not advanced
  auto& rootSystem = root.AddComponent<ParticleSystem>(kSmoke);
  auto& fireSystem = fire.AddComponent<ParticleSystem>(kSmoke);
  auto& sparkSystem = sparks.AddComponent<ParticleSystem>(kSmoke);
  const std::vector<ParticleSystem*> all{&rootSystem, &fireSystem, &sparkSystem};
  // Reports the states in the order root, fire, sparks, so one comparison shows how far a call
  // reached.
  auto playing = [&] {
    std::vector<bool> result;
    for (ParticleSystem* s : all) result.push_back(s->IsPlaying());
    return result;
  };

  // The call goes down the tree but not up, so the root stays idle.
  fireSystem.Play();  // the fire and its sparks
  EXPECT_EQ(playing(), (std::vector<bool>{false, true, true}));
  // Passing false keeps a call to its own system and leaves the children out.
  rootSystem.Play(false);
  EXPECT_EQ(playing(), (std::vector<bool>{true, true, true}));
  RunFrames(world, 32);
  EXPECT_EQ(fireSystem.ParticleCount(), 4);
  EXPECT_EQ(sparkSystem.ParticleCount(), 0) << "an inactive system does not advance";

  rootSystem.StopEmitting();
  EXPECT_EQ(playing(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(rootSystem.IsAlive());
  // The sparks never advanced and so hold no particles; once stopped they are not alive, whereas
  // the root still has particles ageing out.
  EXPECT_FALSE(sparkSystem.IsAlive());
  rootSystem.StopAndClear();
  for (ParticleSystem* s : all) EXPECT_EQ(s->ParticleCount(), 0);
  EXPECT_FALSE(rootSystem.IsAlive());

  rootSystem.Restart();
  EXPECT_EQ(playing(), (std::vector<bool>{true, true, true}));
  RunFrames(world, 16);
  // Clears the fire alone. The root keeps the 2 particles it emitted in a quarter of a second at 8
  // per second.
  fireSystem.Clear(false);
  EXPECT_EQ(fireSystem.ParticleCount(), 0);
  EXPECT_EQ(rootSystem.ParticleCount(), 2);
}

TEST(ParticleSystem, APausedRunHoldsScaledSystemsAndRunsUnscaledOnes) {
  SceneWorld world;
  ParticleEmitterSettings settings = kSmoke;
  settings.playOnAwake = true;
  auto& scaled = world.Make("World effect").AddComponent<ParticleSystem>(settings);
  // Changed only after the first system was made, so the two differ in nothing but the clock they
  // follow.
  settings.useUnscaledTime = true;
  auto& unscaled = world.Make("Menu effect").AddComponent<ParticleSystem>(settings);
  EXPECT_TRUE(scaled.IsPlaying()) << "play on awake";

  Time::SetTimeScale(0.0f);
  // The frames still last 1/64 s of real time; only the scaled time stands still. The unscaled
  // system therefore reaches exactly 0.5 s.
  RunFrames(world, 32);
  EXPECT_EQ(scaled.TimeSeconds(), 0.0f);
  EXPECT_EQ(scaled.ParticleCount(), 0);
  EXPECT_EQ(unscaled.TimeSeconds(), 0.5f);
  EXPECT_EQ(unscaled.ParticleCount(), 4);
  // The time scale is set through a static call and not through this world, so it has to be put
  // back or later tests in the same process would run with time frozen.
  Time::SetTimeScale(1.0f);
}

TEST(ParticleSystem, ReadsItsSettingsAsComponentFields) {
  TypeRegistry registry;
  RegisterSceneTypes(registry);
  RegisterParticleTypes(registry);
  SceneWorld world;
  auto& system = world.Make("Hit").AddComponent<ParticleSystem>();
  const char* file = "Particles/HitSparks.particles.json";
  // Reads straight into the component, from the same file that fills bare emitter settings
  // elsewhere, so both must accept the same member names.
  FromJson(TestSupport::ReadContentJson(file), system, file, registry);
  EXPECT_FALSE(system.IsLooping());
  EXPECT_EQ(system.DurationSeconds(), 0.5f);
  // Loading settings does not by itself start the system.
  EXPECT_FALSE(system.IsPlaying());
  // Writing the component out again must keep the burst. The list's entries sit under a member of
  // their own, named by kValuesMember, and not directly in "_bursts".
  EXPECT_EQ(ToJson(system, registry)["_bursts"][kValuesMember][0]["_count"], 12);
}
