/*
 * Reads the step that shows a UI element from JSON, as a scene file would supply it, and checks
 * both its run and its refusals. A recording UI manager notes each show and hide with the layer,
 * so the order and number of calls can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Gameplay/Specifics/Behaviours/LoadUIElementBehaviour.h"
#include "Support/ContentFolder.h"
#include "Support/RecordingUiManager.h"
#include "Support/SceneBuilders.h"

using namespace Implementations;

namespace {

// Registers the types before reading, because the step checks the type name against them while it
// is being read. The file name given to the archive is the one that error messages quote.
std::shared_ptr<Gameplay::LoadUIElementBehaviour> Read(const std::string& type, int layer) {
  TestSupport::RegisterEngineTypes();
  Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
  const Engine::Json json = {{"_type", type}, {"_layer", layer}};
  auto step = std::make_shared<Gameplay::LoadUIElementBehaviour>();
  Engine::JsonArchive archive = Engine::JsonArchive::Reader(json, "Level1.scene.json");
  step->Serialize(archive);
  return step;
}

TEST(LoadUIElementBehaviour, ShowsTheNamedElementOnItsLayerAndHidesItOnRelease) {
  TestSupport::SceneWorld world;
  std::vector<std::string> steps;
  auto ui = std::make_shared<TestSupport::RecordingUiManager>(steps);
  auto step = Read("Implementations.UI.LoadingScreen, Game", 10);
  step->Construct(ui);
  const auto shown = step->Execute({});
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());
  EXPECT_TRUE(step->Element().IsValid());
  EXPECT_TRUE(ui->IsShown());
  step->Release();
  // The first release has already hidden the element, so the record below must hold a single hide.
  step->Release();  // nothing left to hide
  EXPECT_EQ(steps, (std::vector<std::string>{"show 10", "hide 10"}));
}

TEST(LoadUIElementBehaviour, RefusesATypeThatIsNoUiElementNamingFileAndPath) {
  // Being registered is not enough: the second name belongs to a behaviour step, not to a UI
  // element.
  for (const std::string type :
       {"Implementations.UI.NoSuchScreen, Game", "Implementations.Gameplay.DelayBehaviour, Game", ""}) {
    SCOPED_TRACE(type);
    try {
      Read(type, 5);
      // Reached only if reading did not throw, which would let a bad type name go unnoticed until
      // the step runs.
      ADD_FAILURE() << "read without an error";
    } catch (const Engine::JsonError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Level1.scene.json"), std::string::npos) << message;
      EXPECT_NE(message.find("a registered UI element class"), std::string::npos) << message;
    }
  }
}

}  // namespace
