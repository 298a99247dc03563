#pragma once

#include "Engine/Core/Handle.h"

namespace Engine {

// Weak references to what the physics world owns. A handle whose thing was destroyed stays a
// harmless stale value that the world reports as invalid.
using ColliderHandle = Handle<struct ColliderTag>;
using RigidBodyHandle = Handle<struct RigidBodyTag>;
using JointHandle = Handle<struct JointTag>;

}  // namespace Engine
