/*
 * Checks the value a curve gives between, before and after its keys, and that its keys survive
 * JSON. The first test evaluates a table of curves at one time each; the second reads a curve from
 * text, writes it back and compares the two.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "Engine/Curves/KeyframeCurve.h"
#include "Engine/Serialization/JsonArchive.h"

using namespace Engine;

TEST(KeyframeCurve, EvaluatesBetweenKeysFromTheirTangents) {
  struct Case {
    const char* name;
    KeyframeCurve curve;
    float time;
    float expected;
  };
  // As an out tangent, infinity turns the segment into a step: at 0.9 the curve from 2 to 5 still
  // gives 2.
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"linear, middle", KeyframeCurve::Linear(0, 0, 2, 1), 1.0f, 0.5f},
      {"linear, before the first key", KeyframeCurve::Linear(0, 0, 2, 1), -3.0f, 0.0f},
      {"linear, after the last key", KeyframeCurve::Linear(0, 0, 2, 1), 5.0f, 1.0f},
      // Flat tangents ease in and out: smoothstep at a quarter is 0.15625.
      {"ease", KeyframeCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
      // A steep start: h10 * span * slope adds to the eased value (0.5 + 0.125 * 4).
      {"steep out tangent", KeyframeCurve({{0, 0, 0, 4}, {1, 1, 0, 0}}), 0.5f, 1.0f},
      {"infinite tangent holds", KeyframeCurve({{0, 2, 0, inf}, {1, 5, 0, 0}}), 0.9f, 2.0f},
      {"keys out of order are sorted", KeyframeCurve({{2, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}}), 1.5f, 1.0f},
      {"one key is constant", KeyframeCurve({{3, 7, 1, 1}}), 0.0f, 7.0f},
      {"no keys is zero", KeyframeCurve(), 1.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(KeyframeCurve, ReadsItsKeysFromContent) {
  KeyframeCurve curve;
  FromJson(ParseJson(R"({"_keys": [{"time": 1, "value": 2, "inTangent": 0, "outTangent": 0},
                                    {"time": 0, "value": 0, "outTangent": 1}]})",
                     "curve.json"),
           curve, "curve.json");
  ASSERT_EQ(curve.Keys().size(), 2u);
  // The JSON lists time 1 before time 0, so finding 0 first shows that reading sorts too.
  EXPECT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
  KeyframeCurve back;
  FromJson(ToJson(curve), back);
  // 0.3 lies inside the segment, where tangents count: the slope of 1 at the start adds 0.147 to 2
  // * 0.216, giving 0.579.
  EXPECT_FLOAT_EQ(back.Evaluate(0.3f), curve.Evaluate(0.3f));
}
