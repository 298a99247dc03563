#include "Equipments/Installers/EquipmentsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Equipments/Specifics/Tags/EquipmentsTags.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Equipments/Specifics/Views/AttributablePlayerStatsAttributeView.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::Equipments {

void RegisterEquipmentsTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterTypes<CharacteristicsTag, EquipmentsTag>(registry);
  UI::RegisterUiTypes(registry);
  Engine::RegisterTypes<AttributablePlayerStatsAttributeView>(registry);
}

}  // namespace Implementations::Equipments
