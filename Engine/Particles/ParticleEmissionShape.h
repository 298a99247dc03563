#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

/// Where a particle system's particles are born: at the system's own position (no frame),
/// or on the surface of a solid that moves with `frame` (a unit's body, say). The solid is
/// centred on the frame's origin and measured in the frame's local space, so the frame's
/// scale stretches it as it stretches the body drawn there.
struct ParticleEmissionShape {
  enum class Kind {
    Point,     ///< the system's position
    Box,       ///< size: the full extents along x, y and z
    Sphere,    ///< size: the diameters along x, y and z
    Capsule,   ///< size.x: the diameter, size.y: the whole height; along y
    Cylinder,  ///< size.x and size.z: the diameters, size.y: the height; along y
  };

  Kind kind = Kind::Point;
  glm::vec3 size{1.0f};
  ComponentHandle<Transform> frame;

  /// True when particles are born on a solid whose frame still exists.
  bool IsOnSurface() const { return kind != Kind::Point && frame.Get() != nullptr; }

  /// A point of the solid's surface in the frame's local space, the same for the same
  /// `seed` and spread evenly enough over the surface for a cloud of particles (the
  /// origin for `Point`).
  glm::vec3 LocalSurfacePoint(std::uint32_t seed) const;
};

}  // namespace Engine
