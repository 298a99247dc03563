#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Combat/Specifics/Weapons/DeviceAttackAttributeHandler.h"
#include "Combat/Specifics/Weapons/ReloadAttributeHandler.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;

namespace {

class Container : public Fundamentals::AttributableComponent {};

/// A container with a timer handler H for marker M whose duration D is 0.5 s.
template <class H, class M, class D>
struct Timer {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Weapon", nullptr, false);
  Container& container = object.AddComponent<Container>();
  H& handler = object.AddComponent<H>();

  Timer() {
    handler.SetAttributable(&container);
    auto duration = std::make_shared<D>();
    duration->SetValue(0.5f);
    container.AddAttribute<CharacteristicsTag, D>(nullptr, duration);
    object.SetActive(true);
  }
  bool Marked() const { return container.template ContainAttribute<EffectsTag, M>(); }
  void Mark() { container.template AddAttribute<EffectsTag, M>(); }
  void Unmark() { container.template RemoveAttribute<EffectsTag, M>(); }
};

/// Runs one scenario on both timers, each of which must pass it.
template <class F>
void ForBothTimers(F scenario) {
  {
    SCOPED_TRACE("reload");
    Timer<ReloadAttributeHandler, ReloadEffectAttribute, Equipments::ReloadTimeAttribute> t;
    scenario(t);
  }
  {
    SCOPED_TRACE("attack");
    Timer<DeviceAttackAttributeHandler, AttackEffectAttribute, Equipments::AttackDurationAttribute> t;
    scenario(t);
  }
}

}  // namespace

TEST(TimedMarkers, TheMarkerGoesAfterItsDurationOfScaledTime) {
  ForBothTimers([](auto& t) {
    t.Mark();
    t.world.Step(29);
    EXPECT_TRUE(t.Marked());
    t.world.Step();
    EXPECT_FALSE(t.Marked()) << "0.5 s is 30 frames";

    // Paused time stops the wait.
    t.Mark();
    Engine::Time::SetTimeScale(0.0f);
    t.world.Step(60);
    EXPECT_TRUE(t.Marked());
    Engine::Time::SetTimeScale(1.0f);
    t.world.Step(30);
    EXPECT_FALSE(t.Marked());
  });
}

TEST(TimedMarkers, AnEarlierWaitNeverEndsALaterMark) {
  ForBothTimers([](auto& t) {
    t.Mark();
    t.world.Step(20);
    t.Unmark();
    t.Mark();
    t.world.Step(15);
    EXPECT_TRUE(t.Marked()) << "the first wait has ended, but the marker is the second one's";
    t.world.Step(15);
    EXPECT_FALSE(t.Marked());
  });
}

TEST(TimedMarkers, DisablingTakesTheMarkerAndEndsTheWait) {
  ForBothTimers([](auto& t) {
    t.Mark();
    t.world.Step(10);
    t.handler.SetEnabled(false);
    EXPECT_FALSE(t.Marked());
    t.handler.SetEnabled(true);
    t.world.Step(10);
    t.Mark();
    t.world.Step(25);
    EXPECT_TRUE(t.Marked()) << "the cancelled wait does not take the new marker";
    t.world.Step(5);
    EXPECT_FALSE(t.Marked());
  });
}
