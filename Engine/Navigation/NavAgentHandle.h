#pragma once

#include "Engine/Core/Handle.h"

namespace Engine {

/// A weak reference to an agent of a `Crowd`; a destroyed agent's handle is reported invalid by its crowd.
using NavAgentHandle = Handle<struct NavAgentTag>;

}  // namespace Engine
