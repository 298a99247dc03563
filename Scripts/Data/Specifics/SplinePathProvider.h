#pragma once

#include <string_view>

#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Paths/SplinePathComponent.h"

namespace Implementations::Data {

/// Publishes a spline path placed in the scene ("Attack Zone Path").
class SplinePathProvider : public DataProvider<Engine::SplinePathComponent> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Data.SplinePathProvider, Game";
  using RegisteredBases = Engine::BasesOf<SplinePathProvider, Engine::Component>;
};

}  // namespace Implementations::Data
