/*
 * Checks the handlers that bind a device held in a slot attribute to a unit, and the relays that
 * turn a marker attribute into one call on that device. The tests drive both only through the
 * unit's attributes and the enabled state. What the devices were told is read back from a call log
 * they share, so the order of calls across two devices can be compared. Relay variants are
 * described as rows of a table, and the relay tests run over that whole table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Handlers/DeviceHandlerKinds.h"
#include "Combat/Specifics/Weapons/ExtraUseAttributeHandler.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Support/RecordingDevice.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;
using Log = std::vector<std::string>;

namespace {

/// The unit's attribute container.
class UnitContainer : public Fundamentals::AttributableComponent {};

/// A unit (an attribute container) with one handler of kind H watching it, and
/// devices "a" and "b" on their own objects that write to one call log.
template <class H>
struct DeviceWorld {
  // Members initialise from top to bottom: the world must exist before Make is called, and the log
  // before the two devices that are given it.
  TestSupport::SceneWorld world;
  // Passing false and activating later lets a test choose whether the slot attribute is there
  // before or after the handler is enabled.
  Engine::GameObject& unitObject = world.Make("Unit", nullptr, false);
  UnitContainer& unit = unitObject.AddComponent<UnitContainer>();
  H& handler = unitObject.AddComponent<H>();
  Log log;
  TestSupport::RecordingDevice& a =
      world.Make("A", nullptr, false).AddComponent<TestSupport::RecordingDevice>(log, "a");
  TestSupport::RecordingDevice& b =
      world.Make("B", nullptr, false).AddComponent<TestSupport::RecordingDevice>(log, "b");

  DeviceWorld() { handler.SetAttributable(&unit); }

  // Adds a slot attribute that already holds its device, so the handler meets the device as the
  // attribute arrives and not through a later value change. The returned pointer lets a test
  // change the value, even after the unit has dropped the attribute.
  template <class T>
  std::shared_ptr<T> Slot(TestSupport::RecordingDevice* device) {
    auto attribute = std::make_shared<T>();
    attribute->SetValue(DeviceAttribute::DeviceHandle(device));
    unit.AddAttribute<VariablesTag, T>(nullptr, attribute);
    return attribute;
  }
  // Returns the calls since the last Take and leaves the log empty, so each expectation covers one
  // step only. A step whose calls are not taken spills into the next check.
  Log Take() { return std::exchange(log, {}); }
};

}  // namespace

TEST(DeviceSlotHandler, TheOldDeviceIsDeactivatedBeforeTheNewOneIsActivatedWithTheUnit) {
  DeviceWorld<MainDeviceAttributeHandler> w;
  // Added before activation, so this binding comes from enabling the handler and not from an
  // attribute arriving.
  auto slot = w.Slot<MainDeviceAttribute>(&w.a);
  w.unitObject.SetActive(true);
  EXPECT_EQ(w.Take(), (Log{"a activate"}));
  EXPECT_EQ(w.a.Owner(), &w.unit);
  EXPECT_TRUE(w.a.GetGameObject().ActiveSelf());

  slot->SetValue(DeviceAttribute::DeviceHandle(&w.b));
  // One shared log makes this order visible; separate logs could not show that a is released
  // before b is bound.
  EXPECT_EQ(w.Take(), (Log{"a deactivate", "b activate"}));
  EXPECT_EQ(w.a.Owner(), nullptr);
  EXPECT_FALSE(w.a.GetGameObject().ActiveSelf());
  EXPECT_EQ(w.b.Owner(), &w.unit);
  EXPECT_EQ(w.handler.ActiveDevice().Get(), &w.b);

  slot->SetValue(DeviceAttribute::DeviceHandle(&w.b));
  EXPECT_EQ(w.Take(), Log{}) << "the same device again changes nothing";

  // Disabled, the slot holds no device; enabled again, it binds the attribute's device.
  w.handler.SetEnabled(false);
  EXPECT_EQ(w.Take(), (Log{"b deactivate"}));
  EXPECT_FALSE(w.handler.ActiveDevice().IsValid());
  // The value moves from b to a while the handler is off, so the activation of a below shows that
  // enabling reads the attribute afresh and does not restore the last bound device.
  slot->SetValue(DeviceAttribute::DeviceHandle(&w.a));
  EXPECT_EQ(w.Take(), Log{}) << "a disabled slot does not follow the attribute";
  w.handler.SetEnabled(true);
  EXPECT_EQ(w.Take(), (Log{"a activate"}));
}

TEST(DeviceSlotHandler, FollowsASlotAttributeThatArrivesOrLeavesWhileItIsEnabled) {
  // A spawned unit gets its data attributes after its handlers are enabled.
  DeviceWorld<DeviceAttributeHandler> w;
  w.unitObject.SetActive(true);
  EXPECT_EQ(w.Take(), Log{});

  auto slot = w.Slot<DeviceAttribute>(&w.a);
  EXPECT_EQ(w.Take(), (Log{"a activate"}));
  slot->SetValue(DeviceAttribute::DeviceHandle(&w.b));
  EXPECT_EQ(w.Take(), (Log{"a deactivate", "b activate"}));

  w.unit.RemoveAttribute<VariablesTag, DeviceAttribute>();
  EXPECT_EQ(w.Take(), (Log{"b deactivate"}));
  // The test's own pointer keeps the removed attribute alive and changeable, so a subscription
  // left behind would show up here as a call.
  slot->SetValue(DeviceAttribute::DeviceHandle(&w.a));
  EXPECT_EQ(w.Take(), Log{}) << "a removed attribute is no longer followed";
}

TEST(DeviceSlotHandler, ADestroyedDeviceCountsAsNone) {
  DeviceWorld<DeviceAttributeHandler> w;
  auto slot = w.Slot<DeviceAttribute>(&w.a);
  w.unitObject.SetActive(true);
  // Drops the activation entry so that the checks below see only what follows the destruction.
  w.Take();
  w.a.GetGameObject().Destroy();
  w.world.Step();
  slot->SetValue({});
  EXPECT_EQ(w.Take(), Log{}) << "nothing is called on a destroyed device";
  slot->SetValue(DeviceAttribute::DeviceHandle(&w.b));
  // There is no "a deactivate" before this entry: the destroyed device is not treated as the old
  // one.
  EXPECT_EQ(w.Take(), (Log{"b activate"}));
}

namespace {

/// One relay kind: the component it is, the slot attribute it reads, the marker
/// it answers and the call it makes.
struct RelayCase {
  std::string name;
  std::function<Fundamentals::AttributeHandler&(Engine::GameObject&)> addHandler;
  std::function<void(Fundamentals::IAttributable&, TestSupport::RecordingDevice*)> setSlot;
  std::function<void(Fundamentals::IAttributable&)> request;
  std::function<bool(const Fundamentals::IAttributable&)> holdsMarker;
  // The log text after the device's name; "use" is expected as "held use".
  std::string call;
  /// Puts the other weapon slot, holding another device, before the relay's slot: a
  /// relay that read the wrong slot would call that device. Null for the plain slot.
  std::function<void(Fundamentals::IAttributable&, TestSupport::RecordingDevice*)> decoy;
};

// A null device gives a slot that exists but holds nothing, which the test without a device relies
// on.
template <class TSlot>
void AddSlot(Fundamentals::IAttributable& unit, TestSupport::RecordingDevice* device) {
  auto slot = std::make_shared<TSlot>();
  slot->SetValue(DeviceAttribute::DeviceHandle(device));
  unit.AddAttribute<VariablesTag, TSlot>(nullptr, slot);
}

// Builds one table row from types. With TDecoy left as void the decoy function stays empty and
// tests as false; the branch must be if constexpr, because AddSlot<void> would not compile.
template <class H, class TSlot, class TMarker, class TDecoy = void>
RelayCase Relay(std::string name, std::string call) {
  std::function<void(Fundamentals::IAttributable&, TestSupport::RecordingDevice*)> decoy;
  if constexpr (!std::is_void_v<TDecoy>) decoy = AddSlot<TDecoy>;
  // The values are matched to the fields of RelayCase by position, so a change in field order must
  // be repeated here.
  return {std::move(name),
          [](Engine::GameObject& object) -> Fundamentals::AttributeHandler& { return object.AddComponent<H>(); },
          AddSlot<TSlot>,
          [](Fundamentals::IAttributable& unit) { unit.AddAttribute<EffectsTag, TMarker>(); },
          [](const Fundamentals::IAttributable& unit) { return unit.ContainAttribute<EffectsTag, TMarker>(); },
          std::move(call),
          std::move(decoy)};
}

// The main and second relays answer the same use marker and differ only in the slot they read, so
// each gets the other's slot as decoy.
std::vector<RelayCase> RelayCases() {
  return {
      Relay<UseDeviceAttributeHandler, DeviceAttribute, UseEffectAttribute>("use", "use"),
      Relay<UseMainDeviceAttributeHandler, MainDeviceAttribute, UseEffectAttribute, SecondDeviceAttribute>("use main",
                                                                                                           "use"),
      Relay<UseSecondDeviceAttributeHandler, SecondDeviceAttribute, UseEffectAttribute, MainDeviceAttribute>(
          "use second", "use"),
      Relay<RefreshAttributeHandler, DeviceAttribute, RefreshEffectAttribute>("refresh", "refresh"),
      Relay<ExtraUseAttributeHandler, DeviceAttribute, AlternativeUseEffectAttribute>("extra use", "alternative use"),
      Relay<RefreshSecondAttributeHandler, SecondDeviceAttribute, RefreshEffectAttribute, MainDeviceAttribute>(
          "refresh second", "refresh"),
  };
}

}  // namespace

TEST(DeviceRequestRelays, EachMarkerIsOneCallOnTheSlotsDeviceAndIsRemovedAgain) {
  for (const RelayCase& c : RelayCases()) {
    SCOPED_TRACE(c.name);
    TestSupport::SceneWorld world;
    Log log;
    Engine::GameObject& object = world.Make("Unit", nullptr, false);
    auto& unit = object.AddComponent<UnitContainer>();
    c.addHandler(object).SetAttributable(&unit);
    auto& device = world.Make("Device").AddComponent<TestSupport::RecordingDevice>(log, "held");
    auto& other = world.Make("Other").AddComponent<TestSupport::RecordingDevice>(log, "other");
    object.SetActive(true);
    // The slots arrive after the handler is enabled, as a spawned unit's data attributes do.
    if (c.decoy) c.decoy(unit, &other);
    c.setSlot(unit, &device);

    c.request(unit);
    // No step runs in between: the relay has made its call and removed the marker by the time the
    // request returns.
    EXPECT_FALSE(c.holdsMarker(unit));
    c.request(unit);
    EXPECT_FALSE(c.holdsMarker(unit));
    // The comparison is exact, so a call on the decoy device or an extra call on the held one
    // fails it too.
    EXPECT_EQ(log, (Log{"held " + c.call, "held " + c.call})) << "two requests in a row, two calls";
  }
}

TEST(DeviceRequestRelays, ARequestWithoutADeviceLogsOnceAndStillClearsTheMarker) {
  for (const RelayCase& c : RelayCases()) {
    for (const bool hasSlot : {false, true}) {
      SCOPED_TRACE(c.name + (hasSlot ? ", empty slot" : ", no slot attribute"));
      TestSupport::SceneWorld world;
      Engine::GameObject& object = world.Make("Unit", nullptr, false);
      auto& unit = object.AddComponent<UnitContainer>();
      c.addHandler(object).SetAttributable(&unit);
      // An empty slot and a missing slot must end the same way, so both run through the same
      // checks.
      if (hasSlot) c.setSlot(unit, nullptr);
      object.SetActive(true);

      // Starts after activation, so the capture holds only what the two requests log.
      Engine::LogCapture capture;
      c.request(unit);
      c.request(unit);
      EXPECT_FALSE(c.holdsMarker(unit));
      // One error for each request. The loop below then checks the text of every captured line,
      // whatever its level.
      ASSERT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
      for (const auto& line : capture.Lines()) EXPECT_EQ(line.text, "Device does not exist!");
    }
  }
}
