/*
 * Exercises the particle system helpers on a root with one child, and the animator events listener
 * on a clip parsed from JSON. Each test builds its own scene world and advances it in fixed frames
 * of 1/64 s, so emission and clip events progress only through calls to Run. The particle tests
 * read the state back from both systems, while the listener tests compare a single log that both
 * of the listener's events append to.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Extensions/Specifics/AnimatorEventsListener.h"
#include "Extensions/Specifics/ParticleSystemExtension.h"
#include "Support/SceneBuilders.h"

using namespace Implementations::Extensions;

namespace {

using Engine::ParticleSystem;
using PSE = ParticleSystemExtension;

// A binary fraction, so that frame sums land exactly on authored times.
constexpr float kFrame = 1.0f / 64.0f;

// With playOnAwake off, nothing emits until a test asks for it. At 32 particles a second a frame
// yields half a particle, so 8 frames give about four, and the 2 s lifetime outlasts every run
// here, so none expire on their own.
const Engine::ParticleEmitterSettings kSparks{
    .durationSeconds = 1.0f, .startLifetimeSeconds = 2.0f, .rateOverTime = 32.0f, .playOnAwake = false};

// A hit effect: a root system with one child system.
struct Effect {
  // Members initialise in declaration order: the world has to come first because the objects are
  // made in it, and each object has to precede the system added to it.
  TestSupport::SceneWorld world;
  Engine::GameObject& root = world.Make("Hit");
  Engine::GameObject& child = world.Make("Sparks", &root);
  ParticleSystem& rootSystem = root.AddComponent<ParticleSystem>(kSparks);
  ParticleSystem& childSystem = child.AddComponent<ParticleSystem>(kSparks);

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.loop.RunFrame(kFrame);
  }
};

}  // namespace

TEST(ParticleSystemExtension, PlayAndReloadReachChildSystems) {
  Effect e;
  // A null system must be accepted quietly. The next call names only the root, so the child can
  // start only through it.
  PSE::TryPlay(nullptr);
  PSE::TryPlay(&e.rootSystem);
  EXPECT_TRUE(e.rootSystem.IsPlaying());
  EXPECT_TRUE(e.childSystem.IsPlaying());
  e.Run(16);
  // Without particles and elapsed time at this point, the zeros checked after the reload would
  // prove nothing, hence ASSERT.
  ASSERT_GT(e.childSystem.ParticleCount(), 0);
  ASSERT_GT(e.childSystem.TimeSeconds(), 0.0f);

  // Reload: back to time 0 with no particles, and playing.
  PSE::TryReload(&e.rootSystem);
  for (ParticleSystem* s : {&e.rootSystem, &e.childSystem}) {
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->ParticleCount(), 0);
    EXPECT_EQ(s->TimeSeconds(), 0.0f);
  }
  e.Run(4);
  EXPECT_GT(e.childSystem.ParticleCount(), 0) << "it emits again";
  PSE::TryReload(nullptr);
}

TEST(ParticleSystemExtension, StopsActOnlyOnAPlayingSystem) {
  struct Case {
    const char* name;
    void (*stop)(ParticleSystem*);
    bool particlesRemain;
  };
  const Case cases[] = {{"stop", &PSE::TryStop, true}, {"stop and clear", &PSE::TryStopAndClear, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Effect e;
      PSE::TryPlay(&e.rootSystem);
      e.Run(8);
      c.stop(&e.rootSystem);
      // The 8 frames have put particles in both systems, so a plain stop has something to keep and
      // a clearing stop has something to remove.
      for (ParticleSystem* s : {&e.rootSystem, &e.childSystem}) {
        EXPECT_FALSE(s->IsEmitting());
        EXPECT_EQ(s->ParticleCount() > 0, c.particlesRemain);
      }
    }

    // A root that is not playing leaves its children alone.
    Effect idle;
    // The child is started directly, which gives a running child under a root that was never
    // played.
    idle.childSystem.Play(false);
    idle.Run(8);
    c.stop(&idle.rootSystem);
    c.stop(nullptr);
    EXPECT_TRUE(idle.childSystem.IsEmitting());
    EXPECT_GT(idle.childSystem.ParticleCount(), 0);
  }
}

namespace {

// One clip with two events for the listener (one without a parameter) and one for others.
const char* const kCaseController = R"({"$type": "Engine.AnimatorController, Engine", "_name": "Case",
  "_clips": [{"_name": "Open", "_lengthSeconds": 1.0, "_events": [
      {"_timeSeconds": 0.25, "_name": "ReceiveEvent", "_stringParameter": "CaseSpawned"},
      {"_timeSeconds": 0.5, "_name": "Footstep", "_stringParameter": "Left"},
      {"_timeSeconds": 0.75, "_name": "ReceiveEvent"}]}],
  "_layers": [{"_name": "Base Layer", "_defaultState": "Open", "_states": [{"_name": "Open", "_clip": "Open"}]}]})";

// The controller is parsed on the first call and then shared by every AnimatedCase, so a test that
// changed it would affect the ones after it. The registry is needed only during the load.
std::shared_ptr<Engine::AnimatorController> CaseController() {
  static const auto controller = [] {
    Engine::TypeRegistry registry;
    Engine::RegisterSceneTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    std::shared_ptr<Engine::AnimatorController> loaded;
    Engine::FromJson(Engine::ParseJson(kCaseController, "Case.controller.json"), loaded, "Case.controller.json",
                     registry);
    return loaded;
  }();
  return controller;
}

struct AnimatedCase {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Case");
  Engine::Animator& animator = object.AddComponent<Engine::Animator>();
  // The listener has to be added after the animator: it looks for one as it is added, and warns if
  // there is none.
  AnimatorEventsListener& listener = object.AddComponent<AnimatorEventsListener>();
  std::vector<std::string> heard;

  // Both handlers write to the same vector, which makes the order between the two events visible.
  // They capture this, so the struct must stay where it was built.
  AnimatedCase() {
    animator.SetController(CaseController());
    listener.OnEvent.Subscribe([this](const Engine::AnimationEventInfo& e) { heard.push_back("event:" + e.name); });
    listener.OnEventReceived.Subscribe([this](const std::string& text) { heard.push_back("received:" + text); });
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.loop.RunFrame(kFrame);
  }
};

}  // namespace

TEST(AnimatorEventsListener, ForwardsTheClipEventsThatNameItEventThenParameter) {
  AnimatedCase c;
  // 64 frames make 1.0 s, which passes all three clip events. Footstep at 0.5 s leaves no trace
  // because its name is not the listener's.
  c.Run(64);
  EXPECT_EQ(c.heard, (std::vector<std::string>{"event:ReceiveEvent", "received:CaseSpawned", "event:ReceiveEvent",
                                               "received:"}));
}

TEST(AnimatorEventsListener, ListensOnlyWhileEnabled) {
  AnimatedCase c;
  c.listener.SetEnabled(false);
  c.Run(32);  // passes the first event
  EXPECT_TRUE(c.heard.empty());
  c.listener.SetEnabled(true);
  // The first run ended at 0.5 s and this one goes on to 1.0 s, passing only the event at 0.75 s.
  // What was missed while disabled is not replayed.
  c.Run(32);
  EXPECT_EQ(c.heard, (std::vector<std::string>{"event:ReceiveEvent", "received:"}));

  // Without an animator on its object it says so and hears nothing.
  Engine::LogCapture log;
  // The log capture must already exist here, since the warning is issued while the component is
  // being added.
  AnimatorEventsListener& lonely = c.world.Make("Lonely").AddComponent<AnimatorEventsListener>();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'Lonely'"));
  // Disabling must also work for a listener that never found an animator.
  lonely.SetEnabled(false);
}
