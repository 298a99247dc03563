#pragma once

#include "Data/Specifics/DataProvider.h"
#include "Engine/Scene/Transform.h"

namespace Implementations::Data {

/// Publishes a transform, a position in a scene hierarchy (the hidden-UI parent, "UI Hidden").
class TransformProvider : public DataProvider<Engine::Transform> {};

}  // namespace Implementations::Data
