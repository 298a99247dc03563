#pragma once

#include <string_view>

#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Rendering/Camera.h"

namespace Implementations::Data {

/// Publishes a camera ("Main Camera", "Always On Top Camera").
class CameraProvider : public DataProvider<Engine::Camera> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Data.CameraProvider, Game";
  using RegisteredBases = Engine::BasesOf<CameraProvider, Engine::Component>;
};

}  // namespace Implementations::Data
