#include "DpsManager/Installers/DpsManagerTypes.h"

#include "DpsManager/Basics/DpsData.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::DpsManager {

void RegisterDpsManagerTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using namespace Implementations::Fundamentals;
  registry.Register<DpsData>("Implementations.DpsManager.DpsData, Game", Bases<IData>{});
  registry.Register<DamageSourceAttribute>("Implementations.DpsManager.DamageSourceAttribute, Game",
                                           Bases<IAttribute>{});
}

}  // namespace Implementations::DpsManager
