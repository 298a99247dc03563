/*
 * Loads a small scene from JSON through the catalogue and checks that the path component in it
 * answers in world space, not in the local space its points are written in. Types have to be
 * registered and the index read before the load starts, since the JSON names its types as text.
 * The load is then driven by stepping the world.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Paths/PathTypes.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Engine;

TEST(SplinePathComponent, SamplesInWorldSpaceAndComesFromContent) {
  TestSupport::RegisterEngineTypes();
  RegisterPathTypes(TypeRegistry::Instance());
  TestSupport::ContentFolder folder;
  // A 10 m barricade line along local +z, on an object at x = 10 turned to face +x.
  folder.Write("level.json", R"({"$type": "Engine.SceneAsset, Engine", "objects": [
    {"name": "Barricade", "position": [10, 0, 0], "rotation": [0, 90, 0], "components": [
      {"$type": "Engine.SplinePathComponent, Engine", "_path": {"_points": [[0, 0, 0], [0, 0, 4], [0, 0, 10]]}}]}]})");
  folder.WriteCatalogue({{"Level", "level.json"}});
  TestSupport::SceneWorld world;
  world.content.Assets().LoadIndex(folder.CatalogueFile());
  auto load = world.scenes.LoadSceneAsync("Level");
  world.Step(2);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  const auto* path = world.scenes.ActiveScene().Find("Barricade")->GetComponent<SplinePathComponent>();
  ASSERT_NE(path, nullptr);
  EXPECT_NEAR(glm::distance(path->EvaluatePosition(0.0f), glm::vec3(10, 0, 0)), 0.0f, 1e-4f);
  // Halfway along is local (0, 0, 5); turned 90 degrees about y that is (5, 0, 0), and the
  // object's x of 10 makes it 15.
  EXPECT_NEAR(glm::distance(path->EvaluatePosition(0.5f), glm::vec3(15, 0, 0)), 0.0f, 0.01f);
  EXPECT_NEAR(glm::distance(path->EvaluatePosition(1.0f), glm::vec3(20, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(path->EvaluateTangent(0.3f), glm::vec3(1, 0, 0)), 0.0f, 1e-3f);
}
