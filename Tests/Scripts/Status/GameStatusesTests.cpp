/*
 * Applies statuses from the game's own configuration to one unit and checks their effect on it:
 * burn damage over time, and a speed that drops and comes back. The statuses controller applies a
 * status by name, taking its parameters from a container such as a hit. The attributes controller
 * keeps the stacks behind the unit's values, and the burn handler turns an active burn into hits
 * on a receiver. Time advances only while a test steps the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Status/Basics/StatusesConfig.h"
#include "Status/Basics/StatusesManager.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/Handlers/FireGunBurnAttributeHandler.h"
#include "Status/Specifics/StatusesController.h"
#include "StatusTestKit.h"
#include "Support/SceneBuilders.h"
#include "Support/TestContent.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace StatusTestKit;
using Implementations::Combat::MovementSpeedAttribute;
using Implementations::Equipments::CharacteristicsTag;

namespace {

class UnitContainer : public AttributableComponent {};

/// A unit under the game's own statuses: stacks for its speed and for the burn's
/// parameters and marker, and the fire-gun burn's damage loop feeding a receiver.
struct GameStatusWorld {
  TestSupport::SceneWorld world;
  StatusesManager manager;
  // Created inactive so that the constructor can wire the components before they start. Members
  // are initialised in declaration order, so the world must stay above this line and the
  // components below it.
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  UnitContainer& unit = object.AddComponent<UnitContainer>();
  AttributesController& attributes = object.AddComponent<AttributesController>();
  StatusesController& statuses = object.AddComponent<StatusesController>();
  HitReceiver& receiver = object.AddComponent<HitReceiver>();
  FireGunBurnAttributeHandler& burn = object.AddComponent<FireGunBurnAttributeHandler>();
  std::shared_ptr<MovementSpeedAttribute> speed = Float<MovementSpeedAttribute>(4.0f, 0.0f, 4.0f);
  // Engine time of each hit the receiver took, in order.
  std::vector<double> tickTimes;

  // The stacks and links are set up first, then the object is activated, and the attributes
  // controller is initialised last.
  GameStatusWorld() {
    Registry();
    manager.Construct(TestSupport::LoadContent<StatusesConfig>("Configs/StatusesConfig.json", Registry()));
    statuses.Construct(manager);
    statuses.SetAttributesController(&attributes);
    unit.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, speed);
    attributes.AddAttributeController(std::make_shared<CharacteristicsTag>(),
                                      std::make_shared<MovementSpeedAttribute>());
    // Unlike the speed, these attributes are not on the unit yet. The marker the burn test looks
    // for under this tag appears when the status is applied and is gone once it ends.
    attributes.AddAttributeController(std::make_shared<EffectsTag>(), std::make_shared<BurnDamageAttribute>());
    attributes.AddAttributeController(std::make_shared<EffectsTag>(), std::make_shared<BurnTickRateAttribute>());
    attributes.AddAttributeController(std::make_shared<EffectsTag>(), std::make_shared<FireGunBurnAttribute>());
    attributes.AddAttributeController(std::make_shared<EffectsTag>(), std::make_shared<StunAttribute>());
    attributes.AddAttributeController(std::make_shared<EffectsTag>(), std::make_shared<SlowEffectAttribute>());
    attributes.SetLink(&unit);
    burn.SetAttributable(&unit);
    burn.SetDamageReceiver(&receiver);
    burn.SetDamageSource("Fire Gun");
    receiver.OnDamageReceived().Subscribe([this](const auto&) { tickTimes.push_back(Engine::Time::TimeSinceStart()); });
    object.SetActive(true);
    attributes.Initialize();
  }
  // Steps whole frames, so it can overrun the requested time by part of a frame. The small margin
  // keeps a rounding error from adding a frame when the clock lands just short of the end.
  void RunFor(double seconds) {
    const double end = Engine::Time::TimeSinceStart() + seconds;
    while (Engine::Time::TimeSinceStart() < end - 1e-9) world.Step();
  }
};

}  // namespace

// With a tick each second and a duration of 3.5, hits fall at about 1, 2 and 3 seconds; the one
// due at 4 comes after the burn has ended.
TEST(GameStatusesTest, AFireGunBurnHeldThreeAndAHalfSecondsWithTickOneDealsThreeTicks) {
  GameStatusWorld w;
  AttributableContainer shot;  // what a fire-gun hit carries for its statuses
  // The hit carries its parameters under StatusesTag, while the unit shows the resulting marker
  // under EffectsTag.
  shot.AddAttribute<StatusesTag, BurnDamageAttribute>(nullptr, Float<BurnDamageAttribute>(2.0f));
  shot.AddAttribute<StatusesTag, BurnTickRateAttribute>(nullptr, Float<BurnTickRateAttribute>(1.0f));
  shot.AddAttribute<StatusesTag, BurnDurationAttribute>(nullptr, Float<BurnDurationAttribute>(3.5f));
  const double start = Engine::Time::TimeSinceStart();
  w.statuses.ApplyStatus("Fire Gun Burn", &shot);
  ASSERT_TRUE((w.unit.ContainAttribute<EffectsTag, FireGunBurnAttribute>()));
  w.RunFor(3.4);
  EXPECT_TRUE((w.unit.ContainAttribute<EffectsTag, FireGunBurnAttribute>()));
  // Goes on to about 6.4 seconds, past the times of further ticks, so a count of three shows that
  // the damage stops with the burn.
  w.RunFor(3.0);
  EXPECT_FALSE((w.unit.ContainAttribute<EffectsTag, FireGunBurnAttribute>())) << "the burn lasts its duration";
  ASSERT_EQ(w.tickTimes.size(), 3u);
  // A tick can only happen on a frame, so each may be off by one frame of 1/60 second.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(w.tickTimes[i] - start, static_cast<double>(i + 1), 1.0 / 60.0 + 1e-6) << i;
  ASSERT_EQ(w.receiver.received.size(), 3u);
  // The hit carries the burn's damage unchanged, as a plain damage value under DynamicsTag.
  EXPECT_FLOAT_EQ((w.receiver.received[0]->GetAttribute<DynamicsTag, Implementations::Equipments::DamageAttribute>()->Value()), 2.0f);
}

TEST(GameStatusesTest, StunsStopAndSlowsSlowTheUnitWhileTheirMarkersLast) {
  struct Case {
    const char* status;
    float slowedSpeed;
  };
  // A stun takes the speed of 4 to 0; the slow multiplies it by 0.25, which gives 1.
  const Case cases[] = {{"Stun", 0.0f}, {"Megaphone Slow", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    GameStatusWorld w;
    // Carries the parameters of both statuses, so the name passed to ApplyStatus alone decides
    // which one takes effect.
    AttributableContainer blow;
    blow.AddAttribute<StatusesTag, StunDurationAttribute>(nullptr, Float<StunDurationAttribute>(1.0f));
    blow.AddAttribute<StatusesTag, MegaphoneSlowDurationAttribute>(nullptr,
                                                                   Float<MegaphoneSlowDurationAttribute>(1.0f));
    blow.AddAttribute<StatusesTag, MegaphoneSlowMultiplierAttribute>(nullptr,
                                                                     Float<MegaphoneSlowMultiplierAttribute>(0.25f));
    w.statuses.ApplyStatus(c.status, &blow);
    // Read before any frame is stepped: the speed changes within the call.
    EXPECT_FLOAT_EQ(w.speed->Value(), c.slowedSpeed);
    EXPECT_TRUE((w.unit.ContainAttribute<EffectsTag, StatusEffectAttribute>()));
    // Just past the duration of 1 second. The speed must then be back at exactly 4, with nothing
    // left of the multiplier.
    w.RunFor(1.1);
    EXPECT_FLOAT_EQ(w.speed->Value(), 4.0f);
    EXPECT_FALSE((w.unit.ContainAttribute<EffectsTag, StatusEffectAttribute>()));
  }
}
