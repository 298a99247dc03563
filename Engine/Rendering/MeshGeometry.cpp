/*
 * Builds the vertex and index lists of the primitive shapes. Box and Plane place their corners
 * directly, while Sphere, Cylinder and Capsule describe a profile that AddRevolution sweeps around
 * the y axis. The builders need not care about triangle direction, because Primitive runs
 * FixWinding over the finished geometry; they must supply correct outward normals, since those
 * decide which way a triangle is turned.
 */
#include "Engine/Rendering/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace Engine {
namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 12;     // from pole to pole

void AddQuadIndices(MeshGeometry& g, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // a b c d go round the quad; two triangles a-b-c and a-c-d.
  g.indices.insert(g.indices.end(), {a, b, c, a, c, d});
}

// Orients a triangle so that it is clockwise seen from the side its vertex normals point to.
void FixWinding(MeshGeometry& g) {
  for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
    const MeshVertex& a = g.vertices[g.indices[i]];
    const MeshVertex& b = g.vertices[g.indices[i + 1]];
    const MeshVertex& c = g.vertices[g.indices[i + 2]];
    // Left-handed: clockwise seen from outside means the cross product points inwards.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping two corners reverses the triangle. A triangle without area gives a dot product of 0
    // and is left as it is.
    if (glm::dot(face, a.normal + b.normal + c.normal) > 0.0f) std::swap(g.indices[i + 1], g.indices[i + 2]);
  }
}

// Gives each face its own four vertices, 24 in all, because a corner shared between faces could
// not carry three different normals.
MeshGeometry Box(glm::vec3 size) {
  MeshGeometry g;
  const glm::vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = sign;
      // The other two axes follow cyclically: for axis 1 (y), u is 2 (z) and v is 0 (x). Opposite
      // faces list their corners in the same order, so one of each pair gets turned by FixWinding.
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      const auto base = static_cast<std::uint32_t>(g.vertices.size());
      const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& corner : corners) {
        glm::vec3 p = normal * h;
        p[u] = corner[0] * h[u];
        p[v] = corner[1] * h[v];
        g.vertices.push_back({p, normal, {(corner[0] + 1) * 0.5f, (corner[1] + 1) * 0.5f}});
      }
      AddQuadIndices(g, base, base + 1, base + 2, base + 3);
    }
  }
  return g;
}

// A surface of revolution about y: rings of (radius, y, normal in the ring's plane).
struct RingPoint {
  float radius;
  float y;
  glm::vec2 normal;  // (outward, up)
};

// Appends one surface, so calls can be combined in one geometry. The profile needs at least two
// points, since the texture v divides by the point count less one.
void AddRevolution(MeshGeometry& g, const std::vector<RingPoint>& profile) {
  const auto base = static_cast<std::uint32_t>(g.vertices.size());
  for (std::size_t r = 0; r < profile.size(); ++r) {
    // Runs to kSegments inclusive: the last vertex repeats the first position but has u = 1
    // instead of 0, so the texture does not run backwards across the seam. Each ring therefore has
    // 25 vertices, which is the stride below.
    for (int s = 0; s <= kSegments; ++s) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
      const float cx = std::cos(angle);
      const float cz = std::sin(angle);
      const RingPoint& p = profile[r];
      g.vertices.push_back({{cx * p.radius, p.y, cz * p.radius},
                            glm::normalize(glm::vec3{cx * p.normal.x, p.normal.y, cz * p.normal.x}),
                            {static_cast<float>(s) / kSegments, static_cast<float>(r) / static_cast<float>(profile.size() - 1)}});
    }
  }
  const std::uint32_t stride = kSegments + 1;
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      const std::uint32_t a = base + r * stride + s;
      const std::uint32_t b = base + (r + 1) * stride + s;
      // A ring of radius 0 is a pole: one triangle per segment instead of a quad.
      if (profile[r].radius == 0.0f) {
        g.indices.insert(g.indices.end(), {a, b, b + 1});
      } else if (profile[r + 1].radius == 0.0f) {
        g.indices.insert(g.indices.end(), {a, b, a + 1});
      } else {
        AddQuadIndices(g, a, b, b + 1, a + 1);
      }
    }
  }
}

