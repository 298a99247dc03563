/*
 * Checks how an animator controller is read from JSON and written back. The tests start from one
 * authored file, Dummy.controller.json, and share one type registry. The first reads it unchanged
 * and round-trips it; the other two damage a copy in memory and check the JsonError, whose file,
 * path and expectation tell an author where to look. Names, indices and times in the expectations
 * come from that authored file, so editing it can break them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Support/TestContent.h"

using namespace Engine;

namespace {

// Built once, on the first call, and shared as const by the tests, so no test can add types that
// another would then see.
const TypeRegistry& Registry() {
  static TypeRegistry registry = [] {
    TypeRegistry r;
    RegisterSceneTypes(r);
    RegisterAnimationTypes(r);
    return r;
  }();
  return registry;
}

const char* kDummy = "Animation/Dummy.controller.json";

}  // namespace

TEST(AnimatorController, ReadsAsARegisteredAssetAndWritesBackTheSameContent) {
  auto controller = TestSupport::LoadContent<AnimatorController>(kDummy, Registry());
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->Name(), "Dummy");
  EXPECT_EQ(controller->Layers().size(), 2u);
  // The result is the state's index within layer 0, so this also fixes the authored order of the
  // states.
  EXPECT_EQ(controller->FindState(0, "Attack"), 2);

  const Json written = ToJson(std::shared_ptr<AnimatorController>(controller), Registry());
  EXPECT_EQ(written[kTypeMember], "Engine.AnimatorController, Engine");
  // Written sequences sit in an object under kValuesMember, while the authored file holds plain
  // arrays.
  EXPECT_EQ(written["_parameters"][kValuesMember][0]["_type"], "Trigger") << "enums are written by name";
  std::shared_ptr<AnimatorController> again;
  FromJson(written, again, "written.json", Registry());
  // Compares two written forms, not the authored text, which may differ in layout while meaning
  // the same.
  EXPECT_EQ(ToJson(again, Registry()).dump(), written.dump());
}

TEST(AnimatorController, BadContentFailsNamingTheFileThePathAndTheExpectation) {
  struct Case {
    const char* pointer;  // where the authored controller is changed
    Json value;
    const char* path;
    const char* expectation;
  };
  // The reported path is not always the edited one: switching off an exit time is reported at the
  // transition's conditions, since either would do. One key time breaks two rules: -1 is out of
  // order and reported at that key, while 1.5 exceeds the clip's 1 s and is reported at the key
  // list. Likewise "Bigger" is no mode at all, while "Greater" is a mode that a Bool cannot use.
  const Case cases[] = {
      {"/_layers/0/_transitions/0/_to", "Nowhere", "$._layers[0]._transitions[0]._to", "expected a state of the layer"},
      {"/_layers/0/_transitions/1/_from", "Sleep", "$._layers[0]._transitions[1]._from",
       "expected a state of the layer"},
      {"/_layers/0/_transitions/2/_conditions/0/_parameter", "Jump",
       "$._layers[0]._transitions[2]._conditions[0]._parameter", "expected a parameter of the controller"},
      {"/_layers/0/_transitions/2/_conditions/0/_mode", "Greater", "$._layers[0]._transitions[2]._conditions[0]._mode",
       "expected If or IfNot for the Bool parameter \"Move\""},
      {"/_layers/0/_transitions/1/_conditions/0/_mode", "IfNot", "$._layers[0]._transitions[1]._conditions[0]._mode",
       "expected If for the Trigger parameter \"Attack\""},
      {"/_layers/0/_transitions/2/_conditions/0/_mode", "Bigger", "$._layers[0]._transitions[2]._conditions[0]._mode",
       "expected one of If, IfNot, Greater, Less, Equals, NotEqual"},
      {"/_layers/0/_transitions/4/_hasExitTime", false, "$._layers[0]._transitions[4]._conditions",
       "expected a condition or an exit time"},
      {"/_layers/0/_states/1/_name", "Idle", "$._layers[0]._states[1]._name", "expected a unique state name"},
      {"/_layers/0/_states/0/_clip", "Sleep", "$._layers[0]._states[0]._clip", "expected the name of a clip"},
      {"/_layers/0/_states/0/_speed", -1.0, "$._layers[0]._states[0]._speed", "expected a speed of 0 or more"},
      {"/_layers/1/_defaultState", "Reload", "$._layers[1]._defaultState", "expected a state of the layer"},
      {"/_parameters/1/_type", "Boolean", "$._parameters[1]._type", "expected one of Float, Int, Bool, Trigger"},
      {"/_parameters/2/_name", "Move", "$._parameters[2]._name", "expected a unique parameter name"},
      {"/_clips/0/_lengthSeconds", 0.0, "$._clips[0]._lengthSeconds", "expected a length above 0 seconds"},
      {"/_clips/2/_events/0/_timeSeconds", 2.0, "$._clips[2]._events[0]._timeSeconds",
       "expected a time within the clip's 0.75 s"},
      {"/_clips/4/_bones/0/_keys/1/_timeSeconds", -1.0, "$._clips[4]._bones[0]._keys[1]._timeSeconds",
       "expected key times of 0 s or more in ascending order"},
      {"/_clips/4/_bones/0/_keys/1/_timeSeconds", 1.5, "$._clips[4]._bones[0]._keys",
       "expected key times within the clip's 1 s"},
      {"/_layers", Json::array(), "$._layers", "expected at least one layer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    // Read afresh for each case, so that one case's damage does not reach the next.
    Json json = TestSupport::ReadContentJson(kDummy);
    // A pointer to a key that does not exist would add that key instead of failing, so the
    // pointers must match the authored layout.
    json[Json::json_pointer(c.pointer)] = c.value;
    std::shared_ptr<AnimatorController> controller;
    try {
      FromJson(json, controller, "Dummy.controller.json", Registry());
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "read without an error";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.File(), "Dummy.controller.json");
      EXPECT_EQ(error.Path(), c.path);
      // A substring is enough, so the message may say more than the table does.
      EXPECT_NE(error.Expectation().find(c.expectation), std::string::npos) << error.Expectation();
    }
  }
}

TEST(AnimatorController, PathsOfWrappedSequencesGoThroughValues) {
  Json json = TestSupport::ReadContentJson(kDummy);
  // The right-hand side copies the plain array into a new object before the assignment replaces
  // it, giving the wrapped form a written controller has.
  json["_layers"] = {{kTypeMember, "List"}, {kValuesMember, json["_layers"]}};
  json["_layers"][kValuesMember][0]["_transitions"][0]["_to"] = "Nowhere";
  std::shared_ptr<AnimatorController> controller;
  try {
    FromJson(json, controller, "Dummy.controller.json", Registry());
    ADD_FAILURE() << "read without an error";
  } catch (const JsonError& error) {
    // The path follows the JSON as it was given, so the wrapper's member appears in it, where the
    // same damage to the plain array gave `$._layers[0]`.
    EXPECT_EQ(error.Path(), "$._layers.$values[0]._transitions[0]._to");
  }
}
