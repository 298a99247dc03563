/*
 * Drives the status effect handlers through a table of cases and checks that particles appear and
 * end with the markers on a unit. A case adds one handler to an inactive unit and returns a
 * function that reads the particles the handler holds; the test then activates the unit, performs
 * the steps and compares counts after each. Two counts are needed because a handler can let go of
 * a particle that is still visible. Every particle met on the way is kept in the world's list, so
 * the final check can look at placement and release after the handler has dropped it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "FactoryTestWorld.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Status/Specifics/Handlers/BurnAttributeHandler.h"
#include "Status/Specifics/Handlers/CheerBuffAttributeHandler.h"
#include "Status/Specifics/Handlers/SlowEffectAttributeHandler.h"
#include "Status/Specifics/Handlers/StunAttributeHandler.h"
#include "Status/Specifics/Handlers/ToxinAttributeHandler.h"
#include "Status/Specifics/Handlers/ToxinProjectileAttributeHandler.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Gameplay::EffectsTag;
using Instance = Factories::ParticlesFactory::Instance;

namespace {

// Markers are added to and removed from this container, and the handler under test is pointed at
// it.
class UnitContainer : public Fundamentals::AttributableComponent {};

/// A unit with a body renderer and four effect containers; the left and stun
/// containers are turned, so placements show.
struct EffectWorld : FactoryTests::FactoryWorld {
  // Shared ownership is needed because the handlers are given the factory as a shared pointer.
  std::shared_ptr<Factories::ParticlesFactory> factory = std::make_shared<Factories::ParticlesFactory>();
  std::shared_ptr<Engine::Material> sharedMaterial = std::make_shared<Engine::Material>();
  // The unit starts inactive so that a handler can be given its factory, particle id and
  // containers before it is first enabled. Tests must activate the unit after wiring.
  Engine::GameObject& unitObject = assets.world.Make("Unit", nullptr, false);
  UnitContainer& unit = unitObject.AddComponent<UnitContainer>();
  Engine::GameObject& body = assets.world.Make("Body", &unitObject);
  Engine::SkinnedMeshRenderer& renderer = body.AddComponent<Engine::SkinnedMeshRenderer>();
  Engine::Transform& left = assets.world.Make("Left", &unitObject).GetTransform();
  Engine::Transform& right = assets.world.Make("Right", &unitObject).GetTransform();
  Engine::Transform& stun = assets.world.Make("Stun", &unitObject).GetTransform();
  Engine::Transform& cheer = assets.world.Make("Cheer", &unitObject).GetTransform();
  std::vector<Instance> seen;  // every particle the handler has held

  EffectWorld() {
    factory->Construct(assetsManager);
    factory->SetParticleContract("sparks", std::make_shared<Factories::ParticlesFactory::Contract>("Sparks"));
    // The world keeps its own pointer to this material, so the toxin case can tell whether the
    // glow was switched on here or on a separate material of the renderer.
    renderer.SetSharedMaterial(sharedMaterial);
    auto capsule = std::make_shared<Engine::Mesh>();
    capsule->SetPrimitive(Engine::PrimitiveShape::Capsule);
    // The burn case expects the flames to be emitted from a capsule of exactly this size.
    capsule->SetSize({0.6f, 1.8f, 0.6f});
    renderer.SetSharedMesh(capsule);
    // The unit stands away from the origin, so a particle left at the world origin is not mistaken
    // for a placed one.
    unitObject.GetTransform().SetPosition({0, 0, 10});
    left.SetLocalPosition({-1, 1, 0});
    left.SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    right.SetLocalPosition({1, 1, 0});
    stun.SetLocalPosition({0, 2, 0});
    stun.SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  }

  /// Counts the particles that still play on the unit: held by someone, active and emitting.
  int Emitting() const {
    // The count runs over all particles seen, not just those still held, so one that the handler
    // dropped but left emitting is still noticed. A fading particle is active but no longer emits
    // and counts as 0; one under a deactivated unit fails the hierarchy test.
    int count = 0;
    for (const Instance& instance : seen)
      if (instance && instance->GetGameObject().ActiveInHierarchy() && instance->Particles() &&
          instance->Particles()->IsEmitting())
        ++count;
    return count;
  }
};

/// One step of a case: what is done, then the particles held by the handler and
/// those still emitting after a few frames.
struct Step {
  std::string what;
  std::function<void(EffectWorld&)> act;
  std::size_t held;
  int emitting;
};

// The function that add returns is called again after every step, so it has to read the handler's
// current list and not a copy taken when the case was set up.
struct EffectCase {
  std::string name;
  /// Adds the handler to the unit, wired to the world; returns its held particles.
  std::function<std::function<std::vector<Instance>()>(EffectWorld&)> add;
  std::vector<Step> steps;
  /// Checked after the steps (placements, glow).
  std::function<void(EffectWorld&)> check;
};

// Does the wiring common to all handlers; the caller still has to set the renderer or containers
// its handler needs. The returned reference belongs to the unit object and lives as long as the
// world.
template <class H>
H& Wire(EffectWorld& w) {
  H& handler = w.unitObject.AddComponent<H>();
  handler.SetAttributable(&w.unit);
  handler.SetParticlesFactory(w.factory);
  handler.SetParticleId("sparks");
  return handler;
}

template <class TTag, class TMarker>
std::function<void(EffectWorld&)> Add() {
  // The action captures nothing and gets its world when it is run, so the table can be built
  // before any world exists.
  return [](EffectWorld& w) { w.unit.AddAttribute<TTag, TMarker>(); };
}
template <class TTag, class TMarker>
std::function<void(EffectWorld&)> Remove() {
  return [](EffectWorld& w) { w.unit.RemoveAttribute<TTag, TMarker>(); };
}
const auto kDie = Add<EffectsTag, Combat::DeathAttribute>();
const auto kRevive = Remove<EffectsTag, Combat::DeathAttribute>();

std::vector<EffectCase> Cases() {
  using namespace Implementations::Status;
  return {
      {"burn, while any burn marker is held",
       [](EffectWorld& w) {
         auto& h = Wire<BurnAttributeHandler>(w);
         h.SetMeshRenderer(&w.renderer);
         // h is itself a reference, so capturing it by reference binds the component and not a
         // local of this lambda. The reader stays valid after the lambda returns, as long as the
         // world lives.
         return [&h] { return h.Particles(); };
       },
       {{"fire gun burn", Add<EffectsTag, FireGunBurnAttribute>(), 1, 1},
        {"molotov burn too: no second effect", Add<EffectsTag, MolotovBurnAttribute>(), 1, 1},
        {"fire gun burn ends, molotov holds", Remove<EffectsTag, FireGunBurnAttribute>(), 1, 1},
        {"last burn ends: stops emitting", Remove<EffectsTag, MolotovBurnAttribute>(), 0, 0}},
       [](EffectWorld& w) {
         // One particle over all four steps means that the second burn marker shared the first
         // one's effect and that the handover between markers did not respawn it.
         ASSERT_EQ(w.seen.size(), 1u);
         EXPECT_EQ(w.seen[0]->GetGameObject().GetTransform().Parent(), &w.body.GetTransform());
         EXPECT_TRUE(w.seen[0]->GetGameObject().ActiveSelf()) << "held for a second while its flames fade";
         const Engine::ParticleEmissionShape& shape = w.seen[0]->Particles()->EmissionShape();
         EXPECT_EQ(shape.kind, Engine::ParticleEmissionShape::Kind::Capsule) << "the flames rise from the body";
         EXPECT_EQ(shape.size, glm::vec3(0.6f, 1.8f, 0.6f));
         // The shape is measured in the body's frame, so the flames stay with the body when it
         // moves.
         EXPECT_EQ(shape.frame.Get(), &w.body.GetTransform());
         // The effect has already had six frames to fade in the last step. Another 61 steps pass
         // the one second mark at sixty steps a second.
         w.assets.world.Step(61);
         EXPECT_FALSE(w.seen[0]->GetGameObject().ActiveSelf()) << "released a second later";
         // The instance goes back to a pool, and a shape left on it would make the next effect
         // rise from this unit's body.
         EXPECT_FALSE(w.seen[0]->Particles()->EmissionShape().IsOnSurface()) << "handed back plain, for its next use";
       }},
      {"toxin, with the glow",
       [](EffectWorld& w) {
         auto& h = Wire<ToxinAttributeHandler>(w);
         h.SetMeshRenderer(&w.renderer);
         return [&h] { return h.Particles(); };
       },
       {{"poisoned", Add<EffectsTag, ToxinAttribute>(), 1, 1},
        {"glowing",
         [](EffectWorld& w) {
           // The keyword is on for the renderer's current material and off for the one set at the
           // start, so the handler must have given the renderer a material of its own. Other
           // renderers using the shared one stay unchanged.
           EXPECT_TRUE(w.renderer.SharedMaterial()->IsKeywordEnabled("USE_GLOW"));
           EXPECT_FALSE(w.sharedMaterial->IsKeywordEnabled("USE_GLOW")) << "the shared material never glows";
         },
         1, 1},
        {"dies: the effect ends", kDie, 0, 0},
        {"the poison ends later: nothing more", Remove<EffectsTag, ToxinAttribute>(), 0, 0},
        {"revived and poisoned again",
         [](EffectWorld& w) {
           // The death marker goes first, so the poison arrives on a living unit.
           w.unit.RemoveAttribute<EffectsTag, Combat::DeathAttribute>();
           w.unit.AddAttribute<EffectsTag, ToxinAttribute>();
         },
         1, 1},
        {"cured", Remove<EffectsTag, ToxinAttribute>(), 0, 0}},
       [](EffectWorld& w) {
         // The glow has to end with the effect; the last step removed the marker, so the
         // renderer's material is checked once more.
         EXPECT_FALSE(w.renderer.SharedMaterial()->IsKeywordEnabled("USE_GLOW"));
         // Unlike the burn, which stays out for a second, toxin particles are already inactive
         // within the six frames after the cure. The list also covers the one ended by death.
         for (const Instance& instance : w.seen)
           EXPECT_FALSE(instance->GetGameObject().ActiveSelf()) << "released at once";
       }},
      {"slow, a pair, left first",
       [](EffectWorld& w) {
         auto& h = Wire<Status::SlowEffectAttributeHandler>(w);
         h.SetContainers(&w.left, &w.right);
         return [&h] { return h.Particles(); };
       },
       {{"slowed while dead: nothing",
         [](EffectWorld& w) {
           // Death is added before the slow, so the handler sees the slow arrive on a dead unit
           // and must spawn nothing.
           w.unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
           w.unit.AddAttribute<EffectsTag, SlowEffectAttribute>();
         },
         0, 0},
        {"the slow ends", Remove<EffectsTag, SlowEffectAttribute>(), 0, 0},
        {"alive and slowed",
         [](EffectWorld& w) {
           // The order matters: a slow that arrives while the death marker is still there shows
           // nothing, as the first step of this case proves.
           w.unit.RemoveAttribute<EffectsTag, Combat::DeathAttribute>();
           w.unit.AddAttribute<EffectsTag, SlowEffectAttribute>();
         },
         2, 2},
        {"dies: both go", kDie, 0, 0},
        {"the slow ends later: nothing more", Remove<EffectsTag, SlowEffectAttribute>(), 0, 0}},
       [](EffectWorld& w) {
         // Particles are listed in the order the handler holds them, so index 0 is the left one
         // and index 1 the right. The slowing while dead added none.
         ASSERT_EQ(w.seen.size(), 2u);
         EXPECT_EQ(w.seen[0]->GetGameObject().GetTransform().Parent(), &w.left);
         EXPECT_EQ(w.seen[1]->GetGameObject().GetTransform().Parent(), &w.right);
         // The left container is turned by 30 degrees and the particle has to take on that turn.
         // An unrotated one would give cos 15°, about 0.966, and fail.
         EXPECT_NEAR(glm::dot(w.seen[0]->GetGameObject().GetTransform().Rotation(), w.left.Rotation()), 1.0f, 1e-5f);
       }},
      {"stun, upright at its container",
       [](EffectWorld& w) {
         auto& h = Wire<Status::StunAttributeHandler>(w);
         h.SetContainer(&w.stun);
         return [&h] { return h.Particles(); };
       },
       {{"stunned while dead: nothing",
         [](EffectWorld& w) {
           w.unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
           w.unit.AddAttribute<EffectsTag, StunAttribute>();
         },
         0, 0},
        {"revived, stunned again",
         [](EffectWorld& w) {
           // The old stun marker is removed before the unit is revived, so the one added at the
           // end is a fresh arrival on a living unit.
           w.unit.RemoveAttribute<EffectsTag, StunAttribute>();
           w.unit.RemoveAttribute<EffectsTag, Combat::DeathAttribute>();
           w.unit.AddAttribute<EffectsTag, StunAttribute>();
         },
         1, 1},
        {"the stun ends", Remove<EffectsTag, StunAttribute>(), 0, 0}},
       [](EffectWorld& w) {
         ASSERT_EQ(w.seen.size(), 1u);
         const Engine::Transform& shown = w.seen[0]->GetGameObject().GetTransform();
         EXPECT_EQ(shown.Parent(), &w.stun);
         // The particle sits at the container's world position, (0, 2, 10), although it ignores
         // the container's rotation.
         EXPECT_LT(glm::length(shown.Position() - w.stun.Position()), 1e-5f);
         // Upright means the identity rotation in the world. Taking over the container's 45 degree
         // turn would give cos 22.5°, about 0.924, and fail.
         EXPECT_NEAR(std::abs(glm::dot(shown.Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
       }},
      {"cheer buff, also on the dead",
       [](EffectWorld& w) {
         auto& h = Wire<Status::CheerBuffAttributeHandler>(w);
         h.SetContainer(&w.cheer);
         return [&h] { return h.Particles(); };
       },
       {{"dead and cheered",
         [](EffectWorld& w) {
           // The same order as in the slow and stun cases, with the opposite result: this handler
           // does not care about the death marker.
           w.unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
           w.unit.AddAttribute<EffectsTag, CheerBuffAttribute>();
         },
         1, 1},
        {"the buff ends", Remove<EffectsTag, CheerBuffAttribute>(), 0, 0}},
       nullptr},
      {"toxic projectile trail, until the handler is disabled",
       [](EffectWorld& w) {
         // The same attribute type is added under two tags in this case. Only the one under the
         // statuses tag starts the trail, and deactivating the object ends it while the marker is
         // still held.
         auto& h = Wire<Status::ToxinProjectileAttributeHandler>(w);
         h.SetContainer(&w.cheer);
         return [&h] { return h.Particles(); };
       },
       {{"toxin under the effects: not a trail", Add<EffectsTag, ToxinAttribute>(), 0, 0},
        {"toxin under the statuses", Add<Gameplay::StatusesTag, ToxinAttribute>(), 1, 1},
        {"the projectile goes back to its pool", [](EffectWorld& w) { w.unitObject.SetActive(false); }, 0, 0}},
       nullptr},
  };
}

}  // namespace

TEST(StatusEffectParticles, EachHandlerShowsItsEffectWhileItsMarkerHoldsAndEndsIt) {
  for (const EffectCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Each case gets a new world, so markers, pooled particles and materials from one case cannot
    // reach the next.
    EffectWorld w;
    const auto held = c.add(w);
    // Activation comes after add, when the handler is fully wired.
    w.unitObject.SetActive(true);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.what);
      step.act(w);
      w.assets.world.Step(6);  // spawns arrive a frame or more later, a pair one after the other
      // The same particle is usually held over several steps, so it is stored only once. The
      // checks rely on this when they count the list or index into it.
      for (const Instance& instance : held())
        if (std::find(w.seen.begin(), w.seen.end(), instance) == w.seen.end()) w.seen.push_back(instance);
      EXPECT_EQ(held().size(), step.held);
      EXPECT_EQ(w.Emitting(), step.emitting);
    }
    // Cases without a final check store nullptr, and calling an empty std::function would throw.
    if (c.check) c.check(w);
  }
}

TEST(StatusEffectParticles, AParticleThatArrivesAfterTheMarkerWentIsHandedBackAtOnce) {
  EffectWorld w;
  auto& handler = Wire<Status::StunAttributeHandler>(w);
  handler.SetContainer(&w.stun);
  w.unitObject.SetActive(true);
  // The marker is added and removed without a step in between, so the spawn is still under way
  // when its reason has gone.
  w.unit.AddAttribute<EffectsTag, Status::StunAttribute>();
  w.unit.RemoveAttribute<EffectsTag, Status::StunAttribute>();  // before the spawn has arrived
  // These frames let the late particle arrive; without them the checks would pass before there was
  // anything to hand back.
  w.assets.world.Step(3);
  EXPECT_TRUE(handler.Particles().empty());
  EXPECT_FALSE(handler.IsShowing());
  int active = 0;
  // The handler holds nothing to ask, so the container's children are searched instead. A released
  // particle may still hang there inactive, which is why active children are counted and not all
  // of them.
  for (std::size_t i = 0; i < w.stun.ChildCount(); ++i)
    active += w.stun.GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 0) << "no particle plays on a unit whose marker is gone";
}
