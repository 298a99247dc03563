/*
 * Loads a dummy prefab from the sample content, instantiates it, copies the instance, and checks
 * that both objects animate, play sound and emit particles. Type registration and the asset keys
 * come first, since the prefab and the controller are then loaded by key. The instance and the
 * copy are driven one after the other through the same frame loop, in steps of 1/64 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::SceneWorld;

namespace {

// A binary fraction, so that frame sums land exactly on authored times.
constexpr float kFrame = 1.0f / 64.0f;

// The engine types go through their helper on every call. The other three groups are added to the
// shared registry only once per process, guarded by the static initialiser.
void RegisterTypes() {
  TestSupport::RegisterEngineTypes();
  static const bool once = [] {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterAnimationTypes(registry);
    RegisterParticleTypes(registry);
    RegisterAudioTypes(registry);
    return true;
  }();
  (void)once;
}

}  // namespace

// A prefab names the controller and the clip by key and authors the particle settings
// inline; its instances and their copies animate, emit and play from that content.
TEST(PresentationContent, APrefabInstanceAnimatesEmitsAndPlaysFromItsContent) {
  RegisterTypes();
  SceneWorld world;
  AssetCatalogue& assets = world.content.Assets();
  assets.SetContentRoot(TestSupport::SampleContentDir());
  assets.Add("TrainingDummy", "Prefabs/TrainingDummy.prefab.json");
  assets.Add("DummyController", "Animation/Dummy.controller.json");
  assets.Add("UiClick", "Audio/UiClick.audioclip.json");

  const auto prefab = assets.Load<Prefab>("TrainingDummy");
  GameObject& dummy = prefab->Instantiate();
  GameObject& copy = world.scenes.Instantiate(dummy);
  // The copy takes its turn after the loop has already run 32 frames for the instance, so its
  // IsPlaying checks also show that the instance's playback did not start the copy's.
  for (GameObject* object : {&dummy, &copy}) {
    SCOPED_TRACE(object == &dummy ? "instance" : "copy");
    auto* animator = object->GetComponent<Animator>();
    auto* source = object->GetComponent<AudioSource>();
    auto* sparks = object->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(animator && source && sparks);
    // Comparing shared pointers compares addresses, so loading the key again must give the very
    // object the animator holds.
    EXPECT_EQ(animator->Controller(), assets.Load<AnimatorController>("DummyController")) << "shared, not copied";
    EXPECT_EQ(source->Clip()->LengthSeconds(), 0.25f);
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(sparks->IsPlaying());

    int hits = 0;
    animator->OnAnimationEvent.Subscribe([&](const AnimationEventInfo& e) { hits += e.name == "Attack"; });
    animator->SetTrigger("Attack");
    source->Play();
    sparks->Play();
    world.loop.RunFrame(kFrame);
    EXPECT_EQ(sparks->ParticleCount(), 12);
    // One frame has run above, so this brings the total to 24, and 24/64 s is 0.375 s.
    for (int i = 1; i < 24; ++i) world.loop.RunFrame(kFrame);
    EXPECT_EQ(hits, 1) << "the attack lands 0.375 s in";
    EXPECT_FALSE(source->IsPlaying()) << "the quarter-second click is over";
    EXPECT_TRUE(sparks->IsPlaying());
    // Eight more frames make 32, which is 0.5 s.
    for (int i = 24; i < 32; ++i) world.loop.RunFrame(kFrame);
    EXPECT_FALSE(sparks->IsPlaying()) << "the half-second one-shot is over";
  }
}
