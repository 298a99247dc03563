/*
 * Registers the equipment tags and the stat view by name, together with the attribute model and UI
 * types they build on.
 */
#include "Equipments/Installers/EquipmentsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Equipments/Specifics/Views/AttributablePlayerStatsAttributeView.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "UI/Installers/UiTypes.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Equipments {

void RegisterEquipmentsTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterTypes<CharacteristicsTag, EquipmentsTag>(registry);
  UI::RegisterUiTypes(registry);
  // The view derives from `UI::AttributableView`, so the UI types are registered ahead of it.
  Engine::RegisterTypes<AttributablePlayerStatsAttributeView>(registry);
}

}  // namespace Implementations::Equipments
