// The engine's primitive shapes: their extents match their authored size, their
// normals are unit length and point out, and their triangles face outwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "Engine/Rendering/MeshGeometry.h"
#include "Engine/Serialization/JsonArchive.h"

using namespace Engine;

TEST(MeshGeometry, PrimitivesSpanTheirSizeWithOutwardUnitNormalsAndOutwardFacingTriangles) {
  struct Case {
    std::string name;
    PrimitiveShape shape;
    glm::vec3 size;
    glm::vec3 extents;  // full width along each axis
  };
  // The sizes differ by axis where the shape allows it, so swapped axes would be noticed. The
  // stretched sphere also shows that normals stay unit length under uneven scaling, and the plane
  // has no height at all.
  const std::vector<Case> cases = {
      {"box", PrimitiveShape::Box, {1, 2, 3}, {1, 2, 3}},
      {"sphere", PrimitiveShape::Sphere, {2, 2, 2}, {2, 2, 2}},
      {"stretched sphere", PrimitiveShape::Sphere, {1, 3, 2}, {1, 3, 2}},
      {"capsule", PrimitiveShape::Capsule, {1, 2, 1}, {1, 2, 1}},
      {"cylinder", PrimitiveShape::Cylinder, {1, 2, 0.5f}, {1, 2, 0.5f}},
      {"plane", PrimitiveShape::Plane, {4, 0, 6}, {4, 0, 6}},
      {"no shape is a box", PrimitiveShape::None, {1, 1, 1}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshGeometry g = MeshGeometry::Primitive(c.shape, c.size);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    // The bounds start inverted, so the first vertex replaces both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : g.vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      // Every shape is convex and centred: a normal never points towards the centre.
      if (c.shape != PrimitiveShape::Plane) {
        // The small negative limit leaves room for rounding where a normal is at right angles to
        // the position.
        EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f);
      }
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(high[axis] - low[axis], c.extents[axis], 1e-3f) << "axis " << axis;
      // The lowest and highest values cancel out only if the shape is centred on the origin: -1
      // and 1 add up to 0, while 0 and 2 would give 2.
      EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-3f) << "centred on axis " << axis;
    }
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
      ASSERT_LT(g.indices[i + 2], g.vertices.size());
      const MeshVertex& a = g.vertices[g.indices[i]];
      const MeshVertex& b = g.vertices[g.indices[i + 1]];
      const MeshVertex& d = g.vertices[g.indices[i + 2]];
      // The length of this vector is twice the triangle's area, and its direction depends on the
      // order of the corners.
      const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
      // Where two corners coincide the area is zero, and the cross product has no direction to
      // compare.
      if (glm::length(face) < 1e-9f) continue;  // a sliver at a pole
      // Clockwise seen from outside in this left-handed space: the cross product points in.
      EXPECT_LT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
    }
  }
}

TEST(Mesh, ContentNamesItsShapeAndAnUnknownShapeOrANegativeSizeFailsNamingTheMember) {
  Mesh mesh;
  // The height of 0 is accepted, so the limit on sizes lies below zero and not at it.
  FromJson(ParseJson(R"({"_name": "Floor", "_primitive": "Plane", "_size": [4, 0, 6]})", "floor.json"), mesh, "floor.json");
  EXPECT_EQ(mesh.Primitive(), PrimitiveShape::Plane);
  EXPECT_EQ(mesh.Size(), glm::vec3(4, 0, 6));

  struct Bad {
    std::string json;
    std::string expected;
  };
  for (const Bad& bad : std::vector<Bad>{{R"({"_primitive": "Cone"})", "_primitive"},
                                         {R"({"_primitive": "Box", "_size": [1, -1, 1]})", "_size"}}) {
    SCOPED_TRACE(bad.json);
    Mesh read;
    try {
      FromJson(ParseJson(bad.json, "bad.mesh.json"), read, "bad.mesh.json");
      // Reached only if nothing was thrown; without it, a read that accepts the bad value would
      // pass unnoticed.
      ADD_FAILURE() << "expected the read to fail";
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find("bad.mesh.json"), std::string::npos) << error.what();
      // The message must name the offending member too, so that an author can find it within the
      // file.
      EXPECT_NE(std::string(error.what()).find(bad.expected), std::string::npos) << error.what();
    }
  }
}
