/*
 * Checks how damage receivers turn an attack object into lost health, a statistics entry, a
 * notification and a last-attack record. Tests build a small scene, attach a receiver to an object
 * holding attributes, hand over the statistics manager, and then send hits through ReceiveDamage.
 * Protections and effects are plain attributes on the target or the hit, so a case is set up by
 * adding them before the hit is sent. The later tests cover a receiver that also filters by
 * attacker and aim, which needs a data manager and a published player besides the statistics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Combat/Specifics/Receivers/JustPlayerDamageReceiver.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "DamageTestKit.h"
#include "Data/Basics/DataManager.h"
#include "DpsManager/Basics/DpsManager.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using namespace DamageTestKit;
using Equipments::CharacteristicsTag;
using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

namespace {

// Builds a hit with the given damage. Passing a null source leaves the DamageSourceAttribute off
// entirely, which is not the same as an empty label: the logging test relies on the attribute
// being absent.
std::shared_ptr<AttackData> MakeHit(float damage, const char* source = "Weapon Pistol") {
  auto hit = std::make_shared<AttackData>();
  hit->AddAttribute<DynamicsTag, Equipments::DamageAttribute>(nullptr, Number<Equipments::DamageAttribute>(damage));
  if (source != nullptr) {
    auto label = std::make_shared<DpsManager::DamageSourceAttribute>();
    label->SetValue(source);
    hit->AddAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>(nullptr, label);
  }
  return hit;
}

// Reads the damage currently stored on the hit. The receiver rewrites that value in place, so
// after ReceiveDamage this gives the applied damage, not the amount passed to MakeHit.
float DamageOf(const AttackData& hit) { return hit.GetAttribute<DynamicsTag, Equipments::DamageAttribute>()->Value(); }

/// A unit with 80 health and a simple receiver wired to the statistics.
struct ReceiverWorld {
  // Declaration order matters here: object is made from world, and unit and receiver are made from
  // object, so each must be initialised after the one it uses.
  TestSupport::SceneWorld world;
  DpsManager::DpsManager dps;
  Engine::GameObject& object = world.Make("Enemy");
  UnitContainer& unit = object.AddComponent<UnitContainer>();
  SimpleDamageReceiver& receiver = object.AddComponent<SimpleDamageReceiver>();
  int received = 0;

  // The subscription captures this, so a ReceiverWorld must stay where it was built; a copy would
  // leave the counter updating in the original.
  ReceiverWorld() {
    unit.AddAttribute<CharacteristicsTag, Equipments::HealthAttribute>(nullptr, Number<Equipments::HealthAttribute>(80));
    receiver.Construct(dps);
    receiver.OnDamageReceived().Subscribe([this](const auto&) { ++received; });
  }
  float Health() const { return unit.GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>()->Value(); }
  // Returns -1 when nothing was recorded, which keeps "no entry" apart from a recorded 0, the
  // result for an immortal target. It looks at the first entry alone, enough for a world whose
  // hits share one source label.
  float Recorded() const { return dps.DpsDatas().empty() ? -1.0f : dps.DpsDatas()[0]->Damage(); }
};

}  // namespace

TEST(SimpleDamageReceiver, AppliesTheTargetsProtectionsAndRecordsEveryHit) {
  struct Case {
    const char* name;
    float damage;
    // Left empty, the multiplier attribute is not added at all, so the case covers a target
    // without one rather than a multiplier of 1.
    std::optional<float> incomingMultiplier;
    bool immortal;
    bool instantKill;
    bool immuneInstantKill;
    float health;   // afterwards
    float applied;  // the hit's damage afterwards, also what the statistics got
  };
  // Starting health is 80. With the 0.5 multiplier, 30 becomes 15 and leaves 65. An instant kill
  // replaces the damage with health plus one, 80 + 1 = 81, leaving -1, and the multiplier does not
  // halve it. Immunity cancels that replacement, so the same hit goes back to 15. Immortality cuts
  // the damage to 0, yet the hit is still recorded and announced.
  const Case cases[] = {
      {"plain", 30, {}, false, false, false, 50, 30},
      {"incoming multiplier", 30, 0.5f, false, false, false, 65, 15},
      {"immortal", 30, {}, true, false, false, 80, 0},
      {"instant kill beats the multiplier", 30, 0.5f, false, true, false, -1, 81},
      {"immune to instant kill", 30, 0.5f, false, true, true, 65, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps health, statistics and the received counter from carrying over.
    ReceiverWorld w;
    if (c.incomingMultiplier)
      w.unit.AddAttribute<CharacteristicsTag, Equipments::IncomingDamageMultiplierAttribute>(
          nullptr, Number<Equipments::IncomingDamageMultiplierAttribute>(*c.incomingMultiplier));
    if (c.immortal) w.unit.AddAttribute<EffectsTag, Units::ImmortalEffectAttribute>();
    if (c.immuneInstantKill) w.unit.AddAttribute<EffectsTag, Equipments::ImmuneInstantKillAttribute>();
    auto hit = MakeHit(c.damage);
    if (c.instantKill) hit->AddAttribute<EffectsTag, Equipments::InstantKillAttribute>();

    w.receiver.ReceiveDamage(hit);
    EXPECT_FLOAT_EQ(w.Health(), c.health);
    EXPECT_FLOAT_EQ(DamageOf(*hit), c.applied);
    EXPECT_FLOAT_EQ(w.Recorded(), c.applied);
    EXPECT_EQ(w.received, 1);
    // Compares pointers: the receiver must keep the very hit it was given, not a copy of it.
    EXPECT_EQ(w.receiver.LastAttackData(), hit);
    const auto last = w.unit.GetAttribute<VariablesTag, LastAttackAttribute>();
    ASSERT_TRUE(last) << "created at the first hit";
    EXPECT_EQ(last->Value(), hit);
  }
}

TEST(SimpleDamageReceiver, RecordsTheAttackBeforeTheDamageAndIgnoresDeadTargets) {
  ReceiverWorld w;
  w.unit.AddAttribute<VariablesTag, LastAttackAttribute>();
  // Starts at 0 so that a notification that never arrives fails the check for 80 below.
  float healthSeen = 0.0f;
  w.unit.GetAttribute<VariablesTag, LastAttackAttribute>()->OnChanged.Subscribe([&](auto&) { healthSeen = w.Health(); });
  // The record was added after the receiver component was created, so the receiver is switched off
  // and on to pick it up before the hit.
  w.receiver.SetEnabled(false);
  w.receiver.SetEnabled(true);  // caches the record it found
  w.receiver.ReceiveDamage(MakeHit(30));
  EXPECT_FLOAT_EQ(healthSeen, 80.0f) << "attack reactions run before the damage lands";

  // A dead target ignores the hit completely: health stays at 80 - 30 = 50, the counter and the
  // statistics do not move, and the last attack is still the earlier one.
  w.unit.AddAttribute<EffectsTag, DeathAttribute>();
  const auto late = MakeHit(30);
  w.receiver.ReceiveDamage(late);
  EXPECT_FLOAT_EQ(w.Health(), 50.0f);
  EXPECT_EQ(w.received, 1);
  EXPECT_NE(w.receiver.LastAttackData(), late);
  EXPECT_FLOAT_EQ(w.Recorded(), 30.0f);

  w.unit.RemoveAttribute<EffectsTag, DeathAttribute>();  // revived
  // Uses the overload that takes a bare amount. Removing the death attribute is enough for hits to
  // land again: 50 - 7 = 43.
  w.receiver.ReceiveDamage(7);
  EXPECT_FLOAT_EQ(w.Health(), 43.0f);
  EXPECT_EQ(w.received, 2);
}

TEST(SimpleDamageReceiver, AHitWithoutASourceLabelIsLoggedUnlessItIsAnExplosion) {
  struct Case {
    bool explosion;
    std::size_t warnings;
  };
  // Neither case reaches the statistics, since there is no source to file the damage under. The
  // explosion effect only silences the warning.
  for (const Case c : {Case{false, 1u}, Case{true, 0u}}) {
    SCOPED_TRACE(c.explosion);
    ReceiverWorld w;
    auto hit = MakeHit(5, nullptr);
    if (c.explosion) hit->AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
    // Opened after the setup, so the count covers what is logged from here on.
    Engine::LogCapture log;
    w.receiver.ReceiveDamage(hit);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warnings);
    if (c.warnings > 0) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Can`t add to DPS"));
    }
    EXPECT_FLOAT_EQ(w.Health(), 75.0f) << "the hit still lands";
    EXPECT_TRUE(w.dps.DpsDatas().empty());
  }
}

// With no HealthAttribute there is nothing to subtract from, but the hit must still be announced
// and recorded at its full 12.
TEST(SimpleDamageReceiver, ATargetWithoutHealthStillTakesHits) {
  TestSupport::SceneWorld world;
  DpsManager::DpsManager dps;
  Engine::GameObject& object = world.Make("Crate");
  object.AddComponent<UnitContainer>();
  auto& receiver = object.AddComponent<SimpleDamageReceiver>();
  receiver.Construct(dps);
  int received = 0;
  receiver.OnDamageReceived().Subscribe([&](const auto&) { ++received; });
  receiver.ReceiveDamage(MakeHit(12));
  EXPECT_EQ(received, 1);
  ASSERT_EQ(dps.DpsDatas().size(), 1u);
  EXPECT_FLOAT_EQ(dps.DpsDatas()[0]->Damage(), 12.0f);
}

TEST(JustPlayerDamageReceiver, TakesOnlyThePlayersOwnHitsAimedAtThisTarget) {
  TestSupport::SceneWorld world;
  DpsManager::DpsManager dps;
  Data::DataManager data;
  // Made inactive so that the unit already has its UniqueIdAttribute when SetActive(true) runs.
  Engine::GameObject& playerObject = world.Make("Player", nullptr, false);
  auto& player = playerObject.AddComponent<Units::Unit>();
  player.AddAttribute<ParametersTag, Items::UniqueIdAttribute>();
  playerObject.SetActive(true);
  // Hits name this component as their attacker, not the Unit. The OwnCombatTargetAttribute added
  // next is what ties the component to the player, so the receiver can recognise the player's
  // hits.
  Engine::Component& playerTarget = playerObject.AddComponent<RecordingReceiver>();
  player.AddAttribute<ParametersTag, OwnCombatTargetAttribute>(
      nullptr, std::make_shared<OwnCombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&playerTarget)));
  Engine::Component& turret = world.Make("Turret").AddComponent<RecordingReceiver>();

  Engine::GameObject& object = world.Make("Barrel");
  auto& unit = object.AddComponent<UnitContainer>();
  unit.AddAttribute<CharacteristicsTag, Equipments::HealthAttribute>(nullptr, Number<Equipments::HealthAttribute>(50));
  Engine::Component& ownTarget = object.AddComponent<RecordingReceiver>();
  unit.AddAttribute<ParametersTag, OwnCombatTargetAttribute>(
      nullptr, std::make_shared<OwnCombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&ownTarget)));
  Engine::Component& elsewhere = world.Make("Other").AddComponent<RecordingReceiver>();
  auto& receiver = object.AddComponent<JustPlayerDamageReceiver>();
  receiver.SetTarget(&unit);
  // The cast selects the base layer's Construct, which takes the statistics; the derived one below
  // takes the data manager. When wiring by hand, both calls are needed.
  static_cast<SimpleDamageReceiver&>(receiver).Construct(dps);
  receiver.Construct(data);

  // Builds a 10-damage hit from the given attacker. A null aimedAt leaves the
  // CombatTargetAttribute off, which gives the case of a hit without an aim.
  auto hit = [](Engine::Component* attacker, Engine::Component* aimedAt) {
    auto h = MakeHit(10);
    auto a = std::make_shared<AttackerAttribute>();
    a->SetValue(Engine::ComponentHandle<Engine::Component>(attacker));
    h->AddAttribute<DynamicsTag, AttackerAttribute>(nullptr, a);
    if (aimedAt)
      h->AddAttribute<DynamicsTag, CombatTargetAttribute>(
          nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(aimedAt)));
    return h;
  };
  auto health = [&] { return unit.GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>()->Value(); };

  // Attacker and aim are both right here, so the missing player is the one reason for the hit to
  // be refused. The same combination takes 10 health once the player is published.
  receiver.ReceiveDamage(hit(&playerTarget, &ownTarget));
  EXPECT_FLOAT_EQ(health(), 50.0f) << "no player published yet";
  data.SetData<Units::Unit>("Player", &player);  // published after the receiver was injected

  struct Case {
    const char* name;
    std::shared_ptr<AttackData> hit;
    float health;
  };
  // The cases share one target, so their order matters. The three refused hits must leave 50, and
  // the accepted one comes last and brings it to 40; moved earlier, it would change what the
  // others should expect.
  const Case cases[] = {
      {"a turret's hit", hit(&turret, &ownTarget), 50},
      {"the player's hit aimed at another unit", hit(&playerTarget, &elsewhere), 50},
      {"the player's hit without an aim", hit(&playerTarget, nullptr), 50},
      {"the player's hit on this target", hit(&playerTarget, &ownTarget), 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    receiver.ReceiveDamage(c.hit);
    EXPECT_FLOAT_EQ(health(), c.health);
  }
  // Were this accepted, health would drop to 15.
  receiver.ReceiveDamage(25);
  EXPECT_FLOAT_EQ(health(), 40.0f) << "a bare amount has no attacker";
}

TEST(JustPlayerDamageReceiver, InjectionConstructsBothLayers) {
  TestSupport::SceneWorld world;
  DpsManager::DpsManager dps;
  Data::DataManager data;
  Engine::ContainerBuilder builder;
  // Registered as existing instances, so the receiver gets the same objects the test publishes to
  // and inspects.
  builder.RegisterInstance(dps).AsSelf();
  builder.RegisterInstance(data).AsSelf();
  const std::unique_ptr<Engine::Resolver> scope = builder.Build();

  Engine::GameObject& playerObject = world.Make("Player", nullptr, false);
  auto& player = playerObject.AddComponent<Units::Unit>();
  player.AddAttribute<ParametersTag, Items::UniqueIdAttribute>();
  Engine::Component& playerTarget = playerObject.AddComponent<RecordingReceiver>();
  player.AddAttribute<ParametersTag, OwnCombatTargetAttribute>(
      nullptr, std::make_shared<OwnCombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&playerTarget)));
  playerObject.SetActive(true);
  Engine::GameObject& object = world.Make("Barrel");
  auto& unit = object.AddComponent<UnitContainer>();
  Engine::Component& ownTarget = object.AddComponent<RecordingReceiver>();
  unit.AddAttribute<ParametersTag, OwnCombatTargetAttribute>(
      nullptr, std::make_shared<OwnCombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&ownTarget)));
  auto& receiver = object.AddComponent<JustPlayerDamageReceiver>();
  receiver.SetTarget(&unit);
  // A single Inject call through the interface has to supply both layers, replacing the two
  // Construct calls made by hand in the previous test.
  scope->Inject(static_cast<Engine::IInjectable&>(receiver));
  data.SetData<Units::Unit>("Player", &player);

  auto hit = MakeHit(10);
  auto attacker = std::make_shared<AttackerAttribute>();
  attacker->SetValue(Engine::ComponentHandle<Engine::Component>(&playerTarget));
  hit->AddAttribute<DynamicsTag, AttackerAttribute>(nullptr, attacker);
  hit->AddAttribute<DynamicsTag, CombatTargetAttribute>(
      nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&ownTarget)));
  // This one hit tests both layers: without the data manager it could not be matched to the
  // player, and without the statistics nothing would be recorded. The barrel has no health
  // attribute, so the recorded damage is the evidence.
  receiver.ReceiveDamage(hit);
  ASSERT_EQ(dps.DpsDatas().size(), 1u) << "the statistics came through the base layer";
  EXPECT_FLOAT_EQ(dps.DpsDatas()[0]->Damage(), 10.0f);
}
