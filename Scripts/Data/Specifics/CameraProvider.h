#pragma once

#include "Data/Specifics/DataProvider.h"
#include "Engine/Rendering/Camera.h"

namespace Implementations::Data {

/// Publishes a camera ("Main Camera", "Always On Top Camera").
class CameraProvider : public DataProvider<Engine::Camera> {};

}  // namespace Implementations::Data
