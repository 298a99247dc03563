#pragma once

#include <string_view>

#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Transform.h"

namespace Implementations::Data {

/// Publishes a transform, a position in a scene hierarchy (the hidden-UI parent, "UI Hidden").
class TransformProvider : public DataProvider<Engine::Transform> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Data.TransformProvider, Game";
  using RegisteredBases = Engine::BasesOf<TransformProvider, Engine::Component>;
};

}  // namespace Implementations::Data
