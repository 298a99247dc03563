/*
 * Checks which change events the value attributes raise, in what order, and what value they hold
 * afterwards. Most checks are table rows: a shared runner builds a fresh attribute, applies the
 * row's setup, starts recording, performs one action, then compares the recorded lines and a text
 * of the final state. Integer and float rows share a text form that shows the limits beside the
 * value, so a value outside its limits is visible. Checks that do not fit a table, such as NaN and
 * reading the value from inside a callback, follow as plain statements.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "AttributeTestKit.h"
#include "Fundamentals/Specifics/Attributes/BoolAttribute.h"
#include "Fundamentals/Specifics/Attributes/ColorAttribute.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Attributes/Vector3Attribute.h"

using namespace AttributeTestKit;

namespace {

using Lines = std::vector<std::string>;

/// One operation on a fresh attribute: the setup runs before the events are
/// watched, the action after; then the events and the final state are compared.
template <class A>
struct Case {
  // Put into the failure trace, since rows of one table share the same expectation lines.
  const char* name;
  // Events raised here are not recorded, so a row may call any setter to reach its starting state.
  std::function<void(A&)> setup;
  // May make several calls; the events of them all are compared as one sequence.
  std::function<void(A&)> act;
  // Compared exactly and in order, with "changed" ahead of "value=...". An empty list demands that
  // the action raises nothing.
  Lines events;
  // Must match the output of the describing function passed to the runner, character for
  // character.
  std::string state;
};

// Naming A in the call lets the braced rows and the describing function convert to the parameter
// types. A must be default constructible, because each row gets its own instance and no state
// passes from one row to the next.
template <class A>
void RunCases(const std::vector<Case<A>>& cases, const std::function<std::string(const A&)>& describe) {
  for (const Case<A>& c : cases) {
    SCOPED_TRACE(c.name);
    A attribute;
    c.setup(attribute);
    EventLog log;
    // Watching must start between setup and action: earlier, the setup's own events would be
    // recorded as well; later, the action's events would be missed.
    log.Watch(attribute);
    c.act(attribute);
    // Both comparisons are non-fatal, so a row with wrong events still reports its state and the
    // rows after it still run.
    EXPECT_EQ(log.Lines(), c.events);
    EXPECT_EQ(describe(attribute), c.state);
  }
}

// Writes the value, then the limits in brackets: value 15 forced into limits 0 and 10 gives "15
// [0,10]".
template <class A>
std::string Limits(const A& a) {
  return Text(a.Value()) + " [" + Text(a.MinValue()) + "," + Text(a.MaxValue()) + "]";
}

// Forces the value in after the limits, so a row can start where clamping would not allow it.
// Limit(a, 0, 10, 15) leaves 15 held above a maximum of 10, and Limit(a, 5, 3, 4) sets up crossed
// limits.
void Limit(IntAttribute& a, int min, int max, int value) {
  a.SetMinValue(min);
  a.SetMaxValue(max);
  a.SetValue(value, true);
}

/// A colour attribute holding the given colour, made the way authored data makes it.
std::shared_ptr<ColorAttribute> MakeColor(const glm::vec4& c) {
  // The colour enters through deserialisation, as an array of four numbers in the order r, g, b,
  // a.
  auto color = std::make_shared<ColorAttribute>();
  Engine::Json json = {{"_value", {c.r, c.g, c.b, c.a}}};
  Engine::JsonArchive reader = Engine::JsonArchive::Reader(json, "color");
  color->Serialize(reader);
  // Callers pass get() of the returned temporary straight to SetInstance; the temporary lives
  // until that whole expression ends.
  return color;
}

}  // namespace

// The skip compares the held value with the request before clamping. With 10 held and a maximum of
// 10, asking for 10 is silent, but asking for 15 clamps to 10 and still raises both events.
// Changing a limit raises only "changed" and leaves the value alone, even when it now lies
// outside.
TEST(IntAttribute, ClampsUnlessForcedAndSkipsOnlyAnEqualRequest) {
  // At the top of the range, adding 1 must saturate at this value instead of overflowing. The
  // saturated request equals the value held, so no event follows.
  const int kMax = std::numeric_limits<int>::max();
  // Shared by rows that end on 10 by clamping, whether the value started at 10, 8 or 15.
  const Lines both10{"changed", "value=10"};
  // With crossed limits the maximum wins: a request of 1 against minimum 5 and maximum 3 ends at
  // 3. A forced 15 decreased by 1 asks for 14 and is clamped to 10. SetInstance copies value and
  // limits without clamping, accepts a derived class, and raises both events even when the members
  // are equal; another kind or null changes nothing and raises nothing.
  RunCases<IntAttribute>(
      {
          {"beyond the maximum while at it", [](auto& a) { Limit(a, 0, 10, 10); }, [](auto& a) { a.SetValue(15, false); }, both10, "10 [0,10]"},
          {"the value held", [](auto& a) { Limit(a, 0, 10, 10); }, [](auto& a) { a.SetValue(10, false); }, {}, "10 [0,10]"},
          {"forced beyond the maximum", [](auto& a) { Limit(a, 0, 10, 10); }, [](auto& a) { a.SetValue(15, true); }, {"changed", "value=15"}, "15 [0,10]"},
          {"fresh limits 0 and 0", [](auto&) {}, [](auto& a) { a.SetValue(7, false); }, {"changed", "value=0"}, "0 [0,0]"},
          {"minimum above maximum", [](auto& a) { Limit(a, 5, 3, 4); }, [](auto& a) { a.SetValue(1, false); }, {"changed", "value=3"}, "3 [5,3]"},
          {"below the minimum", [](auto& a) { Limit(a, 2, 10, 5); }, [](auto& a) { a.SetValue(-4, false); }, {"changed", "value=2"}, "2 [2,10]"},
          {"lower maximum keeps the value", [](auto& a) { Limit(a, 0, 10, 10); }, [](auto& a) { a.SetMaxValue(2); }, {"changed"}, "10 [0,2]"},
          {"raise minimum keeps the value", [](auto& a) { Limit(a, 0, 10, 1); }, [](auto& a) { a.SetMinValue(5); }, {"changed"}, "1 [5,10]"},
          {"increase clamps", [](auto& a) { Limit(a, 0, 10, 8); }, [](auto& a) { a.IncreaseValue(5); }, both10, "10 [0,10]"},
          {"forced increase", [](auto& a) { Limit(a, 0, 10, 8); }, [](auto& a) { a.IncreaseValue(5, true); }, {"changed", "value=13"}, "13 [0,10]"},
          {"decrease clamps", [](auto& a) { Limit(a, 0, 10, 8); }, [](auto& a) { a.DecreaseValue(20); }, {"changed", "value=0"}, "0 [0,10]"},
          {"decrease of a forced value clamps", [](auto& a) { Limit(a, 0, 10, 15); }, [](auto& a) { a.DecreaseValue(1); }, both10, "10 [0,10]"},
          {"increase at the top of the range saturates", [kMax](auto& a) { Limit(a, 0, kMax, kMax); }, [](auto& a) { a.IncreaseValue(1); }, {}, Text(kMax) + " [0," + Text(kMax) + "]"},
          {"decrease at the bottom of the range saturates", [](auto& a) { Limit(a, std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::min()); }, [](auto& a) { a.DecreaseValue(5); }, {}, Text(std::numeric_limits<int>::min()) + " [" + Text(std::numeric_limits<int>::min()) + ",0]"},
          {"take equal members", [](auto& a) { Limit(a, 0, 10, 4); }, [](auto& a) { IntAttribute o; Limit(o, 0, 10, 4); a.SetInstance(&o); }, {"changed", "value=4"}, "4 [0,10]"},
          {"take a derived class's members unclamped", [](auto&) {}, [](auto& a) { LevelAttribute o(7); o.SetMaxValue(3); o.SetValue(9, true); a.SetInstance(&o); }, {"changed", "value=9"}, "9 [0,3]"},
          {"ignore another kind", [](auto& a) { Limit(a, 0, 10, 4); }, [](auto& a) { FloatAttribute o; o.SetValue(2.0f); a.SetInstance(&o); }, {}, "4 [0,10]"},
          {"ignore null", [](auto& a) { Limit(a, 0, 10, 4); }, [](auto& a) { a.SetInstance(nullptr); }, {}, "4 [0,10]"},
      },
      Limits<IntAttribute>);
}

// Limits are stored but do not bind: with minimum 0.5 and maximum 1, setting 3 keeps 3. Unlike the
// integer attribute, changing a limit raises no event. SetValue skips an equal value, while
// SetInstance announces one.
TEST(FloatAttribute, NeverClampsAndSkipsAnEqualValue) {
  RunCases<FloatAttribute>(
      {
          {"a new value", [](auto&) {}, [](auto& a) { a.SetValue(2.5f); }, {"changed", "value=2.5"}, "2.5 [0,0]"},
          {"the value held", [](auto& a) { a.SetValue(2.5f); }, [](auto& a) { a.SetValue(2.5f); }, {}, "2.5 [0,0]"},
          {"limits raise nothing and bound nothing", [](auto&) {}, [](auto& a) { a.SetMaxValue(1.0f); a.SetMinValue(0.5f); a.SetValue(3.0f); }, {"changed", "value=3"}, "3 [0.5,1]"},
          {"increase past the maximum", [](auto& a) { a.SetMaxValue(1.0f); a.SetValue(0.5f); }, [](auto& a) { a.IncreaseValue(2.0f); }, {"changed", "value=2.5"}, "2.5 [0,1]"},
          {"decrease past the minimum", [](auto&) {}, [](auto& a) { a.DecreaseValue(1.5f); }, {"changed", "value=-1.5"}, "-1.5 [0,0]"},
          {"take equal members", [](auto& a) { a.SetValue(1.0f); }, [](auto& a) { FloatAttribute o; o.SetValue(1.0f); a.SetInstance(&o); }, {"changed", "value=1"}, "1 [0,0]"},
          {"ignore another kind", [](auto&) {}, [](auto& a) { IntAttribute o; a.SetInstance(&o); }, {}, "0 [0,0]"},
      },
      Limits<FloatAttribute>);

  // Checked outside the table because the number of events matters here, not their text.
  FloatAttribute nan;
  EventLog log;
  log.Watch(nan);
  nan.SetValue(std::nanf(""));
  nan.SetValue(std::nanf(""));
  // Two calls with two events each make four; a skipped second call would leave two.
  EXPECT_EQ(log.Lines().size(), 4u) << "NaN never equals the value held";
}

// The two ways in differ: SetValue raises without comparing, while SetInstance compares first and
// stays silent on an equal value.
TEST(BoolAttribute, SetAlwaysRaisesButTakingAnEqualValueDoesNot) {
  // Limits cannot be used here, so the state is the value alone.
  const auto state = [](const BoolAttribute& a) { return Text(a.Value()); };
  RunCases<BoolAttribute>(
      {
          {"set the value held", [](auto&) {}, [](auto& a) { a.SetValue(false); }, {"changed", "value=false"}, "false"},
          {"set a new value", [](auto&) {}, [](auto& a) { a.SetValue(true); }, {"changed", "value=true"}, "true"},
          {"take an equal value", [](auto& a) { a.SetValue(true); }, [](auto& a) { BoolAttribute o; o.SetValue(true); a.SetInstance(&o); }, {}, "true"},
          {"take a different value", [](auto&) {}, [](auto& a) { BoolAttribute o; o.SetValue(true); a.SetInstance(&o); }, {"changed", "value=true"}, "true"},
      },
      std::function<std::string(const BoolAttribute&)>(state));
}

// An equal text is skipped only when it is not empty, so setting "" over "" still raises both
// events. The comparison is case sensitive, and SetInstance follows the same skip for a non-empty
// equal text, here taken from an IdAttribute.
TEST(StringAttribute, SkipsOnlyANonEmptyEqualText) {
  const auto state = [](const StringAttribute& a) { return Text(a.Value()); };
  RunCases<StringAttribute>(
      {
          {"the non-empty text held", [](auto& a) { a.SetValue("sword"); }, [](auto& a) { a.SetValue("sword"); }, {}, "'sword'"},
          {"empty over empty", [](auto&) {}, [](auto& a) { a.SetValue(""); }, {"changed", "value=''"}, "''"},
          {"differs only in case", [](auto& a) { a.SetValue("sword"); }, [](auto& a) { a.SetValue("Sword"); }, {"changed", "value='Sword'"}, "'Sword'"},
          {"take a derived class's text", [](auto&) {}, [](auto& a) { IdAttribute o("bow"); a.SetInstance(&o); }, {"changed", "value='bow'"}, "'bow'"},
          {"take the text held", [](auto& a) { a.SetValue("bow"); }, [](auto& a) { IdAttribute o("bow"); a.SetInstance(&o); }, {}, "'bow'"},
          {"ignore another kind", [](auto&) {}, [](auto& a) { BoolAttribute o; a.SetInstance(&o); }, {}, "''"},
      },
      std::function<std::string(const StringAttribute&)>(state));
}

// A difference of 1e-6 in one channel counts as equal: nothing is raised and the old colour stays.
// A difference of 1e-4 in one channel is enough to take the new colour, so the threshold lies
// between the two.
TEST(ColorAttribute, TakesOnlyAColourBeyondTheThreshold) {
  const auto state = [](const ColorAttribute& a) { return Text(a.Value()); };
  RunCases<ColorAttribute>(
      {
          {"differs by 1e-6", [](auto&) {}, [](auto& a) { a.SetInstance(MakeColor({1e-6f, 0, 0, 0}).get()); }, {}, "(0,0,0,0)"},
          {"differs by 1e-4", [](auto&) {}, [](auto& a) { a.SetInstance(MakeColor({0, 1e-4f, 0, 0}).get()); }, {"changed", "value=(0,0.0001,0,0)"}, "(0,0.0001,0,0)"},
          {"ignore another kind", [](auto&) {}, [](auto& a) { FloatAttribute o; o.SetValue(1.0f); a.SetInstance(&o); }, {}, "(0,0,0,0)"},
      },
      std::function<std::string(const ColorAttribute&)>(state));
}

// Neither setting nor taking compares first, so equal vectors are announced too. UpdateInstance
// adds component by component where SetInstance replaces: (1,2,3) updated with (1,1,-3) gives
// (2,3,0). Another kind is ignored by both.
TEST(Vector3Attribute, AlwaysRaisesAndAddsOnUpdate) {
  const auto state = [](const Vector3Attribute& a) { return Text(a.Value()); };
  RunCases<Vector3Attribute>(
      {
          {"set the vector held", [](auto&) {}, [](auto& a) { a.SetValue({0, 0, 0}); }, {"changed", "value=(0,0,0)"}, "(0,0,0)"},
          {"take an equal vector", [](auto& a) { a.SetValue({1, 2, 3}); }, [](auto& a) { Vector3Attribute o; o.SetValue({1, 2, 3}); a.SetInstance(&o); }, {"changed", "value=(1,2,3)"}, "(1,2,3)"},
          {"update adds", [](auto& a) { a.SetValue({1, 2, 3}); }, [](auto& a) { Vector3Attribute o; o.SetValue({1, 1, -3}); a.UpdateInstance(&o); }, {"changed", "value=(2,3,0)"}, "(2,3,0)"},
          {"ignore another kind", [](auto&) {}, [](auto& a) { FloatAttribute o; a.SetInstance(&o); a.UpdateInstance(&o); }, {}, "(0,0,0)"},
      },
      std::function<std::string(const Vector3Attribute&)>(state));
}

// The variable has no equality skip on either path; taking from a different class changes nothing
// even though that class also holds a float.
TEST(GenericBases, VariableAnnouncesEveryAssignmentAndMarkerNothing) {
  const auto state = [](const TestVariable& a) { return Text(a.Value()); };
  RunCases<TestVariable>(
      {
          {"set the value held", [](auto&) {}, [](auto& a) { a.SetValue(0.0f); }, {"changed", "value=0"}, "0"},
          {"take an equal value", [](auto& a) { a.SetValue(2.0f); }, [](auto& a) { TestVariable o; o.SetValue(2.0f); a.SetInstance(&o); }, {"changed", "value=2"}, "2"},
          {"ignore another class", [](auto&) {}, [](auto& a) { FloatAttribute o; o.SetValue(2.0f); a.SetInstance(&o); }, {}, "0"},
      },
      std::function<std::string(const TestVariable&)>(state));

  // A marker is checked by counting OnChanged alone. Even an instance of its own class raises
  // nothing.
  TestMarker marker;
  int raised = 0;
  marker.OnChanged.Subscribe([&](IAttribute&) { ++raised; });
  TestMarker other;
  marker.SetInstance(&other);
  EXPECT_EQ(raised, 0);
}

TEST(ValueAttributes, AValueChangeSeenByOnChangedIsAlreadyStored) {
  // Subscribers of OnChanged read the new value; OnValueChanged gets the stored (clamped) one.
  IntAttribute a;
  // Starts at 0 so that the later request for 40 is a real change and is clamped to 10.
  Limit(a, 0, 10, 0);
  // Starts at -1, which the limits 0 to 10 rule out, so a callback that never ran cannot pass for
  // one that did.
  int seenInChanged = -1;
  // The cast holds because the only attribute subscribed to is an IntAttribute.
  a.OnChanged.Subscribe([&](IAttribute& changed) { seenInChanged = static_cast<IntAttribute&>(changed).Value(); });
  a.SetValue(40);
  EXPECT_EQ(seenInChanged, 10);
}
