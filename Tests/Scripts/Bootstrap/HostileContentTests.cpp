/*
 * Feeds the asset and scene loaders content whose types are right but whose required parts are
 * missing or null. One table drives both ways of loading: a case is written to a private folder,
 * entered in a catalogue as "Hostile" and loaded by that name. An asset's failure arrives as an
 * exception and a scene's through the load operation, and both end in one error string that a
 * single check compares.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/ISerializable.h"
#include "Game/Installers/GameTypes.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

namespace {

// A scene whose one object carries the root scope with the given managers' installers.
std::string ScopeScene(const std::string& managersInstallers) {
  // The argument is spliced into the installers array, so it may be one entry, several separated
  // by commas, or null. The scope therefore sits at $.objects.$values[0].components.$values[0],
  // and installer n adds ._managersInstallers.$values[n].
  return R"({"$type": "Engine.SceneAsset, Engine", "objects": {"$values": [
    {"$type": "Engine.GameObject, Engine", "name": "Game Scope", "components": {"$values": [
      {"$type": "Implementations.Bootstrap.GameScope, Game",
       "_managersInstallers": {"$values": [)" +
         managersInstallers + "]}}]}}]}}";
}

// Content that reads as the right types but would fail later, when the game first uses it.
// Each must fail its load with the file, the JSON path and what was expected.
TEST(HostileContent, ContentThatWouldCrashLaterFailsItsLoadNamingFileAndPath) {
  struct Case {
    const char* name;
    bool scene;  // loaded as a scene, else as an asset
    std::string text;
    // Points at the object that lacks the part, not at the part itself. A null second entry of the
    // inner list is reported at $._conditions.$values[0], the object owning that list, and "entry
    // 1" stands in the expectation.
    std::string path;
    std::string expectation;  // a part of what was expected
  };
  const std::vector<Case> cases = {
      {"a negation without its child", false, R"({"$type": "Implementations.AI.NotCondition, Game"})", "$",
       "expected a condition in \"_stateCondition\", found no member"},
      {"a negation of null", false, R"({"$type": "Implementations.AI.NotCondition, Game", "_stateCondition": null})",
       "$", "expected a condition in \"_stateCondition\", found null"},
      {"a null entry of a nested condition list", false,
       R"({"$type": "Implementations.AI.OrCondition, Game", "_conditions": {"$values": [
           {"$type": "Implementations.AI.AndCondition, Game", "_conditions": {"$values": [
             {"$type": "Implementations.AI.TrueCondition, Game"}, null]}}]}})",
       "$._conditions.$values[0]", "expected a condition at \"_conditions\" entry 1, found null"},
      {"an installer without its configuration", false,
       R"({"$type": "Implementations.Levels.LevelsManagerInstaller, Game"})", "$",
       "expected \"_levelsConfig\" to name a LevelsConfig asset, found no member"},
      {"an installer with a null configuration", false,
       R"({"$type": "Implementations.Database.DatabaseManagerInstaller, Game", "_databaseConfig": null})", "$",
       "expected \"_databaseConfig\" to name a DatabaseConfig asset, found null"},
      {"levels without the key of their record", false,
       R"({"$type": "Implementations.Levels.LevelsConfig, Game", "_basicsLevelsDatas": {}})", "$",
       "expected \"_levelsDatabaseKey\": the non-empty name of the levels record, found no member"},
      {"levels with a null level", false,
       R"({"$type": "Implementations.Levels.LevelsConfig, Game", "_levelsDatabaseKey": "Levels",
           "_loopsLevelsDatas": {"1": null}})",
       "$", "expected a level at \"_loopsLevelsDatas\" key 1, found null"},
      {"an installer without its configuration in the root scope", true,
       ScopeScene(R"({"$type": "Implementations.Events.EventsManagerInstaller, Game"},
                     {"$type": "Implementations.Units.UnitsManagerInstaller, Game"})"),
       "$.objects.$values[0].components.$values[0]._managersInstallers.$values[1]",
       "expected \"_unitsConfig\" to name a UnitsConfig asset, found no member"},
      {"a null installer of the root scope", true, ScopeScene("null"), "$.objects.$values[0].components.$values[0]",
       "expected an installer at \"_managersInstallers\" entry 0, found null"},
  };
  // The content refers to types by name, so both sets are registered before the first load; once
  // is enough for all cases.
  TestSupport::RegisterEngineTypes();
  Implementations::Game::RegisterGameTypes(Engine::TypeRegistry::Instance());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder and world for every case let them share the name "Hostile" without one case's
    // load serving the next.
    TestSupport::ContentFolder folder;
    folder.Write("Hostile/content.json", c.text);
    folder.WriteCatalogue({{"Hostile", "Hostile/content.json"}});
    TestSupport::SceneWorld world;
    world.content.Assets().LoadIndex(folder.CatalogueFile());

    std::string error;
    if (c.scene) {
      // The call only starts the load; the steps after it let the load finish. IsDone is asserted
      // first, so that the result and error are not read from a load still under way.
      const auto load = world.scenes.LoadSceneAsync("Hostile", Engine::LoadSceneMode::Additive);
      world.Step(3);
      ASSERT_TRUE(load.IsDone());
      EXPECT_FALSE(load.Succeeded());
      // A failed load must not leave a half-built scene behind in the manager.
      EXPECT_EQ(world.scenes.FindScene(load.Result()), nullptr);
      error = load.Error();
    } else {
      try {
        world.content.Assets().Load<Engine::ISerializable>("Hostile");
        // This records a failure without leaving the block. The error then stays empty, so the
        // comparison at the end fails too.
        ADD_FAILURE() << "expected the load to fail";
      } catch (const std::exception& failure) {
        // Copied into the string because the text of what() lives no longer than the exception.
        error = failure.what();
      }
    }
    // For the first case the text sought is "Hostile/content.json: $: expected a condition in
    // ...". It is searched for as a part, so the message may hold more around it.
    EXPECT_NE(error.find("Hostile/content.json: " + c.path + ": " + c.expectation), std::string::npos) << error;
  }
}

}  // namespace
