/*
 * Runs the burn handlers in a stepped scene and records the hits they deal. A test sets damage and
 * tick rate on the unit, then adds a marker attribute, which starts the loop of the matching
 * handler; removing the marker or disabling the handler ends it. Hits reach a recording receiver
 * that notes time, damage, source and burn kind. The order matters: a marker that arrives before
 * its parameters starts no damage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Status/Specifics/Handlers/FireGunBurnAttributeHandler.h"
#include "Status/Specifics/Handlers/MolotovBurnAttributeHandler.h"
#include "StatusTestKit.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"

using namespace StatusTestKit;

namespace {

class UnitContainer : public AttributableComponent {};

/// Records every hit with the time it arrived.
class RecordingReceiver : public Engine::Component, public Implementations::Combat::IDamageReceiver {
 public:
  // What one tick delivered. A damage of -1 means that the record carried no damage attribute,
  // which keeps that case apart from a real hit of 0.
  struct Hit {
    double time;
    float damage;
    std::string source;
    bool fireGun;
    bool molotov;
  };
  std::vector<Hit> hits;

  void ReceiveDamage(const std::shared_ptr<Implementations::Fundamentals::IData>& data) override {
    auto attackData = std::dynamic_pointer_cast<Implementations::Combat::AttackData>(data);
    // On failure this assertion returns from the method, so the null pointer is not used below.
    ASSERT_TRUE(attackData) << "ticks are attack records";
    auto damage = attackData->GetAttribute<DynamicsTag, Implementations::Equipments::DamageAttribute>();
    auto source = attackData->GetAttribute<DynamicsTag, Implementations::DpsManager::DamageSourceAttribute>();
    _onDamageReceived.Raise(attackData);
    // The burn markers are read from the hit itself, not from the unit, so a test can tell which
    // handler dealt it even while both are running.
    hits.push_back({Engine::Time::TimeSinceStart(), damage ? damage->Value() : -1.0f, source ? source->Value() : "",
                    attackData->ContainAttribute<EffectsTag, FireGunBurnAttribute>(),
                    attackData->ContainAttribute<EffectsTag, MolotovBurnAttribute>()});
  }
  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }

 private:
  DamageEvent _onDamageReceived;
};

// Members are built in the order of declaration, so the world and the object have to stay above
// the components that are added to them.
struct BurnWorld {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  UnitContainer& unit = object.AddComponent<UnitContainer>();
  RecordingReceiver& receiver = object.AddComponent<RecordingReceiver>();
  FireGunBurnAttributeHandler& fireGun = object.AddComponent<FireGunBurnAttributeHandler>();
  MolotovBurnAttributeHandler& molotov = object.AddComponent<MolotovBurnAttributeHandler>();

  BurnWorld() {
    // The list holds pointers to the common base class, which lets one loop link both handlers to
    // the unit.
    for (auto* handler : std::initializer_list<Implementations::Fundamentals::AttributeHandler*>{&fireGun, &molotov})
      handler->SetAttributable(&unit);
    fireGun.SetDamageReceiver(&receiver);
    fireGun.SetDamageSource("Fire Gun");
    molotov.SetDamageReceiver(&receiver);
    molotov.SetDamageSource("Molotov");
    // The object is created inactive and switched on last, so the handlers have their unit,
    // receiver and source before they become active.
    object.SetActive(true);
  }
  // Call this before Mark in a test that expects damage, because parameters added after the marker
  // do not start a loop.
  void Parameters(float damage, float tickRate) {
    unit.AddAttribute<EffectsTag, BurnDamageAttribute>(nullptr, Float<BurnDamageAttribute>(damage));
    unit.AddAttribute<EffectsTag, BurnTickRateAttribute>(nullptr, Float<BurnTickRateAttribute>(tickRate));
  }
  template <class T>
  void Mark() { unit.AddAttribute<EffectsTag, T>(nullptr, std::make_shared<T>()); }
  template <class T>
  void Unmark() { unit.RemoveAttribute<EffectsTag, T>(); }
  /// Runs frames until `seconds` of game time have passed since the start.
  void RunUntil(double seconds) {
    while (Engine::Time::TimeSinceStart() < seconds - 1e-9) world.Step();
  }
};

TEST(TickableAttributeHandlerTest, TicksEachIntervalWithTheCurrentDamageUntilTheMarkerGoes) {
  BurnWorld w;
  w.Parameters(5.0f, 1.0f);
  // Times are measured from here, as RunUntil takes an absolute time on the engine's clock.
  const double start = Engine::Time::TimeSinceStart();
  w.Mark<FireGunBurnAttribute>();
  // Stops halfway between two ticks, so being a frame early or late cannot change which tick sees
  // the new damage. The first hit deals 5, the next two deal 8.
  w.RunUntil(start + 1.5);
  w.unit.GetAttribute<EffectsTag, BurnDamageAttribute>()->SetValue(8.0f);
  w.RunUntil(start + 3.5);
  w.Unmark<FireGunBurnAttribute>();
  // Runs past seconds 4 and 5, where further hits would arrive if the loop had outlived its
  // marker.
  w.RunUntil(start + 6.0);

  ASSERT_EQ(w.receiver.hits.size(), 3u);
  const float expected[] = {5.0f, 8.0f, 8.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    // Ticks can land only on frames, so a hit may be off by one frame of 1/60 second plus a little
    // rounding.
    EXPECT_NEAR(w.receiver.hits[i].time - start, static_cast<double>(i + 1), 1.0 / 60.0 + 1e-6) << i;
    EXPECT_FLOAT_EQ(w.receiver.hits[i].damage, expected[i]) << i;
    EXPECT_EQ(w.receiver.hits[i].source, "Fire Gun");
    EXPECT_TRUE(w.receiver.hits[i].fireGun);
  }
  EXPECT_FALSE(w.fireGun.IsTicking());
}

TEST(TickableAttributeHandlerTest, EachBurnKindRunsItsOwnLoopAndRemovalStopsAtOnce) {
  BurnWorld w;
  w.Parameters(1.0f, 1.0f);
  const double start = Engine::Time::TimeSinceStart();
  w.Mark<FireGunBurnAttribute>();
  w.Mark<MolotovBurnAttribute>();
  // Both burns have ticked once by now, and the second tick of each is due 0.1 seconds later.
  // Removing one here leaves counts of 2 and 1.
  w.RunUntil(start + 1.9);
  w.Unmark<MolotovBurnAttribute>();
  w.RunUntil(start + 2.5);
  int fireGun = 0, molotov = 0;
  // The conditional yields a reference to one of the two counters, and that counter is increased.
  for (const auto& hit : w.receiver.hits) (hit.molotov ? molotov : fireGun) += 1;
  EXPECT_EQ(fireGun, 2);
  EXPECT_EQ(molotov, 1) << "the removed burn's next tick never comes";
}

TEST(TickableAttributeHandlerTest, MissingOrBadParametersDealNothing) {
  {
    BurnWorld w;
    w.Mark<FireGunBurnAttribute>();  // the marker before its parameters
    w.Parameters(5.0f, 1.0f);
    // 200 frames of 1/60 second are over three seconds, enough for three ticks if the late
    // parameters had started the loop.
    w.world.Step(200);
    EXPECT_TRUE(w.receiver.hits.empty());
  }
  {
    BurnWorld w;
    w.Parameters(5.0f, 0.0f);
    Engine::LogCapture log;
    w.Mark<FireGunBurnAttribute>();
    // A rate of 0 would make every wait end immediately. The handler logs an error and deals
    // nothing.
    w.world.Step(3);
    EXPECT_TRUE(w.receiver.hits.empty()) << "a zero tick rate does not spin";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "tick rate above 0"));
  }
  {
    BurnWorld w;
    w.Parameters(5.0f, 1.0f);
    w.Mark<FireGunBurnAttribute>();
    // The marker and valid parameters stay in place, so disabling is the sole reason for the
    // silence that follows.
    w.fireGun.SetEnabled(false);
    w.world.Step(200);
    EXPECT_TRUE(w.receiver.hits.empty()) << "disabling ends the loop";
  }
}

}  // namespace
