/*
 * Loads a scene from JSON in which three kinds of provider name the objects to publish, and checks
 * that the registry offers those objects while the scene is loaded and null once it is unloaded.
 * The way runs from a content folder with a catalogue, through the scene loader and its injector,
 * to each provider's Construct. Types must be registered and the injector set before the load
 * begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Data/Basics/DataManager.h"
#include "Data/Installers/DataTypes.h"
#include "Data/Specifics/CameraProvider.h"
#include "Data/Specifics/SplinePathProvider.h"
#include "Data/Specifics/TransformProvider.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Paths/PathTypes.h"
#include "Engine/Rendering/Camera.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Implementations::Data;

namespace {

// A level scene with providers of each kind built so far.
const char* const kScene = R"({"$type": "Engine.SceneAsset, Engine", "objects": [
  {"name": "Main Camera", "components": [
     {"$type": "Engine.Camera, Engine"},
     {"$type": "Implementations.Data.CameraProvider, Game", "_id": "Main Camera", "_object": {"$ref": "Main Camera"}}]},
  {"name": "Canvas", "components": [
     {"$type": "Implementations.Data.TransformProvider, Game", "_id": "UI Hidden", "_object": {"$ref": "Canvas/Hidden"}}],
   "children": [{"name": "Hidden"}]},
  {"name": "Attack Zone", "components": [
     {"$type": "Engine.SplinePathComponent, Engine", "_path": {"_points": [[0, 0, 5], [4, 0, 5]]}},
     {"$type": "Implementations.Data.SplinePathProvider, Game", "_id": "Attack Zone Path",
      "_object": {"$ref": "Attack Zone"}}]}]})";

}  // namespace

TEST(DataProvider, ProvidersFromContentPublishWhenInjectedAndGoAbsentWithTheirScene) {
  // The scene names its components by type text, so the engine, path and data types all have to be
  // registered before it is read.
  TestSupport::RegisterEngineTypes();
  Engine::RegisterPathTypes(Engine::TypeRegistry::Instance());
  RegisterDataTypes(Engine::TypeRegistry::Instance());
  TestSupport::ContentFolder folder;
  folder.Write("level.json", kScene);
  folder.WriteCatalogue({{"Level", "level.json"}});
  TestSupport::SceneWorld world;
  world.content.Assets().LoadIndex(folder.CatalogueFile());

  // The scene's injection constructs each provider with the run's registry.
  DataManager data;
  // The checks are separate rather than chained, so an object that carries more than one kind of
  // provider would have each of them constructed.
  world.scenes.SetInjector([&](Engine::GameObject& object) {
    if (auto* camera = object.GetComponent<CameraProvider>()) camera->Construct(data);
    if (auto* transform = object.GetComponent<TransformProvider>()) transform->Construct(data);
    if (auto* path = object.GetComponent<SplinePathProvider>()) path->Construct(data);
  });

  std::vector<Engine::Camera*> cameras;
  // Subscribes before the scene exists, so the handler can hear the publication made during the
  // load.
  ASSERT_EQ(data.GetData<Engine::Camera>("Main Camera", [&](Engine::Camera* c) { cameras.push_back(c); }), nullptr);

  auto load = world.scenes.LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
  world.Step(2);
  // The result is read on the next line, so a failed load has to stop the test here.
  ASSERT_TRUE(load.Succeeded());
  Engine::Scene* level = world.scenes.FindScene(load.Result());
  ASSERT_NE(level, nullptr);

  Engine::Camera* camera = level->Find("Main Camera")->GetComponent<Engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // Exactly one entry: the camera is published once in the course of the load.
  EXPECT_EQ(cameras, (std::vector<Engine::Camera*>{camera}));
  EXPECT_EQ(data.GetData<Engine::Camera>("Main Camera"), camera);
  Engine::Transform* hidden = data.GetData<Engine::Transform>("UI Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->GetGameObject().Name(), "Hidden");
  const Engine::SplinePathComponent* path = data.GetData<Engine::SplinePathComponent>("Attack Zone Path");
  ASSERT_NE(path, nullptr);
  // The path has two points, (0, 0, 5) and (4, 0, 5); position 1 is its far end, which shows that
  // the points were read from the scene.
  EXPECT_EQ(path->EvaluatePosition(1.0f), glm::vec3(4, 0, 5));

  // No step is taken before the lookups, so the entries must be absent as soon as the unload is
  // requested.
  world.scenes.UnloadSceneAsync(*level);
  EXPECT_EQ(data.GetData<Engine::Camera>("Main Camera"), nullptr);
  EXPECT_EQ(data.GetData<Engine::Transform>("UI Hidden"), nullptr);
  EXPECT_EQ(data.GetData<Engine::SplinePathComponent>("Attack Zone Path"), nullptr);
  world.Step();
}
