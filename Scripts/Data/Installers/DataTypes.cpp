/*
 * Hands the three provider components and the registry's installer to the engine's type registry
 * in one call; further types of this module join the same list.
 */
#include "Data/Installers/DataTypes.h"

#include "Data/Installers/DataManagerInstaller.h"
#include "Data/Specifics/CameraProvider.h"
#include "Data/Specifics/SplinePathProvider.h"
#include "Data/Specifics/TransformProvider.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Data {

void RegisterDataTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<CameraProvider, SplinePathProvider, TransformProvider, DataManagerInstaller>(registry);
}

}  // namespace Implementations::Data
