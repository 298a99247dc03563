/*
 * Enters the module's camera component in the type registry; the aspect maths needs no entry,
 * being plain static functions.
 */
#include "Cameras/Installers/CamerasTypes.h"

#include "Cameras/Specifics/SecondaryCameraScaleAdjuster.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Cameras {

void RegisterCamerasTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<SecondaryCameraScaleAdjuster>(registry);
}

}  // namespace Implementations::Cameras
