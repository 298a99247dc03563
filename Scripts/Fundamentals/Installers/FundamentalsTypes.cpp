#include "Fundamentals/Installers/FundamentalsTypes.h"

#include <string>

#include "Characters/Specifics/Tags/CharactersTag.h"
#include "Equipments/Specifics/Tags/CharacteristicsTag.h"
#include "Equipments/Specifics/Tags/EquipmentsTag.h"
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
#include "Fundamentals/Specifics/Attributes/BoolAttribute.h"
#include "Fundamentals/Specifics/Attributes/BackgroundSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/IconSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshFilterAttribute.h"
#include "Fundamentals/Specifics/Attributes/NavigationAgentAttribute.h"
#include "Fundamentals/Specifics/Attributes/OutlineMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/ParticlesAttribute.h"
#include "Fundamentals/Specifics/Attributes/RendererAttribute.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkinnedMeshRendererAttribute.h"
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/StatIconSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Fundamentals/Specifics/Handlers/MaterialAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/MeshAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/SkinnedMeshAttributeHandler.h"
#include "Fundamentals/Specifics/Attributes/ClassUnitAttribute.h"
#include "Fundamentals/Specifics/Attributes/ColorAttribute.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemTypeAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaxLevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkillScaleStatusIdAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Attributes/SupportUpgradeStatusIdAttribute.h"
#include "Fundamentals/Specifics/Attributes/Vector3Attribute.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Handlers/AbstractHandler.h"
#include "Engine/Scene/SceneTypes.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/IntAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/StringAttributeHandler.h"
#include "Fundamentals/Specifics/Tags/DynamicsTag.h"
#include "Fundamentals/Specifics/Tags/StaticsTag.h"
#include "Gameplay/Specifics/Tags/EffectsTag.h"
#include "Gameplay/Specifics/Tags/ParametersTag.h"
#include "Gameplay/Specifics/Tags/StatusesTag.h"
#include "Gameplay/Specifics/Tags/VariablesTag.h"

namespace Implementations::Fundamentals {

namespace {
std::string Name(const char* qualifiedClass) { return std::string("Implementations.") + qualifiedClass + ", " + kGameModule; }
}  // namespace

void RegisterFundamentalsTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using namespace Implementations::Gameplay;
  using namespace Implementations::Equipments;
  using namespace Implementations::Characters;
  // Handlers are scene components: content may name them only as components.
  Engine::RegisterSceneTypes(registry);

  registry.Register<IData>(Name("Fundamentals.IData"));
  registry.Register<ITag>(Name("Fundamentals.ITag"));
  registry.Register<IAttribute>(Name("Fundamentals.IAttribute"));
  registry.Register<IAttributable>(Name("Fundamentals.IAttributable"), Bases<IData>{});
  registry.Register<IAttributableData>(Name("Fundamentals.IAttributableData"), Bases<IAttributable>{});

  registry.Register<StaticsTag>(Name("Fundamentals.StaticsTag"), Bases<ITag>{});
  registry.Register<DynamicsTag>(Name("Fundamentals.DynamicsTag"), Bases<ITag>{});
  registry.Register<VariablesTag>(Name("Gameplay.VariablesTag"), Bases<ITag>{});
  registry.Register<ParametersTag>(Name("Gameplay.ParametersTag"), Bases<ITag>{});
  registry.Register<EffectsTag>(Name("Gameplay.EffectsTag"), Bases<ITag>{});
  registry.Register<StatusesTag>(Name("Gameplay.StatusesTag"), Bases<ITag>{});
  registry.Register<CharacteristicsTag>(Name("Equipments.CharacteristicsTag"), Bases<ITag>{});
  registry.Register<EquipmentsTag>(Name("Equipments.EquipmentsTag"), Bases<ITag>{});
  registry.Register<CharactersTag>(Name("Characters.CharactersTag"), Bases<ITag>{});

  registry.Register<Attributable>(Name("Fundamentals.Attributable"), Bases<IAttributable>{});
  registry.Register<AttributableContainer>(Name("Fundamentals.AttributableContainer"), Bases<Attributable>{});
  registry.Register<AttributableData>(Name("Fundamentals.AttributableData"), Bases<Attributable, IData>{});
  registry.Register<AttributableAsset>(Name("Fundamentals.AttributableAsset"), Bases<IAttributable>{});
  registry.Register<AttributableAssetData>(Name("Fundamentals.AttributableAssetData"), Bases<AttributableAsset, IData>{});

