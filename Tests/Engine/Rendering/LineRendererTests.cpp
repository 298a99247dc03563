/*
 * Checks the ribbon a line renderer builds from its points, and how a line and its material come
 * out of content files. The first test runs one component through a table of point lists and
 * views, and measures the vertices that BuildRibbon appends. The second writes a prefab, a
 * material and a catalogue to a folder, loads and instantiates them, and then follows which
 * material each copy holds. It ends with reads that must fail with a message naming the file and
 * the member.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::ContentFolder;
using TestSupport::SceneWorld;

namespace {

// Normalizing a zero-length vector gives NaN, which is the likely result of a degenerate segment.
// Catching it here gives a clearer failure than the distance checks would.
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

const char* kBeamMaterial = R"({"$type": "Engine.Material, Engine", "_shader": "Unlit",
  "_colors": {"_Color": [1, 0.2, 0.1, 1]}, "_textureOffsets": {"_MainTex": [0.25, 0.5]}})";

// The material is referred to by its catalogue name, so the catalogue must list both entries
// before the prefab is loaded.
const char* kBeamPrefab = R"({"$type": "Engine.Prefab, Engine", "root": {
  "name": "Beam", "active": false,
  "components": [{"$type": "Engine.LineRenderer, Engine", "_positions": [[0, 1, 0], [0, 1, 5], [2, 1, 5]],
                  "_startWidth": 0.3, "_endWidth": 0.05, "_material": {"$asset": "BeamMaterial"}}]}})";

}  // namespace

TEST(LineRenderer, RibbonHasAQuadPerSegmentWidthsByLengthAndFacesTheView) {
  struct Quad {
    float widthA, widthB;  // full widths at the segment's ends
    // Texture coordinate along the line at each end, as a share of the line's whole length from 0
    // to 1.
    float uA, uB;
  };
  struct Case {
    const char* name;
    std::vector<glm::vec3> points;
    float startWidth, endWidth;
    LineView view;
    std::vector<Quad> quads;
  };
  const LineView above{{2.0f, 10.0f, 3.0f}};
  // With an orthographic view the line of sight is the same everywhere, here +Z, and a segment
  // running along Z is seen end-on.
  const LineView alongZ{{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, true};
  // Width and texture coordinate both go by distance along the line. In the bend the segments are
  // 4 and 6 long, so the corner lies at 4 / 10 = 0.4, and the width there is 2.0 + (0.0 - 2.0) *
  // 0.4 = 1.2. A segment skipped for being end-on still counts towards the length: the visible one
  // starts at 5 / 8. In the last case the camera stands on the line itself, which leaves no
  // sideways direction and so no quad.
  const std::vector<Case> cases = {
      {"one segment narrowing", {{0, 0, 0}, {0, 0, 10}}, 1.0f, 0.2f, above, {{1.0f, 0.2f, 0.0f, 1.0f}}},
      {"a bend: the width at the corner goes by length",
       {{0, 0, 0}, {4, 0, 0}, {4, 0, 6}},
       2.0f,
       0.0f,
       above,
       {{2.0f, 1.2f, 0.0f, 0.4f}, {1.2f, 0.0f, 0.4f, 1.0f}}},
      {"repeated points are skipped",
       {{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}},
       0.5f,
       0.5f,
       above,
       {{0.5f, 0.5f, 0.0f, 1.0f}}},
      {"every point the same", {{1, 1, 1}, {1, 1, 1}}, 0.5f, 0.5f, above, {}},
      {"a single point", {{1, 1, 1}}, 0.5f, 0.5f, above, {}},
      {"orthographic, the end-on segment is skipped",
       {{0, 0, 0}, {0, 0, 5}, {3, 0, 5}},
       1.0f,
       1.0f,
       alongZ,
       {{1.0f, 1.0f, 5.0f / 8.0f, 1.0f}}},
      {"the camera on the line's point", {{2, 10, 3}, {2, 10, 8}}, 1.0f, 1.0f, above, {}},
  };
  SceneWorld world;
  LineRenderer& line = world.Make("Line").AddComponent<LineRenderer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same component serves every case, so anything left over from the previous points would
    // show up here.
    line.SetPositions(c.points);
    line.SetStartWidth(c.startWidth);
    line.SetEndWidth(c.endWidth);
    std::vector<LineVertex> vertices(3);  // what was there stays
    // Each quad is two triangles of three vertices without an index list, hence six. The return
    // value is the number added and not the size of the vector.
    ASSERT_EQ(line.BuildRibbon(c.view, vertices), c.quads.size() * 6);
    ASSERT_EQ(vertices.size(), 3 + c.quads.size() * 6);
    for (std::size_t q = 0; q < c.quads.size(); ++q) {
      SCOPED_TRACE(q);
      // Steps over the three vertices that were already there.
      const LineVertex* v = &vertices[3 + q * 6];
      for (int i = 0; i < 6; ++i) ASSERT_TRUE(Finite(v[i].position));
      // Corners: v[0] and v[1] across the segment's start, v[5] and v[2] across its end.
      const glm::vec3 startCentre = (v[0].position + v[1].position) * 0.5f;
      const glm::vec3 endCentre = (v[5].position + v[2].position) * 0.5f;
      const glm::vec3 direction = glm::normalize(endCentre - startCentre);
      EXPECT_NEAR(glm::distance(v[0].position, v[1].position), c.quads[q].widthA, 1e-4f);
      EXPECT_NEAR(glm::distance(v[5].position, v[2].position), c.quads[q].widthB, 1e-4f);
      EXPECT_NEAR(v[0].uv.x, c.quads[q].uA, 1e-5f);
      EXPECT_NEAR(v[2].uv.x, c.quads[q].uB, 1e-5f);
      // The second texture coordinate runs across the width, from 0 on one edge to 1 on the other.
      EXPECT_EQ(v[0].uv.y, 0.0f);
      EXPECT_EQ(v[1].uv.y, 1.0f);
      // Facing: the width runs across the segment and across the line of sight.
      for (const auto& [a, b, centre] : {std::tuple{v[0], v[1], startCentre}, std::tuple{v[5], v[2], endCentre}}) {
        const glm::vec3 across = b.position - a.position;
        // A line that narrows to zero has both corners at the same point at that end, so there is
        // no direction to test. The bend ends this way.
        if (glm::length(across) < 1e-6f) continue;
        // In perspective the line of sight differs from point to point, so it is taken from the
        // camera to the centre of this end.
        const glm::vec3 sight = c.view.orthographic ? c.view.forward : centre - c.view.position;
        EXPECT_NEAR(glm::dot(glm::normalize(across), direction), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(glm::normalize(across), glm::normalize(sight)), 0.0f, 1e-4f);
      }
    }
  }
}

TEST(LineRenderer, ContentGivesPointsWidthsAndASharedMaterialEveryCopyKeepsAndScrollsOnItsOwn) {
  // The "$type" names in the JSON can only be resolved once the types are registered.
  TestSupport::RegisterEngineTypes();
  ContentFolder folder;
  folder.Write("beam.json", kBeamPrefab);
  folder.Write("beamMaterial.json", kBeamMaterial);
  folder.WriteCatalogue({{"Beam", "beam.json"}, {"BeamMaterial", "beamMaterial.json"}});
  SceneWorld world;
  world.content.Assets().LoadIndex(folder.CatalogueFile());
  auto prefab = world.content.Assets().Load<Prefab>("Beam");
  const auto shared = world.content.Assets().Load<Material>("BeamMaterial");
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.5f));

  LineRenderer& first = *prefab->Instantiate().GetComponent<LineRenderer>();
  ASSERT_EQ(first.PositionCount(), 3u);
  EXPECT_EQ(first.GetPosition(2), glm::vec3(2, 1, 5));
  EXPECT_FLOAT_EQ(first.StartWidth(), 0.3f);
  EXPECT_FLOAT_EQ(first.EndWidth(), 0.05f);
  // The same pointer, not an equal material: the catalogue hands one loaded asset to all who ask
  // for it.
  EXPECT_EQ(first.SharedMaterial(), shared);

  // The first line scrolls its own instance; a copy of it starts from the shared material.
  const std::shared_ptr<Material> instance = first.MaterialInstance();
  ASSERT_NE(instance, shared);
  EXPECT_EQ(first.MaterialInstance(), instance) << "one instance per line";
  instance->SetTextureOffset("_MainTex", {0.45f, 0.5f});
  // Changes the line after loading, so the copy's points show that it was made from the line's
  // present state and not from the prefab.
  first.SetPositionCount(2);
  first.SetPosition(1, {0, 1, 8});
  LineRenderer& copy = *world.scenes.Instantiate(first.GetGameObject()).GetComponent<LineRenderer>();
  EXPECT_EQ(copy.SharedMaterial(), shared);
  // Checked before the copy is asked for its own instance below; until then it draws with the
  // shared asset.
  EXPECT_EQ(copy.DrawnMaterial(), shared);
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.5f)) << "the instance scrolled, not the asset";
  EXPECT_EQ(copy.Positions(), first.Positions());
  EXPECT_FLOAT_EQ(copy.StartWidth(), 0.3f);
  EXPECT_FLOAT_EQ(copy.EndWidth(), 0.05f);
  EXPECT_NE(copy.MaterialInstance(), instance);
  // The new instance starts with the asset's values.
  EXPECT_EQ(copy.MaterialInstance()->GetColor("_Color"), shared->GetColor("_Color"));

  // A negative width is rejected while reading, and the message must lead an author to the file as
  // well as the member.
  for (const char* member : {"_startWidth", "_endWidth"}) {
    SCOPED_TRACE(member);
    LineRenderer bad;
    try {
      FromJson(ParseJson(std::string(R"({")") + member + R"(": -0.1})", "bad.line.json"), bad, "bad.line.json");
      ADD_FAILURE() << "expected the read to fail";
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find("bad.line.json"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(member), std::string::npos) << error.what();
    }
  }
}
