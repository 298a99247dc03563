/*
 * Turns a seed into a repeatable point on the surface of a solid. LocalSurfacePoint seeds one Draw
 * and hands it to the helper for the chosen kind, which takes its random values from it in turn.
 * Solids made of several parts first pick a part by its share of the area, then a point on that
 * part, so a small face does not collect as many points as a large one.
 */
#include "Engine/Particles/ParticleEmissionShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTau = 6.2831853f;

// Three independent values in [0, 1) drawn from one seed.
struct Draw {
  explicit Draw(std::uint32_t seed) : state(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
  float Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
  }
  std::uint64_t state;
};

// A direction spread evenly over the unit sphere.
glm::vec3 SphereDirection(float u, float v) {
  // Equal steps of height cut a sphere into bands of equal area, so a uniform y gives an even
  // spread: u = 0.25 gives y = 0.5 and side of about 0.87.
  const float y = 1.0f - 2.0f * u;
  const float side = std::sqrt(std::max(1.0f - y * y, 0.0f));
  const float a = kTau * v;
  return {std::cos(a) * side, y, std::sin(a) * side};
}

glm::vec3 BoxPoint(glm::vec3 half, Draw& draw) {
  // A face chosen by its area, then a point on it.
  const float areas[3] = {half.y * half.z, half.x * half.z, half.x * half.y};  // faces across x, y, z
  const float total = areas[0] + areas[1] + areas[2];
  if (total <= 0.0f) return glm::vec3(0.0f);
  // With half extents (1, 2, 3) the areas are 6, 3 and 2; a pick of 7 passes the first, leaves 1
  // and stops at axis 1.
  float pick = draw.Next() * total;
  int axis = 0;
  while (axis < 2 && pick >= areas[axis]) pick -= areas[axis++];
  const float sign = draw.Next() < 0.5f ? -1.0f : 1.0f;
  const float s = draw.Next() * 2.0f - 1.0f;
  const float t = draw.Next() * 2.0f - 1.0f;
  switch (axis) {
    case 0: return {sign * half.x, s * half.y, t * half.z};
    case 1: return {s * half.x, sign * half.y, t * half.z};
    default: return {s * half.x, t * half.y, sign * half.z};
  }
}

glm::vec3 CapsulePoint(glm::vec3 size, Draw& draw) {
  const float radius = size.x * 0.5f;
  // A height below the diameter gives 0, which leaves a plain sphere.
  const float straight = std::max(size.y - size.x, 0.0f);  // the cylinder between the caps
  const float sideArea = kTau * radius * straight;
  const float capsArea = 2.0f * kTau * radius * radius;
  if (draw.Next() * (sideArea + capsArea) < sideArea) {
    const float a = kTau * draw.Next();
    return {std::cos(a) * radius, (draw.Next() - 0.5f) * straight, std::sin(a) * radius};
  }
  const glm::vec3 d = SphereDirection(draw.Next(), draw.Next());
  // The sphere is split at its equator and each half moved to its own end of the cylinder.
  return d * radius + glm::vec3(0.0f, (d.y >= 0.0f ? 0.5f : -0.5f) * straight, 0.0f);
}

glm::vec3 CylinderPoint(glm::vec3 size, Draw& draw) {
  const float rx = size.x * 0.5f, rz = size.z * 0.5f, height = size.y;
  const float sideArea = 0.5f * kTau * (rx + rz) * height;  // the ellipse's perimeter, near enough
  const float capsArea = kTau * rx * rz;
  const float a = kTau * draw.Next();
  if (draw.Next() * (sideArea + capsArea) < sideArea)
    return {std::cos(a) * rx, (draw.Next() - 0.5f) * height, std::sin(a) * rz};
  // The square root keeps the disc even: half the radius encloses a quarter of the area, and a
  // draw of 0.25 gives r = 0.5.
  const float r = std::sqrt(draw.Next());
  const float y = (draw.Next() < 0.5f ? -0.5f : 0.5f) * height;
  return {std::cos(a) * rx * r, y, std::sin(a) * rz * r};
}

}  // namespace

glm::vec3 ParticleEmissionShape::LocalSurfacePoint(std::uint32_t seed) const {
  Draw draw(seed);
  switch (kind) {
    case Kind::Point: return glm::vec3(0.0f);
    case Kind::Box: return BoxPoint(size * 0.5f, draw);
    case Kind::Sphere: return SphereDirection(draw.Next(), draw.Next()) * (size * 0.5f);
    case Kind::Capsule: return CapsulePoint(size, draw);
    case Kind::Cylinder: return CylinderPoint(size, draw);
  }
  return glm::vec3(0.0f);
}

}  // namespace Engine
