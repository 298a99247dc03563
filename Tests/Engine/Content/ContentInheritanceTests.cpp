/*
 * Writes small content files that name a base with "$base" and checks what
 * ContentInheritance::Read merges out of them. The good cases compare the whole merged JSON, so a
 * leftover key fails as surely as a missing one; the chained scene is then also loaded through the
 * scene loader. The bad cases walk a table of broken files, where the error must name the file,
 * the JSON path and the rule that was broken.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/ContentInheritance.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonError.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::ContentFolder;

namespace {

// A base with a root component, a labelled child and a second child of the same name.
const char* kBase = R"({"$type": "Engine.Prefab, Engine", "root": {"name": "Base", "layer": 3,
  "components": {"$values": [
    {"$type": "Engine.TextLabel, Engine", "_text": "base", "_color": [1, 1, 1, 1], "_nested": {"a": 1, "b": 2}},
    {"$type": "Engine.Camera, Engine", "_fieldOfView": 60}]},
  "children": [
    {"name": "Arm", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "left"}]},
    {"name": "Arm", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "right"}]},
    {"name": "Tail", "position": [0, 0, 1]},
    {"name": "Eye", "components": [{"$type": "Engine.TextLabel, Engine", "_target": {"$ref": "Base/Tail"}}]}]}})";

Json Parse(const std::string& text) { return ParseJson(text, "<test>"); }

}  // namespace

TEST(ContentInheritance, ADerivedPrefabStatesOnlyItsDifferences) {
  ContentFolder folder;
  folder.Write("Bases/Base.prefab.json", kBase);
  // Components are matched to the base by type and children by name, with repeats of a name paired
  // in order. The first Arm changes nothing and stands there only so that the second entry reaches
  // the second Arm.
  folder.Write("Derived.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "Bases/Base.prefab.json",
    "root": {"name": "Derived",
      "components": [{"$type": "Engine.TextLabel, Engine", "_text": "derived", "_nested": {"b": 5}},
                     {"$type": "Tests.Probe, Tests", "$add": true, "$after": "Engine.TextLabel, Engine"}],
      "children": [{"name": "Arm"}, {"name": "Arm", "position": [1, 0, 0]},
                   {"name": "Tail", "$remove": true},
                   {"name": "Fin", "$add": true, "$after": "Arm"}]}})");
  const Json merged = ContentInheritance::Read(folder.Root().string(), "Derived.prefab.json");

  // Objects merge key by key: "_nested" keeps a = 1 and takes b = 5, and keys not restated, such
  // as the layer, come from the base. The "$" markers of the derived file are used up. Fin lands
  // behind the first of the two Arms. The new root name is carried into references, so "Base/Tail"
  // becomes "Derived/Tail" even though Tail itself was removed.
  const Json expected = Parse(R"({"$type": "Engine.Prefab, Engine", "root": {"name": "Derived", "layer": 3,
    "components": {"$values": [
      {"$type": "Engine.TextLabel, Engine", "_text": "derived", "_color": [1, 1, 1, 1], "_nested": {"a": 1, "b": 5}},
      {"$type": "Tests.Probe, Tests"},
      {"$type": "Engine.Camera, Engine", "_fieldOfView": 60}]},
    "children": [
      {"name": "Arm", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "left"}]},
      {"name": "Fin"},
      {"name": "Arm", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "right"}], "position": [1, 0, 0]},
      {"name": "Eye", "components": [{"$type": "Engine.TextLabel, Engine", "_target": {"$ref": "Derived/Tail"}}]}]}})");
  EXPECT_EQ(merged, expected) << merged.dump(2);
}

TEST(ContentInheritance, ADerivedSceneChangesAddsAndRemovesObjectsOfItsBaseThroughAChain) {
  ContentFolder folder;
  folder.Write("One.scene.json", R"({"$type": "Engine.SceneAsset, Engine", "objects": [
    {"name": "Music", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "calm"}]},
    {"name": "Level", "children": [{"name": "Spawn", "position": [0, 0, 5]}]},
    {"name": "Cheats"}]})");
  // A "$values" wrapper and a plain array are interchangeable: a derived list may use either, and
  // the result keeps the form of the base.
  folder.Write("Two.scene.json", R"({"$type": "Engine.SceneAsset, Engine", "$base": "One.scene.json", "objects": {"$values": [
    {"name": "Level", "children": [{"name": "Spawn", "position": [0, 0, 9]}]},
    {"name": "Cheats", "$remove": true}]}})");
  // The middle file doesn't mention Music, yet it can be overridden here, because this file merges
  // onto the finished result of the one before it.
  folder.Write("Three.scene.json", R"({"$type": "Engine.SceneAsset, Engine", "$base": "Two.scene.json", "objects": [
    {"name": "Music", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "loud"}]},
    {"name": "Boss Arena", "$add": true}]})");
  const Json merged = ContentInheritance::Read(folder.Root().string(), "Three.scene.json");
  // Objects from the base keep their order, and the added one, which names no "$after", goes to
  // the end.
  const Json expected = Parse(R"({"$type": "Engine.SceneAsset, Engine", "objects": [
    {"name": "Music", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "loud"}]},
    {"name": "Level", "children": [{"name": "Spawn", "position": [0, 0, 9]}]},
    {"name": "Boss Arena"}]})");
  EXPECT_EQ(merged, expected) << merged.dump(2);

  // The loader reads scenes through their bases.
  TestSupport::RegisterEngineTypes();
  TestSupport::SceneWorld world;
  folder.WriteCatalogue({{"Three", "Three.scene.json"}});
  world.content.Assets().LoadIndex(folder.CatalogueFile());
  auto load = world.scenes.LoadSceneAsync("Three");
  // Two frames carry the scene load to its end.
  world.Step(2);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  Scene* scene = world.scenes.FindScene(load.Result());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Find("Music")->GetComponent<TextLabel>()->Text(), "loud");
  EXPECT_EQ(scene->Find("Level/Spawn")->GetTransform().LocalPosition().z, 9.0f);
  EXPECT_EQ(scene->Find("Cheats"), nullptr);
  EXPECT_NE(scene->Find("Boss Arena"), nullptr);
}

TEST(ContentInheritance, BadBasesNameTheFileAndThePath) {
  struct Case {
    const char* name;
    const char* file;       // the derived file read
    const char* errorFile;  // the file the error names
    const char* path;
    const char* expectation;
  };
  // In the loop the error belongs to LoopB although LoopA is read, since LoopB's "$base" closes
  // the circle. A wrong entry is named by its index in the derived file: the base has one Arm, so
  // children[0] finds it and children[1] fails. A wrong "$after" is reported at the list as a
  // whole.
  const Case cases[] = {
      {"missing base", "Missing.prefab.json", "Missing.prefab.json", "$.$base",
       "expected a base file, found none at 'Nowhere.prefab.json'"},
      {"loop of bases", "LoopA.prefab.json", "LoopB.prefab.json", "$.$base",
       "expected no loop of bases, found LoopA.prefab.json -> LoopB.prefab.json -> LoopA.prefab.json"},
      {"component the base lacks", "NoComponent.prefab.json", "NoComponent.prefab.json", "$.root.components[0]",
       "expected the base to have a component of type \"Engine.Camera, Engine\" to override, found none; mark a new "
       "entry \"$add\": true"},
      {"second child the base lacks", "NoChild.prefab.json", "NoChild.prefab.json", "$.root.children[1]",
       "expected the base to have an object named \"Arm\" (2 of them) to override"},
      {"scene object the base lacks", "Scene.scene.json", "Scene.scene.json", "$.objects[0]",
       "expected the base to have an object named \"Ghost\""},
      {"base of another type", "Mixed.scene.json", "Mixed.scene.json", "$.$base",
       "expected the base 'Base.prefab.json' to be a Engine.SceneAsset, Engine too"},
      {"base in a material", "Material.json", "Material.json", "$.$base", "expected a base only in a prefab or a scene"},
      {"base outside the content folder", "Outside.prefab.json", "Outside.prefab.json", "$.$base",
       "expected a path inside the content folder, found \"../Base.prefab.json\""},
      {"absolute base", "Absolute.prefab.json", "Absolute.prefab.json", "$.$base",
       "expected a path inside the content folder, found \"/etc/Base.prefab.json\""},
      {"place that is not there", "After.prefab.json", "After.prefab.json", "$.root.children.$after",
       "expected \"$after\" to name an entry of the list, found \"Leg\""},
  };
  ContentFolder folder;
  // One label component and one Arm are all that an override of this base can match.
  folder.Write("Base.prefab.json", R"({"$type": "Engine.Prefab, Engine", "root": {"name": "Base",
    "components": [{"$type": "Engine.TextLabel, Engine"}], "children": [{"name": "Arm"}]}})");
  folder.Write("Base.scene.json", R"({"$type": "Engine.SceneAsset, Engine", "objects": [{"name": "Music"}]})");
  // The empty root overrides nothing, which leaves the base path as the one thing wrong.
  folder.Write("Missing.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "Nowhere.prefab.json", "root": {}})");
  folder.Write("LoopA.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "LoopB.prefab.json", "root": {}})");
  folder.Write("LoopB.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "LoopA.prefab.json", "root": {}})");
  folder.Write("NoComponent.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "Base.prefab.json",
    "root": {"components": [{"$type": "Engine.Camera, Engine"}]}})");
  folder.Write("NoChild.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "Base.prefab.json",
    "root": {"children": [{"name": "Arm"}, {"name": "Arm"}]}})");
  folder.Write("Scene.scene.json", R"({"$type": "Engine.SceneAsset, Engine", "$base": "Base.scene.json",
    "objects": [{"name": "Ghost"}]})");
  // The base exists and is a proper prefab; only its type differs from the scene's.
  folder.Write("Mixed.scene.json", R"({"$type": "Engine.SceneAsset, Engine", "$base": "Base.prefab.json", "objects": []})");
  folder.Write("Material.json", R"({"$type": "Engine.Material, Engine", "$base": "Base.prefab.json"})");
  // This path and the absolute one below must be refused for where they point, not reported as a
  // missing file.
  folder.Write("Outside.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "../Base.prefab.json", "root": {}})");
  folder.Write("Absolute.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "/etc/Base.prefab.json", "root": {}})");
  folder.Write("After.prefab.json", R"({"$type": "Engine.Prefab, Engine", "$base": "Base.prefab.json",
    "root": {"children": [{"name": "Fin", "$add": true, "$after": "Leg"}]}})");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    try {
      ContentInheritance::Read(folder.Root().string(), test.file);
      // Reached only when Read returns; an exception of another type passes the handler and fails
      // the test too.
      ADD_FAILURE() << "expected a JsonError";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.File(), test.errorFile);
      EXPECT_EQ(error.Path(), test.path);
      // Searches for part of the text, so a case may state just the telling piece of a long
      // message.
      EXPECT_NE(error.Expectation().find(test.expectation), std::string::npos) << error.what();
    }
  }
}
