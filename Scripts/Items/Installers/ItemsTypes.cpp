/*
 * Fills two separate sets of types. RegisterItemsTypes adds the full set, with kinds,
 * configuration, filters and components, to the caller's registry. ItemRecordTypes keeps its own
 * short list for saved items, so a type added to the first does not become readable in a saved
 * item until it is added to the second as well.
 */
#include "Items/Installers/ItemsTypes.h"

#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/Attributable.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Basics/IItemsFilter.h"
#include "Items/Installers/ItemsManagerInstaller.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Items/Specifics/Attributes/DescriptionAttribute.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"
#include "Items/Specifics/Attributes/ScrollItemAttribute.h"
#include "Items/Specifics/Attributes/ShortNameAttribute.h"
#include "Items/Specifics/Attributes/StorageTypeAttribute.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Items/Specifics/Components/ItemsProvider.h"
#include "Items/Specifics/Components/ItemsReceiver.h"
#include "Items/Specifics/Components/MonoItemsContainer.h"
#include "Items/Specifics/Filters/ByAmountItemsFilter.h"
#include "Items/Specifics/Filters/ComplexItemsFilter.h"
#include "Items/Specifics/Filters/EmptyItemsFilter.h"

namespace Implementations::Items {

// The attribute model and the injection types go in ahead of the item types, which build on both:
// the attributes derive from the former, and ItemsManagerInstaller is an installer.
void RegisterItemsTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterInjectionTypes(registry);
  Engine::RegisterTypes<AmountAttribute, UniqueIdAttribute, StorageTypeAttribute, RarityAttribute,
                        CommonRarityAttribute, RareRarityAttribute, EpicRarityAttribute, ShortNameAttribute,
                        DescriptionAttribute, RestrictedToDropAttribute, MaxLevelEffectAttribute, ItemAttribute,
                        ScrollItemAttribute, CurrencyTypeAttribute, EquipmentTypeAttribute, WeaponTypeAttribute,
                        PistolTypeAttribute, RifleTypeAttribute, UZITypeAttribute, ArmorTypeAttribute,
                        HatTypeAttribute, BagTypeAttribute, SupportItemTypeAttribute, ScrollTypeAttribute,
                        ArmorScrollTypeAttribute, BagScrollTypeAttribute, HatScrollTypeAttribute,
                        WeaponScrollTypeAttribute, Item, ItemData, ItemsConfig, ItemsManagerInstaller>(registry);
  Engine::RegisterTypes<IItemsFilter, EmptyItemsFilter, ByIdItemsFilter, ByAmountItemsFilter, ComplexItemsFilter,
                        MonoItemsContainer, ItemsProvider, ItemsReceiver>(registry);
}

// Returns one registry shared by the whole process, by a reference that can be changed, so types
// that a feature adds stay there for later callers. Such additions must come before the first
// record that needs them is read.
Engine::TypeRegistry& ItemRecordTypes() {
  static Engine::TypeRegistry registry;
  // The initializer of a local static runs once, even when several threads arrive together, so the
  // list is filled on the first call and later calls go straight to the return. The registry is
  // declared above it because the lambda writes into it.
  static const bool filled = [] {
    // Holds the attributes that the Item constructors add (id, unique id, amount and level) along
    // with their tags and base types. A new attribute on owned items needs an entry here: a record
    // naming Item reads, while one naming ItemData fails.
    Engine::RegisterTypes<Engine::ISerializable, Fundamentals::IData, Fundamentals::ITag, Fundamentals::IAttribute,
                          Fundamentals::IAttributable, Fundamentals::Attributable, Fundamentals::StaticsTag,
                          Fundamentals::DynamicsTag, Fundamentals::StringAttribute, Fundamentals::IdAttribute,
                          Fundamentals::IntAttribute, Fundamentals::LevelAttribute, AmountAttribute,
                          UniqueIdAttribute, MaxLevelEffectAttribute, Item>(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

}  // namespace Implementations::Items
