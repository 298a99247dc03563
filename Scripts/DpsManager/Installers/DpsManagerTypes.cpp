#include "DpsManager/Installers/DpsManagerTypes.h"

#include "DpsManager/Basics/DpsData.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::DpsManager {

void RegisterDpsManagerTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<DpsData, DamageSourceAttribute>(registry);
}

}  // namespace Implementations::DpsManager
