#pragma once

#include "Data/Specifics/DataProvider.h"
#include "Engine/Paths/SplinePathComponent.h"

namespace Implementations::Data {

/// Publishes a spline path placed in the scene ("Attack Zone Path").
class SplinePathProvider : public DataProvider<Engine::SplinePathComponent> {};

}  // namespace Implementations::Data
