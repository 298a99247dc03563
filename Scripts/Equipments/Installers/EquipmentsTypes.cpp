#include "Equipments/Installers/EquipmentsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Equipments/Specifics/Tags/EquipmentsTags.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"

namespace Implementations::Equipments {

void RegisterEquipmentsTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterTypes<CharacteristicsTag, EquipmentsTag>(registry);
}

}  // namespace Implementations::Equipments
