/*
 * Drives the effect components frame by frame and reads back what they show. Tests built on
 * EffectsWorld wire a handler while its object is still inactive, call Begin, and then send hits
 * through AnnouncingReceiver or add marker attributes to a weapon. Results are read from the
 * handlers' counters, the renderer's material, the animator's states and the children of spawn
 * points. The flash and decal curves need no world and are checked against tables of values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Effects/Basics/WhitenessFlash.h"
#include "Effects/Specifics/EnemyDamagedVFXHandler.h"
#include "Effects/Specifics/ShootShellEffectHandler.h"
#include "Effects/Specifics/ShotAnimationHandler.h"
#include "Effects/Specifics/UnitDamagedAnimationHandler.h"
#include "Effects/Specifics/UnitDamagedWhitenessHandler.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Time/Time.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "FactoryTestWorld.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Support/TestContent.h"
#include "VFX/Basics/DecalFade.h"
#include "VFX/Specifics/VFXInstance.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using Gameplay::EffectsTag;

namespace {

/// A receiver that only announces the hits it is given.
class AnnouncingReceiver : public Engine::Component, public Combat::IDamageReceiver {
 public:
  void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) override {
    // Data of another kind than AttackData raises nothing. No health is taken here either, so a
    // test that needs a dead unit sets the health itself before the hit.
    if (auto attack = std::dynamic_pointer_cast<Combat::AttackData>(data)) _onDamageReceived.Raise(attack);
  }
  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }
  Fundamentals::IAttributable* Target() const override { return target; }

  // Stays null unless a test sets it before the hits; of the tests here only the flinch test does.
  Fundamentals::IAttributable* target = nullptr;

 private:
  DamageEvent _onDamageReceived;
};

class Weapon : public Fundamentals::AttributableComponent {};
class Body : public Fundamentals::AttributableComponent {};

// Builds an attack whose damage has the same maximum and value, so Hit(5.0f) carries 5 of 5. The
// mark runs last and may add further attributes, such as the shotgun or burn marker, to the
// finished attack.
std::shared_ptr<Combat::AttackData> Hit(float damage, const std::function<void(Combat::AttackData&)>& mark = {}) {
  auto attack = std::make_shared<Combat::AttackData>();
  auto value = std::make_shared<Equipments::DamageAttribute>();
  value->SetMaxValue(damage);
  value->SetValue(damage);
  attack->AddAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>(nullptr, value);
  if (mark) mark(*attack);
  return attack;
}

/// An enemy with a body renderer and a blood container, the particles factory giving
/// the test's one-shot sparks for every id, and a clock in game seconds.
struct EffectsWorld : FactoryTests::FactoryWorld {
  // The members from here on are initialised in the order they are declared, after the
  // FactoryWorld base. The enemy has to come before its receiver and children, and the body before
  // its renderer, because each initialiser uses the references above it.
  std::shared_ptr<Factories::ParticlesFactory> factory = std::make_shared<Factories::ParticlesFactory>();
  // Made inactive, so that a test can add and wire a handler before Begin switches the enemy on.
  Engine::GameObject& enemy = assets.world.Make("Enemy", nullptr, false);
  AnnouncingReceiver& receiver = enemy.AddComponent<AnnouncingReceiver>();
  Engine::GameObject& body = assets.world.Make("Body", &enemy);
  Engine::Renderer& renderer = body.AddComponent<Engine::Renderer>();
  Engine::Transform& bloodPoint = assets.world.Make("Blood", &enemy).GetTransform();
  // Kept beside the renderer so that a test can tell a change to this material from a change to
  // the one the renderer holds later.
  std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>();
  double start = 0.0;

  EffectsWorld() {
    factory->Construct(assetsManager);
    for (const char* id : {"blood", "shotgun blood", "shell"})
      factory->SetParticleContract(id, std::make_shared<Factories::ParticlesFactory::Contract>("Sparks"));
    renderer.SetSharedMaterial(shared);
  }
  void Begin() {
    enemy.SetActive(true);
    // The engine clock is static and need not stand at zero when a test begins, so Now counts from
    // this reading.
    start = Engine::Time::TimeSinceStart();
  }
  double Now() const { return Engine::Time::TimeSinceStart() - start; }
  // Steps whole frames and stops at the first one that is not before the given time; a time
  // already reached takes no step. The small tolerance keeps rounding in the summed frame times
  // from costing an extra frame. Game time has to be running, or the loop would not end.
  void RunUntil(double seconds) {
    while (Now() < seconds - 1e-9) assets.world.Step();
  }
  // Reads the material the renderer holds at this moment, which need not be the one given to it in
  // the constructor.
  float Whiteness() const { return renderer.SharedMaterial()->GetFloat("_Whiteness"); }
};

TEST(VFXInstanceTest, ADelayOfZeroStaysIntoTheSecondFrameAfterItsEnabling) {
  FactoryTests::FactoryWorld w;
  Engine::GameObject& effect = w.assets.world.Make("Impact", nullptr, false);
  auto& instance = effect.AddComponent<VFX::VFXInstance>();
  instance.SetDelay(0.0f);
  int released = 0;
  instance.OnReleased().Subscribe([&](auto&) { ++released; });
  // This frame passes while the effect is still inactive, and must not count towards its delay.
  w.assets.world.Step();
  effect.SetActive(true);
  w.assets.world.Step();  // one frame's delta has passed: not more than it
  EXPECT_TRUE(effect.ActiveSelf());
  w.assets.world.Step();
  EXPECT_FALSE(effect.ActiveSelf());
  EXPECT_EQ(released, 1) << "deactivating the instance hands it back";
}

// In frames of 1/60 s, the first 60 make 1 s and the 600 paused ones add nothing. Another 115
// bring the sum to 175 frames, about 2.92 s, so the effect still stands. The last 10 make 185
// frames, about 3.08 s, which is past the 3 s delay.
TEST(VFXInstanceTest, AnInstanceWaitsThroughAPauseForTheRestOfItsDelay) {
  FactoryTests::FactoryWorld w;
  Engine::GameObject& effect = w.assets.world.Make("Impact");
  effect.AddComponent<VFX::VFXInstance>();  // the default 3 s
  w.assets.world.Step(60);
  Engine::Time::SetTimeScale(0.0f);
  w.assets.world.Step(600);
  EXPECT_TRUE(effect.ActiveSelf()) << "no game time passes while paused";
  // The time scale is static, so setting it back matters to the tests that run later in the same
  // process as well as to the steps below.
  Engine::Time::SetTimeScale(1.0f);
  w.assets.world.Step(115);
  EXPECT_TRUE(effect.ActiveSelf());
  w.assets.world.Step(10);
  EXPECT_FALSE(effect.ActiveSelf());
}

TEST(WhitenessHandlerTest, HitsCloserThanTheCooldownGiveOneFlash) {
  EffectsWorld w;
  auto& handler = w.enemy.AddComponent<Effects::UnitDamagedWhitenessHandler>();
  handler.SetRenderer(&w.renderer);
  handler.SetDamageReceiver(&w.receiver);
  w.Begin();

  struct Moment {
    double at;
    bool hit;
    int flashes;
    float whiteness;  // expected, within a frame's change; negative: not checked
  };
  // The hit at 0.2 s falls within the cooldown and starts nothing, so the first flash peaks at
  // 0.23 s undisturbed. The hit at 0.4 s starts the second flash while the first is still fading,
  // at about 0.18. That one peaks 0.23 s later, at 0.63 s, and is back to zero at 0.86 s.
  const std::vector<Moment> moments = {
      {0.0, true, 1, -1.0f},  {0.2, true, 1, -1.0f},  {0.23, false, 1, 0.7f}, {0.4, true, 2, -1.0f},
      {0.63, false, 2, 0.7f}, {0.86, false, 2, 0.0f}, {1.5, false, 2, 0.0f},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    if (m.at > w.Now()) w.RunUntil(m.at);
    if (m.hit) w.receiver.ReceiveDamage(Hit(5.0f));
    // Read without a step after the hit, so the count has to change while the event is being
    // raised.
    EXPECT_EQ(handler.FlashCount(), m.flashes);
    if (m.whiteness >= 0.0f) {
      // The flash changes by 0.7 in 0.23 s, which is about 0.051 in a frame of 1/60 s. A sample
      // may be off by that much because hits and checks fall on whole frames.
      EXPECT_NEAR(w.Whiteness(), m.whiteness, 0.7f / 0.23f / 60.0f + 1e-3f);
    }
  }
  EXPECT_EQ(w.shared->GetFloat("_Whiteness"), 0.0f) << "the shared material is never flashed";
}

// A hit flinches a live unit on the animator's hit layer, beside whatever its base layer
// plays, so an attack asked for in the same frame still starts; the hit that kills plays
// no flinch, and a disabled handler none either.
TEST(HitAnimationHandlerTest, HitsFlinchALiveUnitOverItsAttackAndNotADeadOne) {
  // Loaded once and kept for the process; the type registry is needed only while the content is
  // read and goes away with the lambda.
  static const auto controller = [] {
    Engine::TypeRegistry registry;
    Engine::RegisterSceneTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    return TestSupport::LoadContent<Engine::AnimatorController>("Animation/MeleeEnemy.controller.json", registry);
  }();
  EffectsWorld w;
  auto& unit = w.enemy.AddComponent<Body>();
  auto health = std::make_shared<Equipments::HealthAttribute>();
  health->SetMaxValue(100.0f);
  health->SetValue(100.0f);
  unit.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(nullptr, health);
  // From here on the receiver names this unit as the one hit, which links the hits to the health
  // set above.
  w.receiver.target = &unit;
  auto& animator = w.enemy.AddComponent<Engine::Animator>();
  animator.SetController(controller);
  // The checks on the position of the Look child below depend on the animator writing its poses to
  // the transforms.
  animator.SetApplyPoses(true);
  Engine::Transform& look = w.assets.world.Make("Look", &w.enemy).GetTransform();
  auto& handler = w.enemy.AddComponent<Effects::UnitDamagedAnimationHandler>();
  handler.SetAnimator(&animator);
  handler.SetDamageReceiver(&w.receiver);
  w.Begin();
  const int hitLayer = animator.LayerIndex("Hit Layer");
  // Layer 0 is the base layer, so an index of 1 or more shows that the hit layer was found and is
  // a separate one. The test stops otherwise, as the index is used below.
  ASSERT_GE(hitLayer, 1);

  // The attack trigger and the hit both come before the next step, so the animator meets them in
  // the same frame.
  animator.SetTrigger("Attack");
  w.receiver.ReceiveDamage(Hit(5.0f));
  w.RunUntil(0.1);
  EXPECT_EQ(animator.CurrentState(0).name, "Attack") << "the flinch does not hold the attack back";
  EXPECT_EQ(animator.CurrentState(hitLayer).name, "Hit");
  EXPECT_LT(look.LocalPosition().z, -0.05f) << "the hit layer's pose lies over the attack's lunge";
  w.RunUntil(0.5);
  EXPECT_EQ(animator.CurrentState(hitLayer).name, "None");
  EXPECT_GE(look.LocalPosition().z, 0.0f) << "the base layer moves the model again";

  health->SetValue(0.0f);
  w.receiver.ReceiveDamage(Hit(5.0f));
  // The trigger is read before any step, since a step could use it up. It also has to be clear of
  // the first hit, whose trigger was used up on entering the Hit state.
  EXPECT_FALSE(animator.StateMachine()->IsTriggerSet("Hit")) << "the killing hit leaves the unit to its death";

  // With health above zero again, only the disabled handler can account for the missing flinch.
  health->SetValue(50.0f);
  handler.SetEnabled(false);
  w.receiver.ReceiveDamage(Hit(5.0f));
  EXPECT_FALSE(animator.StateMachine()->IsTriggerSet("Hit")) << "a disabled handler plays nothing";
  handler.SetEnabled(true);
  // The same hit on the same unit now sets the trigger, which shows that the two refusals above
  // came from the zero health and the disabled handler.
  w.receiver.ReceiveDamage(Hit(5.0f));
  EXPECT_TRUE(animator.StateMachine()->IsTriggerSet("Hit"));
}

// Each shot of a turret plays its attack without taking the turret's own marker, which times
// its volley; other markers play nothing.
TEST(ShotAnimationHandlerTest, EachShotPlaysTheAttackAndLeavesTheMarker) {
  static const auto controller = [] {
    Engine::TypeRegistry registry;
    Engine::RegisterSceneTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    return TestSupport::LoadContent<Engine::AnimatorController>("Animation/Turret.controller.json", registry);
  }();
  EffectsWorld w;
  Engine::GameObject& turret = w.assets.world.Make("Turret", nullptr, false);
  auto& shooter = turret.AddComponent<Weapon>();
  auto& animator = turret.AddComponent<Engine::Animator>();
  animator.SetController(controller);
  auto& handler = turret.AddComponent<Effects::ShotAnimationHandler>();
  handler.SetAttributable(&shooter);
  handler.SetAnimator(&animator);
  turret.SetActive(true);
  w.Begin();

  shooter.AddAttribute<EffectsTag, Combat::ReloadEffectAttribute>();
  EXPECT_FALSE(animator.StateMachine()->IsTriggerSet("Shoot")) << "a reload is no shot";
  shooter.AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
  // The trigger is set while the marker is being added, before any frame has run. The step further
  // down then lets the state machine act on it.
  EXPECT_TRUE(animator.StateMachine()->IsTriggerSet("Shoot"));
  EXPECT_TRUE((shooter.ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>())) << "the marker stays";
  w.assets.world.Step();
  EXPECT_EQ(animator.CurrentState(0).name, "Attack");
}

TEST(WhitenessFlashTest, RisesFromItsStartToThePeakAndFallsToZero) {
  const Effects::WhitenessFlash flash{.from = 0.35f, .peak = 0.7f, .stepSeconds = 0.2f};
  // The rise covers 0.35 to 0.7 in 0.2 s, so halfway, at 0.1 s, the value is 0.525. The fall goes
  // from the peak to zero and not back to the start value; at 0.3 s it is half the peak, 0.35.
  // Times after 0.4 s stay at zero.
  const std::vector<std::pair<float, float>> cases = {{0.0f, 0.35f}, {0.1f, 0.525f}, {0.2f, 0.7f},
                                                      {0.3f, 0.35f}, {0.4f, 0.0f},   {1.0f, 0.0f}};
  for (const auto& [at, expected] : cases) EXPECT_NEAR(flash.ValueAt(at), expected, 1e-5f) << at;
}

TEST(BloodHandlerTest, OneBloodPerSpawnDelayWhateverTheNumberOfHits) {
  EffectsWorld w;
  auto& handler = w.enemy.AddComponent<Effects::EnemyDamagedVFXHandler>();
  handler.SetParticlesFactory(w.factory);
  handler.SetDamageReceiver(&w.receiver);
  handler.SetBloodContainer(&w.bloodPoint);
  handler.SetParticleIds("blood", "shotgun blood");
  w.Begin();

  // Five hits within 0.1 s, of which only the first may show blood.
  for (double at : {0.0, 0.02, 0.05, 0.07, 0.1}) {
    w.RunUntil(at);
    w.receiver.ReceiveDamage(Hit(3.0f));
  }
  EXPECT_EQ(handler.BloodCount(), 1);
  w.RunUntil(0.3);
  w.receiver.ReceiveDamage(Hit(3.0f));
  EXPECT_EQ(handler.BloodCount(), 2) << "a hit 0.3 s after the first shows blood again";
  // The counter is read straight after the hit, but the children only after further frames have
  // run. The first effect has to be still in place by then for the count to be two.
  w.RunUntil(0.32);
  ASSERT_EQ(w.bloodPoint.ChildCount(), 2u) << "blood shows as a child of the blood container";
}

TEST(BloodHandlerTest, StatusAndExplosionHitsShowNoBloodAndShotgunHitsTheirOwn) {
  struct Case {
    std::string name;
    std::shared_ptr<Combat::AttackData> hit;
    int blood;
    std::string particleId;
  };
  // The marking lambdas take their attack as auto, so its type is a dependent one and the member
  // template calls need the template keyword. Zero damage and a missing damage attribute are
  // separate cases, and neither may show blood.
  const std::vector<Case> cases = {
      {"plain hit", Hit(4.0f), 1, "blood"},
      {"shotgun hit", Hit(4.0f, [](auto& a) { a.template AddAttribute<EffectsTag, Equipments::ShotgunEffectAttribute>(); }),
       1, "shotgun blood"},
      {"burn tick", Hit(4.0f, [](auto& a) { a.template AddAttribute<EffectsTag, Status::FireGunBurnAttribute>(); }), 0,
       ""},
      {"toxin tick", Hit(4.0f, [](auto& a) { a.template AddAttribute<EffectsTag, Status::ToxinAttribute>(); }), 0, ""},
      {"explosion",
       Hit(4.0f, [](auto& a) { a.template AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>(); }), 0, ""},
      {"no damage", Hit(0.0f), 0, ""},
      {"no damage attribute", std::make_shared<Combat::AttackData>(), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world and handler, so the spawn delay and the counts of one case
    // cannot affect the next.
    EffectsWorld w;
    auto& handler = w.enemy.AddComponent<Effects::EnemyDamagedVFXHandler>();
    handler.SetParticlesFactory(w.factory);
    handler.SetDamageReceiver(&w.receiver);
    handler.SetBloodContainer(&w.bloodPoint);
    handler.SetParticleIds("blood", "shotgun blood");
    w.Begin();
    w.receiver.ReceiveDamage(c.hit);
    EXPECT_EQ(handler.BloodCount(), c.blood);
    EXPECT_EQ(handler.LastParticleId(), c.particleId);
  }
}

TEST(ShellHandlerTest, AVolleyDropsOneShellPerProjectileInStepWithIt) {
  struct Case {
    std::string name;
    bool volley;
    std::vector<double> expectedTimes;
  };
  // Both weapons have three projectiles per shot. With a delay of 0.1 s the shells are due at 0,
  // 0.1 and 0.2 s, but without the delay attribute a single shell is expected in spite of the
  // three.
  const std::vector<Case> cases = {
      {"three projectiles 0.1 s apart", true, {0.0, 0.1, 0.2}},
      {"no delay attribute", false, {0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectsWorld w;
    Engine::GameObject& gun = w.assets.world.Make("Gun", nullptr, false);
    auto& weapon = gun.AddComponent<Weapon>();
    Engine::Transform& ejector = w.assets.world.Make("Ejector", &gun).GetTransform();
    auto perShot = std::make_shared<Equipments::ProjectilesPerShotAttribute>();
    perShot->SetMaxValue(3);
    perShot->SetValue(3);
    weapon.AddAttribute<Equipments::CharacteristicsTag, Equipments::ProjectilesPerShotAttribute>(nullptr, perShot);
    if (c.volley) {
      auto delay = std::make_shared<Equipments::DelayBetweenAttackAttribute>();
      delay->SetMaxValue(0.1f);
      delay->SetValue(0.1f);
      weapon.AddAttribute<Equipments::CharacteristicsTag, Equipments::DelayBetweenAttackAttribute>(nullptr, delay);
    }
    auto& handler = gun.AddComponent<Effects::ShootShellEffectHandler>();
    handler.SetAttributable(&weapon);
    handler.SetParticlesFactory(w.factory);
    handler.SetParticleId("shell");
    handler.SetSpawnTransform(&ejector);
    gun.SetActive(true);
    w.Begin();

    // Adding the marker is the shot itself, so the handler has to be wired and active before this
    // line.
    weapon.AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
    std::vector<double> times;
    // Sixty frames run well past the last expected shell, so that a surplus one would be noticed
    // too. The inner loop notes a time for each new shell, and shells dropped in one frame share
    // the same time.
    for (int frame = 0; frame < 60; ++frame) {
      w.assets.world.Step();
      while (static_cast<int>(times.size()) < handler.ShellsDropped()) times.push_back(w.Now());
    }
    // Has to hold before the loop below, which uses one index for both lists. Times are compared
    // relative to the first shell, so a late start of the whole volley does not matter, and each
    // may be off by one frame.
    ASSERT_EQ(times.size(), c.expectedTimes.size());
    for (std::size_t i = 1; i < times.size(); ++i)
      EXPECT_NEAR(times[i] - times[0], c.expectedTimes[i], 1.0 / 60.0 + 1e-6) << i;
    EXPECT_EQ(ejector.ChildCount(), 0u) << "shells are left in the world, not carried by the gun";
  }
}

TEST(DecalFadeTest, FullyVisibleUntilTheFadeStartsThenLinearToTheEnd) {
  struct Case {
    float time, duration, startFade, expected;
  };
  // With a duration of 4 s and a fade start of 0.75 the fade begins at 3 s. At 2.9 s the decal is
  // still whole, at 3.5 s half of the last second has gone and the factor is 0.5, and after 4 s it
  // stays at zero. A duration of zero gives 1.
  const std::vector<Case> cases = {
      {0.0f, 4.0f, 0.75f, 1.0f}, {2.9f, 4.0f, 0.75f, 1.0f},  {3.5f, 4.0f, 0.75f, 0.5f},
      {4.0f, 4.0f, 0.75f, 0.0f}, {9.0f, 4.0f, 0.75f, 0.0f},  {1.0f, 4.0f, 1.0f, 0.0f},
      {1.0f, 0.0f, 0.5f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(VFX::DecalFade::Factor(c.time, c.duration, c.startFade), c.expected, 1e-5f)
        << c.time << " of " << c.duration << " fading from " << c.startFade;
}

}  // namespace
