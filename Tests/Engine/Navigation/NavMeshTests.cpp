/*
 * Builds navigation meshes from small sources and checks point sampling, area masks, failed builds
 * and the reading of build settings from JSON. A mesh is built once and then queried with a point,
 * a radius and a mask; a successful query fills a hit with the position, distance and area. Bad
 * sources yield no mesh and an error in the log, whereas bad settings throw a JsonError that names
 * the file and the member.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Support/NavigationBuilders.h"

using namespace Engine;

TEST(NavMesh, SamplingFindsTheNearestPointWithinTheRadiusAndFailsBeyondIt) {
  const auto mesh = TestSupport::FloorWithWall();
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->PolygonCount(), 0);
  // The radius is a real distance in three axes. From (14, 0, 0) the walkable edge near x = 9.2 is
  // about 4.8 m away, so 5 m finds it and 4 m does not. From z = 0.2 inside the wall the side at z
  // = 1.1 is 0.9 m away and the opposite side 1.3 m, so the nearer one is expected.
  struct Case {
    const char* name;
    glm::vec3 point;
    float radius;
    bool found;
    glm::vec3 nearest;  // checked within 0.2 m; the surface lies up to one cell height (0.1 m) above the floor
  };
  const Case cases[] = {
      {"above the floor", {2, 2, -5}, 3.0f, true, {2, 0, -5}},
      {"above the floor, radius too small", {2, 2, -5}, 1.0f, false, {}},
      // The walkable edge lies an agent radius (0.5 m) and the rounding to whole cells inside the floor's edge.
      {"beside the floor", {14, 0, 0}, 5.0f, true, {9.2f, 0.1f, 0}},
      {"beside the floor, too far", {14, 0, 0}, 4.0f, false, {}},
      // Inside the wall the nearest walkable point is beside it.
      {"inside the wall", {0, 0, 0.2f}, 2.0f, true, {0, 0, 1.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    // A distance no successful sample can give, so the failure cases can tell whether the hit was
    // written to.
    hit.distance = -1.0f;
    ASSERT_EQ(mesh->SamplePosition(c.point, c.radius, kAllAreas, hit), c.found);
    if (!c.found) {
      EXPECT_EQ(hit.distance, -1.0f) << "a failed sample leaves the hit alone";
      continue;
    }
    EXPECT_NEAR(glm::distance(hit.position, c.nearest), 0.0f, 0.2f);
    EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
    EXPECT_LE(hit.distance, c.radius);
    EXPECT_EQ(hit.area, 0);
  }
}

TEST(NavMesh, AreaMasksLimitSamplingToTheirAreas) {
  NavMeshBuildSettings settings;
  settings.areas = {{"Walkable", 1.0f}, {"Mud", 3.0f}};
  NavMeshSource source;
  TestSupport::AddFloorSource(source, 5.0f, 0, {-5, 0, 0});  // x from -10 to 0
  TestSupport::AddFloorSource(source, 5.0f, 1, {5, 0, 0});   // x from 0 to 10
  const auto mesh = NavMesh::Build(source, settings);
  ASSERT_TRUE(mesh);

  NavMeshHit hit;
  ASSERT_TRUE(mesh->SamplePosition({3, 0, 0}, 1.0f, kAllAreas, hit));
  EXPECT_EQ(hit.area, 1);
  EXPECT_FALSE(mesh->SamplePosition({3, 0, 0}, 1.0f, 1u << 0, hit)) << "the mud is not in the mask";
  // The nearest ground of area 0 ends at x = 0, 3 m from the point. A radius of 1 m cannot reach
  // it and 4 m can, and the hit must then lie on that side of the border.
  ASSERT_TRUE(mesh->SamplePosition({3, 0, 0}, 4.0f, 1u << 0, hit));
  EXPECT_EQ(hit.area, 0);
  EXPECT_LE(hit.position.x, 0.01f);
}

TEST(NavMesh, InvalidSourcesAndSettingsBuildNothing) {
  // Must exist before the builds, since their error messages are counted at the end: one for each
  // of the three failures.
  LogCapture log;
  NavMeshSource empty;
  EXPECT_FALSE(NavMesh::Build(empty, {}));
  NavMeshSource unknownArea;
  // Area 3 is not defined by the default settings that this build uses.
  TestSupport::AddFloorSource(unknownArea, 5.0f, 3);
  EXPECT_FALSE(NavMesh::Build(unknownArea, {}));
  // A floor too small for the agent to stand on leaves nothing walkable.
  NavMeshSource tiny;
  TestSupport::AddFloorSource(tiny, 0.3f);
  EXPECT_FALSE(NavMesh::Build(tiny, {}));
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(NavMesh, BuildSettingsReadFromContentAndRejectBadValues) {
  NavMeshBuildSettings settings;
  FromJson(ParseJson(R"({"cellSize": 0.2, "agentRadius": 0.4,
                         "areas": [{"name": "Walkable", "cost": 1}, {"name": "Mud", "cost": 2.5}]})",
                     "nav.json"),
           settings, "nav.json");
  EXPECT_FLOAT_EQ(settings.cellSize, 0.2f);
  EXPECT_FLOAT_EQ(settings.agentRadius, 0.4f);
  EXPECT_FLOAT_EQ(settings.agentHeight, 2.0f) << "absent members keep their defaults";
  ASSERT_EQ(settings.areas.size(), 2u);
  EXPECT_EQ(settings.areas[1].name, "Mud");

  // Each row pairs a document with text its error must contain. The first also pins down the
  // beginning of the message, with the file name and the path of the object.
  const char* bad[][2] = {
      {R"({"cellSize": 0})", "nav.json: $: \"cellSize\" above 0, found 0"},
      {R"({"vertsPerPoly": 9})", "\"vertsPerPoly\" from 3 to 6, found 9"},
      {R"({"areas": [{"name": "Walkable", "cost": -1}]})", "\"areas\"[0].cost above 0, found -1"},
  };
  for (const auto& [json, expected] : bad) {
    // Fresh settings for each row keep a partly read document from affecting the next.
    NavMeshBuildSettings s;
    try {
      FromJson(ParseJson(json, "nav.json"), s, "nav.json");
      // Reached only when nothing was thrown, which would mean the bad value was accepted.
      ADD_FAILURE() << "accepted " << json;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}
