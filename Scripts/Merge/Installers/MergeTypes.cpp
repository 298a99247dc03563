/*
 * Adds the merge classes to a type registry, after the item classes.
 */
#include "Merge/Installers/MergeTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Items/Installers/ItemsTypes.h"
#include "Merge/Basics/IMergeRequirement.h"
#include "Merge/Basics/MergeConfig.h"
#include "Merge/Basics/MergeData.h"
#include "Merge/Basics/MergeSlot.h"
#include "Merge/Installers/MergeManagerInstaller.h"
#include "Merge/Specifics/Requirements/ItemIdRequirement.h"
#include "Merge/Specifics/Requirements/ItemLevelRequirement.h"
#include "Merge/Specifics/Requirements/ItemTypeRequirement.h"

namespace Implementations::Merge {

void RegisterMergeTypes(Engine::TypeRegistry& registry) {
  Items::RegisterItemsTypes(registry);
  // The requirement interface is listed beside its implementations. A new requirement class has to
  // be added here too, or this registry will not know it when a slot is read.
  Engine::RegisterTypes<IMergeRequirement, ItemIdRequirement, ItemLevelRequirement, ItemTypeRequirement, MergeSlot,
                        MergeData, MergeConfig, MergeManagerInstaller>(registry);
}

}  // namespace Implementations::Merge