  registry.Register<IntAttribute>(Name("Fundamentals.IntAttribute"), Bases<IAttribute>{});
  registry.Register<FloatAttribute>(Name("Fundamentals.FloatAttribute"), Bases<IAttribute>{});
  registry.Register<BoolAttribute>(Name("Fundamentals.BoolAttribute"), Bases<IAttribute>{});
  registry.Register<StringAttribute>(Name("Fundamentals.StringAttribute"), Bases<IAttribute>{});
  registry.Register<ColorAttribute>(Name("Fundamentals.ColorAttribute"), Bases<IAttribute>{});
  registry.Register<Vector3Attribute>(Name("Fundamentals.Vector3Attribute"), Bases<IAttribute>{});

  registry.Register<IdAttribute>(Name("Fundamentals.IdAttribute"), Bases<StringAttribute>{});
  registry.Register<NameAttribute>(Name("Fundamentals.NameAttribute"), Bases<StringAttribute>{});
  registry.Register<ClassUnitAttribute>(Name("Fundamentals.ClassUnitAttribute"), Bases<StringAttribute>{});
  registry.Register<LevelAttribute>(Name("Fundamentals.LevelAttribute"), Bases<IntAttribute>{});
  registry.Register<MaxLevelAttribute>(Name("Fundamentals.MaxLevelAttribute"), Bases<LevelAttribute>{});
  registry.Register<SkillScaleStatusIdAttribute>(Name("Fundamentals.SkillScaleStatusIdAttribute"), Bases<IAttribute>{});
  registry.Register<SupportUpgradeStatusIdAttribute>(Name("Fundamentals.SupportUpgradeStatusIdAttribute"),
                                                     Bases<IAttribute>{});
  registry.Register<ItemTypeAttribute>(Name("Fundamentals.ItemTypeAttribute"), Bases<IAttribute>{});

  registry.Register<SpriteAttribute>(Name("Fundamentals.SpriteAttribute"), Bases<IAttribute>{});
  registry.Register<MeshAttribute>(Name("Fundamentals.MeshAttribute"), Bases<IAttribute>{});
  registry.Register<MaterialAttribute>(Name("Fundamentals.MaterialAttribute"), Bases<IAttribute>{});
  registry.Register<SceneObjectAttribute>(Name("Fundamentals.SceneObjectAttribute"), Bases<IAttribute>{});
  registry.Register<MeshFilterAttribute>(Name("Fundamentals.MeshFilterAttribute"), Bases<IAttribute>{});
  registry.Register<RendererAttribute>(Name("Fundamentals.RendererAttribute"), Bases<IAttribute>{});
  registry.Register<TransformAttribute>(Name("Fundamentals.TransformAttribute"), Bases<IAttribute>{});
  registry.Register<BackgroundSpriteAttribute>(Name("Fundamentals.BackgroundSpriteAttribute"), Bases<SpriteAttribute>{});
  registry.Register<IconSpriteAttribute>(Name("Fundamentals.IconSpriteAttribute"), Bases<SpriteAttribute>{});
  registry.Register<StatIconSpriteAttribute>(Name("Fundamentals.StatIconSpriteAttribute"), Bases<SpriteAttribute>{});
  registry.Register<ItemMeshAttribute>(Name("Fundamentals.ItemMeshAttribute"), Bases<MeshAttribute>{});
  registry.Register<OutlineMeshAttribute>(Name("Fundamentals.OutlineMeshAttribute"), Bases<MeshAttribute>{});
  registry.Register<SkinnedMeshRendererAttribute>(Name("Fundamentals.SkinnedMeshRendererAttribute"),
                                                  Bases<RendererAttribute>{});
  registry.Register<NavigationAgentAttribute>(Name("Fundamentals.NavigationAgentAttribute"), Bases<IAttribute>{});
  registry.Register<ParticlesAttribute>(Name("Fundamentals.ParticlesAttribute"), Bases<IAttribute>{});

  registry.Register<AttributableComponent>(Name("Fundamentals.AttributableComponent"), Bases<IAttributable>{});
  registry.Register<AbstractHandler>(Name("Fundamentals.AbstractHandler"), Bases<Engine::Component>{});
  registry.Register<AttributeHandler>(Name("Fundamentals.AttributeHandler"), Bases<AbstractHandler>{});
  registry.Register<IntAttributeHandler>(Name("Fundamentals.IntAttributeHandler"), Bases<AttributeHandler>{});
  registry.Register<StringAttributeHandler>(Name("Fundamentals.StringAttributeHandler"), Bases<AttributeHandler>{});
  registry.Register<MaterialAttributeHandler>(Name("Fundamentals.MaterialAttributeHandler"), Bases<AttributeHandler>{});
  registry.Register<MeshAttributeHandler>(Name("Fundamentals.MeshAttributeHandler"), Bases<AttributeHandler>{});
  registry.Register<SkinnedMeshAttributeHandler>(Name("Fundamentals.SkinnedMeshAttributeHandler"), Bases<AttributeHandler>{});
}

}  // namespace Implementations::Fundamentals
