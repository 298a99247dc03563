/*
 * Steps a ParticleEmitter by hand and checks how many particles live, how old they are, and when
 * it stops emitting, playing and being alive. Those three states end separately: emission stops
 * first, while particles already born may live on. Play has to be called before time advances, and
 * particles then appear from a steady rate and from bursts at set times in each cycle. The last
 * test reads settings from a content file and checks that values out of range are refused with the
 * right path.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Scene/SceneTypes.h"
#include "Support/TestContent.h"

using namespace Engine;

namespace {

// A binary fraction, so that sums of steps land exactly on authored times.
constexpr float kStep = 1.0f / 64.0f;

// With 64 steps to the second, a count of 32 is half a second and 128 is two.
void Step(ParticleEmitter& emitter, int count) {
  for (int i = 0; i < count; ++i) emitter.Advance(kStep);
}

}  // namespace

TEST(ParticleEmitter, LoopingSystemKeepsPlayingAndOneShotStopsAfterItsDuration) {
  ParticleEmitter looping({.durationSeconds = 1.0f, .loop = true, .startLifetimeSeconds = 0.5f, .rateOverTime = 8.0f});
  looping.Play();
  for (int second = 1; second <= 10; ++second) {
    Step(looping, 64);
    EXPECT_TRUE(looping.IsPlaying()) << "after " << second << " s";
    EXPECT_EQ(looping.ParticleCount(), 4) << "8 per second living half a second";
  }

  // Playing ends at the later of two moments, the end of the cycle and the death of the last
  // particle, and both scale with the simulation speed. At speed 0.5 the cycle takes 2 s, or 128
  // steps, while the burst's particles die after 1 s, so both columns are 128.
  struct Case {
    float lifetimeSeconds;
    float simulationSpeed;
    int emittingSteps;  // the cycle of 1 s ends here
    int playingSteps;   // and the last particle dies here
  };
  const Case cases[] = {
      {0.5f, 1.0f, 64, 64},   // particles die before the cycle ends
      {2.0f, 1.0f, 64, 128},  // the burst outlives the cycle
      {2.0f, 2.0f, 32, 64},   // everything at twice the speed
      {0.5f, 0.5f, 128, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lifetime " << c.lifetimeSeconds << " speed " << c.simulationSpeed);
    ParticleEmitter oneShot({.durationSeconds = 1.0f,
                             .loop = false,
                             .startLifetimeSeconds = c.lifetimeSeconds,
                             .rateOverTime = 0.0f,
                             .bursts = {{.timeSeconds = 0.0f, .count = 3}},
                             .simulationSpeed = c.simulationSpeed});
    oneShot.Play();
    int emittingUntil = -1;
    int playingUntil = -1;
    // The limit of 1000 steps keeps an emitter that never finishes from hanging the test;
    // playingUntil then stays -1 and fails the check.
    for (int i = 1; i <= 1000 && playingUntil < 0; ++i) {
      oneShot.Advance(kStep);
      // Records the first step only, so later steps cannot overwrite it.
      if (emittingUntil < 0 && !oneShot.IsEmitting()) emittingUntil = i;
      if (!oneShot.IsPlaying()) playingUntil = i;
    }
    EXPECT_EQ(emittingUntil, c.emittingSteps);
    EXPECT_EQ(playingUntil, c.playingSteps);
    EXPECT_EQ(oneShot.ParticleCount(), 0);
  }
}

TEST(ParticleEmitter, StopAndClearEmptiesAtOnceWhileStopEmittingLetsParticlesAgeOut) {
  const ParticleEmitterSettings settings{.durationSeconds = 2.0f, .startLifetimeSeconds = 0.5f, .rateOverTime = 16.0f};
  ParticleEmitter cleared(settings);
  ParticleEmitter stopped(settings);
  for (ParticleEmitter* e : {&cleared, &stopped}) {
    e->Play();
    Step(*e, 64);
    // A rate of 16 per second with a life of half a second keeps 8 alive. Both emitters must start
    // from this same state for the two ways of stopping to be compared.
    ASSERT_EQ(e->ParticleCount(), 8);
  }

  cleared.StopAndClear();
  EXPECT_EQ(cleared.ParticleCount(), 0);
  EXPECT_FALSE(cleared.IsPlaying());
  EXPECT_FALSE(cleared.IsAlive());

  stopped.StopEmitting();
  // After emission is stopped the emitter no longer counts as playing, although its 8 particles
  // are still there and still age. Code that waits for the effect to vanish has to ask IsAlive.
  EXPECT_FALSE(stopped.IsPlaying());
  EXPECT_TRUE(stopped.IsAlive());
  EXPECT_EQ(stopped.ParticleCount(), 8);
  // Births are 4 steps apart and the youngest happened on the last step before the stop. After 31
  // more steps its age is 31/64 s, just under its life, while the next youngest has reached 35/64
  // s and is gone. One step later the last one reaches exactly 0.5 s and dies.
  Step(stopped, 31);
  EXPECT_EQ(stopped.ParticleCount(), 1) << "the youngest particle lives on";
  Step(stopped, 1);
  EXPECT_FALSE(stopped.IsAlive());

  // Playing again starts a fresh cycle; restarting also drops what was alive.
  stopped.Play();
  EXPECT_EQ(stopped.TimeSeconds(), 0.0f);
  // 16 steps are a quarter of a second, which gives 4 births at 16 per second.
  Step(stopped, 16);
  EXPECT_EQ(stopped.ParticleCount(), 4);
  stopped.Restart();
  EXPECT_EQ(stopped.ParticleCount(), 0);
  EXPECT_TRUE(stopped.IsPlaying());
  EXPECT_EQ(stopped.TimeSeconds(), 0.0f);
}

// Lives of 10 s outlast every run, so the number alive equals the number emitted. The rate case
// runs 1.5 s at 8 per second for 12, crossing the end of a cycle on the way. The burst case runs 2
// s, four cycles of 0.5 s with 5 particles each, for 20.
TEST(ParticleEmitter, EmissionCountsFollowRateBurstsAndTheCap) {
  struct Case {
    const char* name;
    ParticleEmitterSettings settings;
    int steps;
    int count;
  };
  const Case cases[] = {
      {"rate", {.durationSeconds = 1.0f, .startLifetimeSeconds = 10.0f, .rateOverTime = 8.0f}, 96, 12},
      {"bursts every cycle",
       {.durationSeconds = 0.5f,
        .startLifetimeSeconds = 10.0f,
        .rateOverTime = 0.0f,
        .bursts = {{.timeSeconds = 0.25f, .count = 5}}},
       128,
       20},
      {"cap", {.durationSeconds = 1.0f, .startLifetimeSeconds = 10.0f, .rateOverTime = 8.0f, .maxParticles = 3}, 96, 3},
      {"frozen", {.startLifetimeSeconds = 10.0f, .rateOverTime = 8.0f, .simulationSpeed = 0.0f}, 96, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleEmitter stepped(c.settings);
    stepped.Play();
    Step(stepped, c.steps);
    EXPECT_EQ(stepped.ParticleCount(), c.count);
    // One long step emits as many, with the same ages.
    ParticleEmitter jumped(c.settings);
    jumped.Play();
    // Covers the whole run in one call, which may span several cycles, so the emitter has to place
    // each birth at its proper time within the step rather than at its end.
    jumped.Advance(static_cast<float>(c.steps) * kStep);
    ASSERT_EQ(jumped.ParticleCount(), c.count);
    std::vector<float> a(stepped.ParticleAges().begin(), stepped.ParticleAges().end());
    std::vector<float> b(jumped.ParticleAges().begin(), jumped.ParticleAges().end());
    // Sorted because only the set of ages matters, not the order in which the emitter stores its
    // particles.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-4f);
  }
}

TEST(ParticleEmitterSettings, ReadsFromContentAndRejectsValuesOutOfRange) {
  TypeRegistry registry;
  RegisterSceneTypes(registry);
  // The types have to be registered before the settings are read, since the registry is passed to
  // the reader.
  RegisterParticleTypes(registry);
  const char* file = "Particles/HitSparks.particles.json";
  ParticleEmitterSettings sparks;
  FromJson(TestSupport::ReadContentJson(file), sparks, file, registry);
  EXPECT_FALSE(sparks.loop);
  ASSERT_EQ(sparks.bursts.size(), 1u);
  ParticleEmitter emitter(sparks);
  emitter.Play();
  emitter.Advance(kStep);
  // A single step is enough for the file's burst to go off, and it accounts for all 12 particles.
  EXPECT_EQ(emitter.ParticleCount(), 12);

  // `member` is a JSON pointer to the value that gets replaced, and `path` is the same place in
  // the notation errors use: "/_bursts/0/_count" becomes "$._bursts[0]._count".
  struct Case {
    const char* member;
    Json value;
    const char* path;
  };
  // The burst time of 0.5 is refused because of another member: the file's cycle lasts 0.5 s, and
  // a burst has to come before the cycle ends.
  const Case cases[] = {
      {"/_durationSeconds", 0.0, "$._durationSeconds"}, {"/_startLifetimeSeconds", -1.0, "$._startLifetimeSeconds"},
      {"/_rateOverTime", -2.0, "$._rateOverTime"},      {"/_bursts/0/_timeSeconds", 0.5, "$._bursts[0]._timeSeconds"},
      {"/_bursts/0/_count", -1, "$._bursts[0]._count"}, {"/_simulationSpeed", -1.0, "$._simulationSpeed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // Read anew for each case so that exactly one value is wrong at a time and the reported path
    // can only belong to it.
    Json json = TestSupport::ReadContentJson(file);
    json[Json::json_pointer(c.member)] = c.value;
    ParticleEmitterSettings settings;
    try {
      FromJson(json, settings, file, registry);
      ADD_FAILURE() << "read without an error";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.File(), file);
      EXPECT_EQ(error.Path(), c.path);
    }
  }
}
