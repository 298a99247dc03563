/*
 * Checks how a stack of timed operations rewrites one attribute of an AttributableContainer. The
 * usual path puts the attribute in the container, lets Initialize capture its value as the base,
 * adds operations, and then reads the attribute itself, because the stack writes its result there.
 * Time passes only through Tick, so a test decides exactly when a duration ends. Further tests
 * cover operations that add or remove the attribute or edit lists of imposed status ids, and the
 * last test works on such a list without a stack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Status/Basics/AttributeController.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesSelectedAttribute.h"
#include "StatusTestKit.h"

using namespace StatusTestKit;

namespace {

struct Op {
  OperationType type;
  float value;
};

struct ValueCase {
  const char* name;
  float base;
  std::vector<Op> operations;
  float expected;
};

// (base + sum of increments) x product of multipliers, written as value and maximum.
TEST(AttributeControllerTest, FloatStackComputesValueAndMaximum) {
  // The second row gives (10 + 5) x 2 x 1.5 = 45. The third gives 30 although its factor is added
  // before its increment. The last gives 4 - 6 = -2, which is below the minimum of 1 used here, so
  // the result must be written without clamping.
  const std::vector<ValueCase> cases = {
      {"no operation", 10.0f, {}, 10.0f},
      {"increment and two factors", 10.0f, {{OperationType::Increment, 5}, {OperationType::Multiply, 2}, {OperationType::Multiply, 1.5f}}, 45.0f},
      {"order does not matter", 10.0f, {{OperationType::Multiply, 2}, {OperationType::Increment, 5}}, 30.0f},
      {"factor zero", 4.0f, {{OperationType::Multiply, 0}}, 0.0f},
      {"negative increment", 4.0f, {{OperationType::Increment, -6}}, -2.0f},
  };
  for (const ValueCase& c : cases) {
    AttributableContainer unit;
    // The maximum starts at 100, away from the expected results, so the check on it below proves
    // that the stack rewrote it.
    auto speed = Float<SpeedAttribute>(c.base, 1.0f, 100.0f);
    unit.AddAttribute<DynamicsTag, SpeedAttribute>(nullptr, speed);
    AttributeController stack(std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>());
    stack.Initialize(unit);
    int i = 0;
    // The counter gives each operation its own id. With a shared id the second factor would
    // replace the first instead of multiplying with it.
    for (const Op& op : c.operations) stack.AddOperationInfo(SpeedOperation("op" + std::to_string(i++), op.type, op.value));
    EXPECT_FLOAT_EQ(speed->Value(), c.expected) << c.name;
    EXPECT_FLOAT_EQ(speed->MaxValue(), c.expected) << c.name;
    EXPECT_FLOAT_EQ(speed->MinValue(), 1.0f) << c.name;
  }
}

TEST(AttributeControllerTest, IntegerStackRoundsHalvesToEvenAndSetsUnclamped) {
  struct IntCase {
    int base;
    float factor;
    int expected;
  };
  // The halves 12.5 and 13.5 go to their even neighbours 12 and 14, -0.5 goes to 0 and -2.5 to -2.
  // The product 12.6 is not a half and goes to the nearest integer, 13.
  const std::vector<IntCase> cases = {{25, 0.5f, 12}, {27, 0.5f, 14}, {-1, 0.5f, 0}, {-5, 0.5f, -2}, {3, 1.0f, 3}, {10, 1.26f, 13}};
  for (const IntCase& c : cases) {
    AttributableContainer unit;
    auto health = std::make_shared<HealthAttribute>();
    health->SetMinValue(0);
    health->SetMaxValue(1000);
    // Bases -1 and -5 lie below the minimum of 0. The expected -2 from -5 x 0.5 holds only if the
    // base is stored as given and not raised to 0.
    health->SetValue(c.base, true);
    unit.AddAttribute<DynamicsTag, HealthAttribute>(nullptr, health);
    AttributeController stack(std::make_shared<DynamicsTag>(), std::make_shared<HealthAttribute>());
    stack.Initialize(unit);
    stack.AddOperationInfo(OperationInfo("m", Key<DynamicsTag, HealthAttribute>(), OperationType::Multiply, c.factor, true, 0, false));
    EXPECT_EQ(health->Value(), c.expected) << c.base << " x " << c.factor;
    EXPECT_EQ(health->MaxValue(), c.expected) << c.base << " x " << c.factor;
  }
}

TEST(AttributeControllerTest, CapturingMakesTheValueItsOwnMaximum) {
  AttributableContainer unit;
  auto speed = Float<SpeedAttribute>(3.0f, 1.0f, 5.0f);
  unit.AddAttribute<DynamicsTag, SpeedAttribute>(nullptr, speed);
  AttributeController stack(std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>());
  // With no operation held, the result is the base itself. It is written as value and maximum
  // alike, so the maximum drops from 5 to 3.
  stack.Initialize(unit);
  EXPECT_TRUE(stack.IsInitialized());
  EXPECT_EQ(stack.Attribute(), speed);
  EXPECT_FLOAT_EQ(speed->Value(), 3.0f);
  EXPECT_FLOAT_EQ(speed->MaxValue(), 3.0f);
}

// A ready stack over a speed of 10. The attribute has to be in the unit before Initialize, or the
// stack would stay uninitialized until it is added. The stack is declared after the unit, so it is
// destroyed first.
struct SpeedStack {
  AttributableContainer unit;
  std::shared_ptr<SpeedAttribute> speed = Float<SpeedAttribute>(10.0f);
  AttributeController stack{std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>()};
  SpeedStack() {
    unit.AddAttribute<DynamicsTag, SpeedAttribute>(nullptr, speed);
    stack.Initialize(unit);
  }
};

TEST(AttributeControllerTest, SameIdReplacesUnlessItRefreshes) {
  SpeedStack s;
  s.stack.AddOperationInfo(SpeedOperation("slow", OperationType::Multiply, 0.5f, 2.0f));
  // The factor 0.8 takes the place of 0.5 and gives 10 x 0.8 = 8. If both were held the speed
  // would be 4.
  s.stack.AddOperationInfo(SpeedOperation("slow", OperationType::Multiply, 0.8f, 3.0f));
  ASSERT_EQ(s.stack.OperationInfos().size(), 1u);
  EXPECT_FLOAT_EQ(s.speed->Value(), 8.0f);

  // One second is used up first, leaving 2 of 3, so that the 5 read after the refresh can only be
  // the new duration. The refresh's own factor 0.1 is dropped; taking it would give a speed of 1.
  s.stack.Tick(1.0f);
  s.stack.AddOperationInfo(SpeedOperation("slow", OperationType::Multiply, 0.1f, 5.0f, false, true));
  ASSERT_EQ(s.stack.OperationInfos().size(), 1u);
  EXPECT_FLOAT_EQ(s.stack.OperationInfos()[0].Duration(), 5.0f) << "a refresh restarts the time";
  EXPECT_FLOAT_EQ(s.speed->Value(), 8.0f) << "and keeps the held value";

  s.stack.AddOperationInfo(SpeedOperation("slow", OperationType::Multiply, 0.1f, 9.0f, true, true));
  EXPECT_FLOAT_EQ(s.stack.OperationInfos()[0].Duration(), 5.0f) << "a constant refresh changes nothing";
}

TEST(AttributeControllerTest, DurationsRunOutOnTheClock) {
  SpeedStack s;
  // An operation of duration 0 that is not constant still counts until the first Tick, so the sum
  // before it is (10 + 1 + 2) x 2 = 26. Afterwards it is (10 + 2) x 2 = 24.
  s.stack.AddOperationInfo(SpeedOperation("instant", OperationType::Increment, 1.0f, 0.0f));
  s.stack.AddOperationInfo(SpeedOperation("forever", OperationType::Increment, 2.0f, 0.0f, true));
  s.stack.AddOperationInfo(SpeedOperation("second", OperationType::Multiply, 2.0f, 1.0f));
  EXPECT_FLOAT_EQ(s.speed->Value(), 26.0f);

  s.stack.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(s.speed->Value(), 24.0f) << "duration 0 goes at the first update";
  // Frame 1 has been ticked above, so this loop ends after frame 59, one frame short of the
  // second.
  for (int frame = 2; frame < 60; ++frame) s.stack.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(s.speed->Value(), 24.0f) << "still held before one second";
  // The small extra covers the rounding error of sixty float steps, which could otherwise leave a
  // sliver of the duration. What remains is 10 + 2 = 12.
  s.stack.Tick(1.0f / 60.0f + 1e-4f);
  EXPECT_FLOAT_EQ(s.speed->Value(), 12.0f);
  for (int frame = 0; frame < 600; ++frame) s.stack.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(s.speed->Value(), 12.0f) << "a constant one never runs out";
}

TEST(AttributeControllerTest, RemoveByIdTakesTheFirstAndIgnoresUnknownIds) {
  SpeedStack s;
  s.stack.AddOperationInfo(SpeedOperation("a", OperationType::Multiply, 2.0f));
  // An unknown id must neither throw nor disturb the held factor.
  s.stack.RemoveOperation("missing");
  EXPECT_FLOAT_EQ(s.speed->Value(), 20.0f);
  s.stack.RemoveOperation("a");
  EXPECT_FLOAT_EQ(s.speed->Value(), 10.0f);
  EXPECT_TRUE(s.stack.OperationInfos().empty());
}

TEST(AttributeControllerTest, AddAndRemoveOperationsChangeTheContainer) {
  AttributableContainer unit;
  AttributeController stack(std::make_shared<EffectsTag>(), std::make_shared<GlowMarker>());
  stack.Initialize(unit);
  // Builds a fresh operation with the full second on each call. The value 0 plays no part, because
  // Add acts on the presence of the attribute.
  auto glow = [] { return OperationInfo("toxin", Key<EffectsTag, GlowMarker>(), OperationType::Add, 0, false, 1.0f, false); };

  stack.AddOperationInfo(glow());
  EXPECT_TRUE((unit.ContainAttribute<EffectsTag, GlowMarker>())) << "added at once";
  stack.Tick(1.5f);
  EXPECT_FALSE((unit.ContainAttribute<EffectsTag, GlowMarker>())) << "removed when it ran out";

  stack.AddOperationInfo(glow());
  // Two operations now hold the same marker. After 1.5 seconds the one of 1 second is gone and the
  // other has 1.5 left, so the marker may go only in the next Tick, which exceeds that.
  stack.AddOperationInfo(OperationInfo("blast", Key<EffectsTag, GlowMarker>(), OperationType::Add, 0, false, 3.0f, false));
  stack.Tick(1.5f);
  EXPECT_TRUE((unit.ContainAttribute<EffectsTag, GlowMarker>())) << "the other status still holds it";
  stack.Tick(2.0f);
  EXPECT_FALSE((unit.ContainAttribute<EffectsTag, GlowMarker>()));

  stack.AddOperationInfo(glow());
  // The marker leaves the container while the earlier Add is still held, which is the single
  // operation counted below.
  stack.AddOperationInfo(OperationInfo("cure", Key<EffectsTag, GlowMarker>(), OperationType::Remove, 0, false, 0, false));
  EXPECT_FALSE((unit.ContainAttribute<EffectsTag, GlowMarker>())) << "Remove takes it out at once";
  EXPECT_EQ(stack.OperationInfos().size(), 1u) << "Remove is not held";
}

TEST(AttributeControllerTest, MissingAttributeStartsTheStackWhenAdded) {
  AttributableContainer unit;
  AttributeController stack(std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>());
  stack.Initialize(unit);
  // The operation is held although there is nothing to apply it to yet. It takes effect when the
  // attribute arrives: base 4 x 2 = 8.
  stack.AddOperationInfo(SpeedOperation("haste", OperationType::Multiply, 2.0f, 10.0f));
  EXPECT_FALSE(stack.IsInitialized());
  EXPECT_FLOAT_EQ(stack.CurrentValue(), 0.0f);

  // FloatAttribute is the base class of SpeedAttribute and sits under the same tag, so this shows
  // that the stack waits for its exact class.
  unit.AddAttribute<DynamicsTag, FloatAttribute>(nullptr, Float<FloatAttribute>(7.0f));
  EXPECT_FALSE(stack.IsInitialized()) << "another class does not start it";
  auto speed = Float<SpeedAttribute>(4.0f);
  unit.AddAttribute<DynamicsTag, SpeedAttribute>(nullptr, speed);
  EXPECT_TRUE(stack.IsInitialized());
  EXPECT_FLOAT_EQ(stack.BaseValue(), 4.0f);
  EXPECT_FLOAT_EQ(speed->Value(), 8.0f);
}

TEST(AttributeControllerTest, ReinitialisingKeepsTheBaseUnlessNewDataArrived) {
  SpeedStack s;
  s.stack.AddOperationInfo(SpeedOperation("Wave Modifier", OperationType::Multiply, 2.0f, 0.0f, true));
  EXPECT_FLOAT_EQ(s.speed->Value(), 20.0f);
  // The attribute now reads 20, which is the stack's own output. Capturing that as the base would
  // double it to 40.
  s.stack.Initialize(s.unit);
  EXPECT_FLOAT_EQ(s.speed->Value(), 20.0f) << "no new data: the factor is not applied twice";

  // The copied 6 differs from what the stack last wrote, so Initialize takes it as a new base: 6 x
  // 2 = 12. The temporary source lives until the end of this statement, long enough for the copy.
  s.speed->SetInstance(Float<SpeedAttribute>(6.0f, 0.0f, 6.0f).get());  // data copied again
  s.stack.Initialize(s.unit);
  EXPECT_FLOAT_EQ(s.stack.BaseValue(), 6.0f);
  EXPECT_FLOAT_EQ(s.speed->Value(), 12.0f) << "held operations stay on the new base";
}

TEST(AttributeControllerTest, UnknownKindThrowsAndLeavesTheStack) {
  SpeedStack s;
  s.stack.AddOperationInfo(SpeedOperation("a", OperationType::Multiply, 2.0f));
  // The bad operation reuses the id of the held one. The kind must therefore be rejected before
  // the old entry is replaced, or the factor 2 would be lost.
  EXPECT_THROW(s.stack.AddOperationInfo(SpeedOperation("a", static_cast<OperationType>(9), 5.0f)), std::out_of_range);
  EXPECT_EQ(s.stack.OperationInfos().size(), 1u);
  EXPECT_FLOAT_EQ(s.speed->Value(), 20.0f);
}

// For these operations the payload attribute carries the ids, so value and duration are left at 0.
OperationInfo Imposed(OperationType type, std::shared_ptr<IAttribute> payload) {
  return OperationInfo("toxic", AttributeKey{std::make_shared<StatusesTag>(), std::move(payload)}, type, 0, false, 0, false);
}

template <class T>
std::shared_ptr<T> Ids(std::vector<std::string> ids) {
  auto attribute = std::make_shared<T>();
  attribute->SetValue(std::move(ids));
  return attribute;
}

TEST(AttributeControllerTest, ImposedOperationsEditTheListOfTheirClass) {
  AttributableContainer weapon;
  weapon.AddAttribute<StatusesTag, ImposedStatusesAttribute>(nullptr, Ids<ImposedStatusesAttribute>({"B"}));
  AttributeController stack(std::make_shared<StatusesTag>(), std::make_shared<ImposedStatusesAttribute>());
  stack.Initialize(weapon);

  // "B" is already in the list, so it keeps its place and is not doubled, while "A" is appended.
  stack.AddOperationInfo(Imposed(OperationType::AddImposed, Ids<ImposedStatusesAttribute>({"A", "B"})));
  EXPECT_EQ((weapon.GetAttribute<StatusesTag, ImposedStatusesAttribute>()->Value()), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(stack.OperationInfos().empty()) << "imposed changes are not held";

  // The class of the payload selects the list to edit, not the class the stack was built for. The
  // weapon has no list of this class yet, so the operation creates one.
  auto payload = Ids<ImposedStatusesSelectedAttribute>({"A", "B"});
  stack.AddOperationInfo(Imposed(OperationType::AddImposed, payload));
  auto selected = weapon.GetAttribute<StatusesTag, ImposedStatusesSelectedAttribute>();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->Value(), (std::vector<std::string>{"A", "B"}));
  // Editing the weapon's list shows whether it shares storage with the payload. Sharing would let
  // one weapon's changes leak into the operation's data.
  selected->AddElements({"C"});
  EXPECT_EQ(payload->Value(), (std::vector<std::string>{"A", "B"})) << "the payload keeps its own ids";

  // "Z" is not in the list and is skipped without effect.
  stack.AddOperationInfo(Imposed(OperationType::RemoveImposed, Ids<ImposedStatusesAttribute>({"B", "Z"})));
  EXPECT_EQ((weapon.GetAttribute<StatusesTag, ImposedStatusesAttribute>()->Value()), (std::vector<std::string>{"A"}));

  // The capture has to exist before the two operations run. A payload that is no imposed list is
  // reported in the log and does not throw.
  Engine::LogCapture log;
  stack.AddOperationInfo(Imposed(OperationType::AddImposed, std::make_shared<GlowMarker>()));
  stack.AddOperationInfo(Imposed(OperationType::RemoveImposed, std::make_shared<GlowMarker>()));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Try add not imposed attribute"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Try remove not imposed attribute"));
}

TEST(ImposedStatusesAttributeTest, ListEditsRaiseNothingAndSetValueAlwaysRaises) {
  auto list = Ids<ImposedStatusesAttribute>({"B"});
  int changes = 0;
  // Subscribed after Ids has filled the list, so that first SetValue is not counted.
  list->OnChanged.Subscribe([&](IAttribute&) { ++changes; });
  list->AddElements({"A", "B"});
  list->RemoveElements({"Q"});
  EXPECT_EQ(list->Value(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(changes, 0);
  // The value is unchanged, yet the event is raised, so listeners cannot take it as proof of a
  // difference.
  list->SetValue(list->Value());
  EXPECT_EQ(changes, 1);
  // The ids to remove come from the list being edited, so the removal must not lose its place
  // while the list shrinks.
  list->RemoveElements(list->Value());
  EXPECT_TRUE(list->Value().empty()) << "removing the list from itself empties it";

  auto copy = std::static_pointer_cast<ImposedStatusesAttribute>(Ids<ImposedStatusesAttribute>({"X"})->CopyInstance());
  EXPECT_EQ(copy->Value(), (std::vector<std::string>{"X"}));
  auto selected = Ids<ImposedStatusesSelectedAttribute>({"S"});
  copy->SetInstance(selected.get());
  EXPECT_EQ(copy->Value(), (std::vector<std::string>{"X"})) << "another class is ignored";
}

}  // namespace