// Stretches a unit shape to `size`; normals follow the inverse stretch.
void Scale(MeshGeometry& g, glm::vec3 size) {
  // Normals take the inverse stretch to stay perpendicular to the surface: with size (2, 1, 1) a
  // normal of (0.707, 0.707, 0) becomes about (0.447, 0.894, 0). The lower bound avoids dividing
  // by zero for a flattened shape.
  const glm::vec3 inverse = 1.0f / glm::max(size, glm::vec3(1e-6f));
  for (MeshVertex& v : g.vertices) {
    v.position *= size;
    v.normal = glm::normalize(v.normal * inverse);
  }
}

MeshGeometry Sphere(glm::vec3 size) {
  MeshGeometry g;
  std::vector<RingPoint> profile;
  for (int r = 0; r <= kRings; ++r) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(r) / kRings;  // 0 at the bottom pole
    // The poles are set to exactly 0 because AddRevolution compares the radius with 0, and the
    // sine of a rounded pi is not exactly 0.
    const float radius = r == 0 || r == kRings ? 0.0f : std::sin(polar) * 0.5f;
    profile.push_back({radius, -std::cos(polar) * 0.5f, {std::sin(polar), -std::cos(polar)}});
  }
  AddRevolution(g, profile);
  Scale(g, size);
  return g;
}

// Uses separate surfaces for the side and the two caps, so the rim has both a sideways and a
// vertical normal and stays a sharp edge.
MeshGeometry Cylinder(glm::vec3 size) {
  MeshGeometry g;
  AddRevolution(g, {{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}});
  AddRevolution(g, {{0.0f, -0.5f, {0, -1}}, {0.5f, -0.5f, {0, -1}}});
  AddRevolution(g, {{0.5f, 0.5f, {0, 1}}, {0.0f, 0.5f, {0, 1}}});
  Scale(g, size);
  return g;
}

// Works in final sizes instead of calling Scale, which would squash the round ends. Size (1, 3, 1)
// gives radius 0.5 and a half straight part of 1, so y runs from -1.5 to 1.5. A height below the
// diameter gives a sphere.
MeshGeometry Capsule(glm::vec3 size) {
  MeshGeometry g;
  const float radius = size.x * 0.5f;
  const float straight = std::max(size.y - size.x, 0.0f) * 0.5f;  // half the straight part
  std::vector<RingPoint> profile;
  const int half = kRings / 2;
  for (int r = 0; r <= half; ++r) {  // bottom hemisphere, pole first
    const float polar = 0.5f * std::numbers::pi_v<float> * static_cast<float>(r) / half;
    profile.push_back({r == 0 ? 0.0f : std::sin(polar) * radius, -straight - std::cos(polar) * radius,
                       {std::sin(polar), -std::cos(polar)}});
  }
  // The equator appears in both loops, at -straight and at +straight; the band between those two
  // rings forms the cylindrical wall.
  for (int r = 0; r <= half; ++r) {  // top hemisphere, equator first
    const float polar = 0.5f * std::numbers::pi_v<float> * (1.0f + static_cast<float>(r) / half);
    profile.push_back({r == half ? 0.0f : std::sin(polar) * radius, straight - std::cos(polar) * radius,
                       {std::sin(polar), -std::cos(polar)}});
  }
  AddRevolution(g, profile);
  return g;
}

// A single quad at y = 0; size.y is not used.
MeshGeometry Plane(glm::vec3 size) {
  MeshGeometry g;
  const float x = size.x * 0.5f;
  const float z = size.z * 0.5f;
  const glm::vec3 up{0, 1, 0};
  g.vertices = {{{-x, 0, -z}, up, {0, 0}}, {{x, 0, -z}, up, {1, 0}}, {{x, 0, z}, up, {1, 1}}, {{-x, 0, z}, up, {0, 1}}};
  AddQuadIndices(g, 0, 1, 2, 3);
  return g;
}

}  // namespace

MeshGeometry MeshGeometry::Primitive(PrimitiveShape shape, glm::vec3 size) {
  MeshGeometry g;
  switch (shape) {
    case PrimitiveShape::None:
    case PrimitiveShape::Box:
      g = Box(size);
      break;
    case PrimitiveShape::Sphere:
      g = Sphere(size);
      break;
    case PrimitiveShape::Capsule:
      g = Capsule(size);
      break;
    case PrimitiveShape::Cylinder:
      g = Cylinder(size);
      break;
    case PrimitiveShape::Plane:
      g = Plane(size);
      break;
  }
  // Must come last, once all vertices and indices are in place.
  FixWinding(g);
  return g;
}

}  // namespace Engine
