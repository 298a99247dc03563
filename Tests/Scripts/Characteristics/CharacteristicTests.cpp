/*
 * Pins how a characteristic takes on another attribute and gives it back: applying adds the
 * source's value and maximum, and denying subtracts them. The percent kind accepts integer
 * characteristics and clamps its value to the maximum, while the float kind accepts a plain float
 * attribute and does not clamp. Event lists are compared along with the numbers, so a source that
 * is ignored must also stay silent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"
#include "Characteristics/Specifics/PercentCharacteristicAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"

using namespace Implementations::Characteristics;
using namespace Implementations::Fundamentals;

namespace {

// Both events go into one list, so their relative order is checked as well. The callbacks capture
// this, so a recorder must stay in place for as long as the watched attribute can raise events.
struct Recorder {
  std::vector<std::string> lines;
  template <class A>
  void Watch(A& a) {
    a.OnChanged.Subscribe([this](IAttribute&) { lines.push_back("changed"); });
    a.OnValueChanged.Subscribe([this](auto v) { lines.push_back("value=" + std::to_string(v)); });
  }
};

// The bounds go in before the value, so that the value is measured against its own range and not
// against the defaults.
PercentCharacteristicAttribute Percent(int min, int max, int value) {
  PercentCharacteristicAttribute a;
  a.SetMinValue(min);
  a.SetMaxValue(max);
  a.SetValue(value, true);
  return a;
}

}  // namespace

TEST(IntCharacteristic, AppliesAndDeniesOnlyIntegerCharacteristicSources) {
  struct Case {
    const char* name;
    PercentCharacteristicAttribute stat;
    std::function<void(PercentCharacteristicAttribute&)> act;
    int value;
    int max;
    std::vector<std::string> events;
  };
  const PercentCharacteristicAttribute ten = Percent(0, 10, 10);
  IntAttribute plain;
  plain.SetMaxValue(10);
  plain.SetValue(10);
  LevelAttribute level(3);
  std::vector<Case> cases;
  // From 0 of 0 to 10 of 10: the maximum has to grow along with the value, since a 10 clamped to
  // the old maximum would end at 0.
  cases.push_back({"apply a percent source", Percent(0, 0, 0), [&](auto& s) { s.ApplyValue(&ten); }, 10, 10, {"changed", "value=10"}});
  cases.push_back({"apply then deny restores", Percent(0, 0, 0), [&](auto& s) { s.ApplyValue(&ten); s.DenyValue(&ten); }, 0, 0,
                   {"changed", "value=10", "changed", "value=0"}});
  cases.push_back({"a plain IntAttribute is ignored", Percent(0, 0, 0), [&](auto& s) { s.ApplyValue(&plain); }, 0, 0, {}});
  cases.push_back({"a level is ignored", Percent(0, 0, 0), [&](auto& s) { s.DenyValue(&level); }, 0, 0, {}});
  cases.push_back({"null is ignored", Percent(0, 5, 5), [&](auto& s) { s.ApplyValue(nullptr); }, 5, 5, {}});
  cases.push_back({"reset with a minimum of 2 ends at 0", Percent(2, 10, 7), [&](auto& s) { s.ResetValue(); }, 0, 0, {"changed", "value=0"}});
  // The maximum falls from 10 to 4 and the value from 10 to 8, which is then clamped to 4. A
  // single pair of events carries the final 4; the 8 is never announced.
  cases.push_back({"deny clamps to the new maximum", Percent(0, 10, 10), [&](auto& s) { PercentCharacteristicAttribute src = Percent(0, 6, 2); s.DenyValue(&src); }, 4, 4,
                   {"changed", "value=4"}});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    // Watching starts after the case is built, so the events of setting it up are not recorded.
    recorder.Watch(c.stat);
    c.act(c.stat);
    EXPECT_EQ(c.stat.Value(), c.value);
    EXPECT_EQ(c.stat.MaxValue(), c.max);
    EXPECT_EQ(recorder.lines, c.events);
  }
}

TEST(FloatCharacteristic, TakesAnyFloatSourceAndNeverClamps) {
  FloatCharacteristicAttribute stat;
  stat.SetMaxValue(1.0f);
  stat.SetValue(1.0f);
  FloatAttribute source;
  source.SetMaxValue(3.0f);
  source.SetValue(2.5f);
  std::vector<std::string> events;
  stat.OnChanged.Subscribe([&](IAttribute&) { events.push_back("changed"); });
  stat.ApplyValue(&source);
  // 1 + 2.5 for the value and 1 + 3 for the maximum.
  EXPECT_EQ(stat.Value(), 3.5f);
  EXPECT_EQ(stat.MaxValue(), 4.0f);
  stat.DenyValue(&source);
  EXPECT_EQ(stat.Value(), 1.0f);
  EXPECT_EQ(stat.MaxValue(), 1.0f);
  IntAttribute foreign;
  stat.ApplyValue(&foreign);
  EXPECT_EQ(stat.Value(), 1.0f);
  // One event for the apply and one for the deny; the integer source adds none.
  EXPECT_EQ(events.size(), 2u) << "the maximum moves without an event";

  // The maximum does not bound the value.
  FloatAttribute big;
  // The maximum of this source is left at its default, which adds nothing: the value becomes 1 +
  // 50 while the maximum stays 1.
  big.SetValue(50.0f);
  stat.ApplyValue(&big);
  EXPECT_EQ(stat.Value(), 51.0f);
  EXPECT_EQ(stat.MaxValue(), 1.0f);
  stat.ResetValue();
  EXPECT_EQ(stat.Value(), 0.0f);
  EXPECT_EQ(stat.MaxValue(), 0.0f);
}

TEST(Characteristics, CharacteristicsAreFoundThroughTheirInterface) {
  PercentCharacteristicAttribute percent;
  FloatCharacteristicAttribute damage;
  IntAttribute plain;
  EXPECT_TRUE(IsInstance<ICharacteristic>(percent));
  EXPECT_TRUE(IsInstance<ICharacteristic>(damage));
  // A plain integer attribute lacks the interface, in line with its being ignored as a source in
  // the first test. The percent kind is both an IntAttribute and a characteristic.
  EXPECT_FALSE(IsInstance<ICharacteristic>(plain));
  EXPECT_TRUE(IsInstance<IntAttribute>(percent));
}
