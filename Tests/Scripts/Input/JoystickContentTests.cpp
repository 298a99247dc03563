/*
 * Loads a level written as JSON through an asset catalogue and the type registry, plays a scripted
 * touch on it, and reads the outcome from the player's input axis. The test never links the
 * joystick to the player: a provider in the level publishes the joystick in a shared DataManager,
 * and the player's controller picks it up from there. The player is built first and the level is
 * loaded second, so the late arrival of the joystick is part of what is tested.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "Data/Basics/DataManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/KeyStateSource.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Input/Installers/InputTypes.h"
#include "Input/Specifics/InputAxisController.h"
#include "Input/Specifics/InputManager.h"
#include "Input/Specifics/Joystick.h"
#include "Input/Specifics/JoystickProvider.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

// The in-level screen as content: a full-screen joystick area with its base and stick,
// published as "Joystick"; the stick's response is 1 everywhere.
const char* const kScene = R"({"$type": "Engine.SceneAsset, Engine", "objects": [
  {"name": "Canvas", "components": [
     {"$type": "Engine.RectTransform, Engine"}, {"$type": "Engine.CanvasScaler, Engine"},
     {"$type": "Engine.Canvas, Engine"}],
   "children": [
     {"name": "Joystick", "components": [
        {"$type": "Engine.RectTransform, Engine", "_sizeDelta": [1080, 1920]},
        {"$type": "Engine.Image, Engine"},
        {"$type": "Implementations.Input.Joystick, Game", "_radius": 200,
         "_baseTransform": {"$ref": "Canvas/Joystick/Base"}, "_stickTransform": {"$ref": "Canvas/Joystick/Base/Stick"},
         "_smoothingCurve": {"_keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}},
        {"$type": "Implementations.Input.JoystickProvider, Game", "_id": "Joystick",
         "_object": {"$ref": "Canvas/Joystick"}}],
      "children": [{"name": "Base", "components": [{"$type": "Engine.RectTransform, Engine"}],
                    "children": [{"name": "Stick", "components": [{"$type": "Engine.RectTransform, Engine"}]}]}]}]}]})";

class Player : public Fundamentals::AttributableComponent {};

}  // namespace

TEST(JoystickContent, AScriptedDragOnTheAuthoredStickReachesThePlayerThroughTheRegistry) {
  // The scene text names its components by "$type" strings, so the engine and input types are
  // registered before anything is loaded.
  TestSupport::RegisterEngineTypes();
  Input::RegisterInputTypes(Engine::TypeRegistry::Instance());
  TestSupport::ContentFolder folder;
  folder.Write("level.json", kScene);
  folder.WriteCatalogue({{"Level", "level.json"}});
  TestSupport::SceneWorld world;
  world.content.Assets().LoadIndex(folder.CatalogueFile());
  Engine::KeyStateSource keys(world.loop);
  Engine::PointerSource pointers(world.loop);
  Input::InputManager input(world.loop, pointers);
  auto data = std::make_shared<Data::DataManager>();
  // The injector has to be set before the load, because it is how a JoystickProvider built from
  // the scene gets its data manager. The controller below is constructed with the same manager,
  // and that shared object is the only bridge between the two.
  world.scenes.SetInjector([&](Engine::GameObject& object) {
    if (auto* provider = object.GetComponent<Input::JoystickProvider>()) provider->Construct(*data);
  });

  // The player is there before the level: it learns of the joystick when it is published.
  Engine::GameObject& playerObject = world.Make("Player", nullptr, false);
  // The object stays inactive until its attribute, attributable and data manager are in place, so
  // the controller is fully wired when it is enabled.
  auto& player = playerObject.AddComponent<Player>();
  auto axis = std::make_shared<Combat::InputAxisAttribute>();
  player.AddAttribute<Gameplay::VariablesTag, Combat::InputAxisAttribute>(nullptr, axis);
  auto& controller = playerObject.AddComponent<Input::InputAxisController>();
  controller.SetAttributable(&player);
  controller.Construct(data);
  playerObject.SetActive(true);

  auto load = world.scenes.LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
  world.Step(2);
  ASSERT_TRUE(load.Succeeded());
  // The key is the provider's "_id" in the scene, not the name of the object, though both read
  // "Joystick" here.
  ASSERT_NE(data->GetData<Input::Joystick>("Joystick"), nullptr);

  // 100 px to the left of a press is half the authored radius.
  const std::uint64_t start = Engine::Time::FrameCount() + 1;
  // Script lines carry absolute frame numbers, so they are built from the current frame count
  // instead of being fixed. If start is 3, the press falls on frame 3 and the move on frame 4,
  // both within the three frames stepped below.
  Engine::ScriptedInput script(
      Engine::ScriptedInput::Parse(
          std::to_string(start) + " down 0 540 960\n" + std::to_string(start + 1) + " move 0 440 960\n", "drag.txt"),
      world.loop, keys, pointers);
  world.Step(3);
  // The finger goes from x = 540 to x = 440, and -100 / 200 = -0.5; the flat curve multiplies that
  // by 1 and leaves it alone.
  EXPECT_NEAR(glm::distance(axis->Value(), glm::vec3(-0.5f, 0, 0)), 0.0f, 1e-5f);
  EXPECT_TRUE(script.Finished());
}
