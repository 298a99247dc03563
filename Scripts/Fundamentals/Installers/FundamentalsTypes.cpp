/*
 * Fills a type registry with the data, tag, attribute, container and handler classes of the
 * fundamentals. One function makes a series of registration calls on the registry it is given and
 * keeps no state of its own. The calls run from general to specific: scene types, then the base
 * interfaces, then the classes built on them, and components and handlers last. Classes are passed
 * as template arguments, so a class added to a list also needs its header included here.
 */
#include "Fundamentals/Installers/FundamentalsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Basics/Attributable.h"
#include "Fundamentals/Basics/AttributableAsset.h"
#include "Fundamentals/Basics/AttributableAssetData.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Basics/AttributableData.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Basics/IAttributableData.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/IData.h"
#include "Fundamentals/Basics/ITag.h"
#include "Fundamentals/Specifics/Attributes/BackgroundSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/BigIconAttribute.h"
#include "Fundamentals/Specifics/Attributes/BoolAttribute.h"
#include "Fundamentals/Specifics/Attributes/ClassUnitAttribute.h"
#include "Fundamentals/Specifics/Attributes/ColorAttribute.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IconSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemTypeAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaxLevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshFilterAttribute.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Attributes/NavigationAgentAttribute.h"
#include "Fundamentals/Specifics/Attributes/OutlineMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/ParticlesAttribute.h"
#include "Fundamentals/Specifics/Attributes/RendererAttribute.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkillScaleStatusIdAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkinnedMeshRendererAttribute.h"
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/StatIconSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Attributes/SupportUpgradeStatusIdAttribute.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Fundamentals/Specifics/Attributes/Vector3Attribute.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Handlers/AbstractHandler.h"
#include "Engine/Scene/SceneTypes.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/IntAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/MaterialAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/MeshAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/SkinnedMeshAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/StringAttributeHandler.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Fundamentals {

void RegisterFundamentalsTypes(Engine::TypeRegistry& registry) {
  // Handlers are scene components: content may name them only as components.
  Engine::RegisterSceneTypes(registry);
  // The interfaces name their own bases through RegisteredBases, and the list follows that chain:
  // IData comes before IAttributable, which derives from it, and IAttributableData comes after
  // IAttributable.
  Engine::RegisterTypes<IData, ITag, IAttribute, IAttributable, IAttributableData>(registry);

  // The feature folders register their own tags after these.
  Engine::RegisterTypes<StaticsTag, DynamicsTag>(registry);

  // Containers share the behaviour of IAttributable, which the first list has already registered
  // by this point.
  Engine::RegisterTypes<Attributable, AttributableContainer, AttributableData, AttributableAsset,
                        AttributableAssetData>(registry);

  // These come ahead of the more specific attributes because some of those derive from them:
  // IdAttribute, for example, has StringAttribute as its base, so its base is already in the
  // registry when its turn comes.
  Engine::RegisterTypes<IntAttribute, FloatAttribute, BoolAttribute, StringAttribute, ColorAttribute, Vector3Attribute>(
      registry);

  // Each attribute class must state its own kTypeName. Static members are inherited, so a class
  // that left it out would present its parent's name here, as IdAttribute would present that of
  // StringAttribute. Declaring through Cloneable likewise gives each class its own RegisteredBases
  // instead of the parent's.
  Engine::RegisterTypes<IdAttribute, NameAttribute, ClassUnitAttribute, LevelAttribute, MaxLevelAttribute,
                        SkillScaleStatusIdAttribute, SupportUpgradeStatusIdAttribute, ItemTypeAttribute>(registry);

  // An attribute class missing from these lists still compiles and works in containers, which tell
  // classes apart by their descriptors and not by this registry.
  Engine::RegisterTypes<SpriteAttribute, MeshAttribute, MaterialAttribute, SceneObjectAttribute, MeshFilterAttribute,
                        RendererAttribute, TransformAttribute, BackgroundSpriteAttribute, IconSpriteAttribute,
                        StatIconSpriteAttribute, ItemMeshAttribute, OutlineMeshAttribute, SkinnedMeshRendererAttribute,
                        NavigationAgentAttribute, ParticlesAttribute>(registry);
  Engine::RegisterTypes<BigIconAttribute>(registry);

  // This group relies on the scene types registered at the top, since handlers are scene
  // components; keep it after that call.
  Engine::RegisterTypes<AttributableComponent, AbstractHandler, AttributeHandler, IntAttributeHandler,
                        StringAttributeHandler, MaterialAttributeHandler, MeshAttributeHandler,
                        SkinnedMeshAttributeHandler>(registry);
}

}  // namespace Implementations::Fundamentals
