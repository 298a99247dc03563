/*
 * Runs a key condition against a key state whose events are recorded between virtual frames, then
 * reads the same condition from JSON. An authored condition has no key state of its own: it
 * receives one when its parent is injected, and until then it answers false and logs a warning.
 * The order is therefore read, inject, run a frame, check.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "AIStateMachine/Installers/AIStateMachineTypes.h"
#include "AIStateMachine/Specifics/Conditions/KeyPressedCondition.h"
#include "AIStateMachine/Specifics/Conditions/NotCondition.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Input/KeyStateSource.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Engine/Time/FrameLoop.h"
#include "Support/ContentFolder.h"

using namespace Implementations::AI;
using Engine::Key;

namespace {

// The types are registered before the parse, as the `$type` names are looked up in the registry.
// The file name goes to both the parser and the reader, so an error from either can name it.
std::shared_ptr<IStateCondition> Read(const std::string& text) {
  TestSupport::RegisterEngineTypes();
  RegisterAIStateMachineTypes(Engine::TypeRegistry::Instance());
  std::shared_ptr<IStateCondition> condition;
  Engine::FromJson(Engine::ParseJson(text, "graph.json"), condition, "graph.json");
  return condition;
}

}  // namespace

TEST(KeyPressedCondition, HoldsFromTheFrameOfThePressUntilTheFrameOfTheRelease) {
  Engine::FrameLoop loop;
  Engine::KeyStateSource keys(loop);
  KeyPressedCondition space(Key::Space, keys);
  struct Step {
    const char* event;  // recorded before the frame
    bool holds;
  };
  // The press before the second frame holds in that frame and the next two without being repeated;
  // the release before the fifth ends it in that same frame.
  const Step steps[] = {{"", false}, {"press", true}, {"", true}, {"", true}, {"release", false}, {"", false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.event);
    if (std::string(step.event) == "press") keys.Press(Key::Space);
    if (std::string(step.event) == "release") keys.Release(Key::Space);
    loop.RunVirtualFrame();
    EXPECT_EQ(space.Check(), step.holds);
  }
  // Space was released above, so a true answer here could only come from the other key.
  keys.Press(Key::A);
  loop.RunVirtualFrame();
  EXPECT_FALSE(space.Check()) << "another key";
}

TEST(KeyPressedCondition, AnAuthoredConditionGetsTheKeyStateThroughItsParentsInjection) {
  const auto root = Read(R"({"$type": "Implementations.AI.NotCondition, Game",
      "_stateCondition": {"$type": "Implementations.AI.KeyPressedCondition, Game", "_key": "Left Shift"}})");
  Engine::FrameLoop loop;
  Engine::KeyStateSource keys(loop);
  Engine::ContainerBuilder builder;
  // Registered under the interface, so the condition does not depend on the concrete source.
  builder.RegisterInstance(keys).As<Engine::IKeyState>();
  const std::unique_ptr<Engine::Resolver> scope = builder.Build();
  // Only the not condition is handed to the scope; its child gets the key state through it.
  scope->Inject(dynamic_cast<Engine::IInjectable&>(*root));

  EXPECT_TRUE(root->Check());
  keys.Press(Key::LeftShift);
  loop.RunVirtualFrame();
  EXPECT_FALSE(root->Check()) << "the child reads the injected key state";

  const Engine::Json written = Engine::ToJson(root);
  // The key is written back as the name it was read from, not as a number.
  EXPECT_EQ(written["_stateCondition"]["_key"], "Left Shift");
}

TEST(KeyPressedCondition, AnUnknownKeyNameFailsTheReadNamingFileAndMember) {
  try {
    // "Left Shift" is a known name, while "Shift" alone is not and must not be taken for it.
    Read(R"({"$type": "Implementations.AI.KeyPressedCondition, Game", "_key": "Shift"})");
    FAIL() << "expected a JSON error";
  } catch (const Engine::JsonError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("graph.json"), std::string::npos) << message;
    EXPECT_NE(message.find("\"_key\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"Shift\""), std::string::npos) << message;
  }
}

TEST(KeyPressedCondition, WithoutAKeyStateItNeverHoldsAndSaysSoOnce) {
  KeyPressedCondition condition;
  // The capture stands before the first check, so that it sees the single warning for both checks.
  Engine::LogCapture log;
  EXPECT_FALSE(condition.Check());
  EXPECT_FALSE(condition.Check());
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}
