#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Clips everything below its element to the element's rectangle: drawing
/// (the window scissors it) and the UI raycast.
class RectMask : public Component {};

}  // namespace Engine
