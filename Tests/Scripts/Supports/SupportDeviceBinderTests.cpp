/*
 * Checks how the support binder fills a unit's device slots at the moment its object becomes
 * active. Each test builds an inactive object, attaches a container and the binder, hands the
 * binder its unit and devices, and only then activates the object. The result is read back from
 * the container's slots through one lookup helper, never from the binder itself. Without a main
 * device the outcome is an error in the log and no current device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Support/SceneBuilders.h"
#include "Supports/Specifics/SupportDeviceBinder.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Gameplay::VariablesTag;

namespace {

class SupportContainer : public Fundamentals::AttributableComponent {};

template <class Slot>
Combat::Device* Held(const Fundamentals::IAttributable& unit) {
  // Null comes back both for a missing slot and for a slot whose handle is empty, so callers
  // cannot tell the two apart.
  const Slot exemplar;
  const auto slot = unit.GetAttribute<VariablesTag, Slot>(nullptr, &exemplar);
  return slot ? slot->Value().Get() : nullptr;
}

}  // namespace

TEST(SupportDeviceBinder, EachEnableFillsTheSlotsFromTheTemplatesDevices) {
  struct Case {
    const char* name;
    bool second;       // a second device is set
    bool holdsSecond;  // the unit already holds the second device as its current one
  };
  const std::vector<Case> cases = {
      {"main only", false, false},
      {"main and second", true, false},
      {"a current device is kept", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::SceneWorld world;
    // Made inactive so that the binder has its unit and devices before activation triggers the
    // binding.
    Engine::GameObject& object = world.Make("Support", nullptr, false);
    auto& unit = object.AddComponent<SupportContainer>();
    auto& main = world.Make("Main", &object).AddComponent<Combat::RangedWeaponDevice>();
    auto& second = world.Make("Second", &object).AddComponent<Combat::MeleeWeaponDevice>();
    auto& binder = object.AddComponent<Supports::SupportDeviceBinder>();
    binder.SetUnit(&unit);
    binder.SetDevices(&main, c.second ? &second : nullptr);
    // The current slot is filled before activation. The main device must then still reach the main
    // slot, but must not replace the device already held.
    if (c.holdsSecond) {
      auto current = std::make_shared<Combat::DeviceAttribute>();
      current->SetValue(Combat::DeviceAttribute::DeviceHandle(&second));
      unit.AddAttribute<VariablesTag, Combat::DeviceAttribute>(nullptr, current);
    }
    object.SetActive(true);
    EXPECT_EQ(Held<Combat::MainDeviceAttribute>(unit), &main);
    EXPECT_EQ(Held<Combat::SecondDeviceAttribute>(unit), c.second ? &second : nullptr);
    // The two devices have different classes, so one side is cast to the shared base to give the
    // conditional a single type.
    EXPECT_EQ(Held<Combat::DeviceAttribute>(unit), c.holdsSecond ? static_cast<Combat::Device*>(&second) : &main);
  }
}

TEST(SupportDeviceBinder, WithoutAMainDeviceItLogsAndArmsNothing) {
  Engine::LogCapture log;
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Support", nullptr, false);
  auto& unit = object.AddComponent<SupportContainer>();
  object.AddComponent<Supports::SupportDeviceBinder>().SetUnit(&unit);
  object.SetActive(true);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"_mainDevice\""));
  EXPECT_EQ(Held<Combat::DeviceAttribute>(unit), nullptr);
}
