#include "Status/Installers/StatusTypes.h"

#include <string>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Status/Basics/AttributeController.h"
#include "Status/Basics/AttributeOperationData.h"
#include "Status/Basics/IAttributeController.h"
#include "Status/Basics/IImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesSelectedAttribute.h"
#include "Status/Basics/OperationData.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Basics/OperationDataAttribute.h"
#include "Status/Specifics/StatusesDamageReceiver.h"
#include "Status/Basics/DamageAttribute.h"
#include "Status/Specifics/Handlers/FireGunBurnAttributeHandler.h"
#include "Status/Specifics/Handlers/MolotovBurnAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Status/Specifics/Attributes/BurnAttribute.h"
#include "Status/Specifics/Attributes/BurnDamageAttribute.h"
#include "Status/Specifics/Attributes/BurnDurationAttribute.h"
#include "Status/Specifics/Attributes/BurnTickRateAttribute.h"
#include "Status/Specifics/Attributes/CheerAttackRateMultiplierAttribute.h"
#include "Status/Specifics/Attributes/CheerBuffAttribute.h"
#include "Status/Specifics/Attributes/CheerBuffDurationAttribute.h"
#include "Status/Specifics/Attributes/CheerDamageMultiplierAttribute.h"
#include "Status/Specifics/Attributes/FireGunBurnAttribute.h"
#include "Status/Specifics/Attributes/MegaphoneSlowDurationAttribute.h"
#include "Status/Specifics/Attributes/MegaphoneSlowMultiplierAttribute.h"
#include "Status/Specifics/Attributes/MolotovBurnAttribute.h"
#include "Status/Specifics/Attributes/SlowEffectAttribute.h"
#include "Status/Specifics/Attributes/StatusEffectAttribute.h"
#include "Status/Specifics/Attributes/StunAttribute.h"
#include "Status/Specifics/Attributes/StunDurationAttribute.h"
#include "Status/Specifics/Attributes/ToxinAttribute.h"
#include "Status/Specifics/Attributes/ToxinDamageAttribute.h"
#include "Status/Specifics/Attributes/ToxinDurationAttribute.h"
#include "Status/Specifics/Attributes/ToxinExplosionRadiusAttribute.h"
#include "Status/Specifics/Attributes/ToxinTickRateAttribute.h"
#include "Status/Basics/StatusData.h"
#include "Status/Basics/StatusesConfig.h"
#include "Status/Basics/TemporaryImmuneStatusData.h"
#include "Status/Installers/StatusesManagerInstaller.h"
#include "Status/Specifics/StatusesController.h"
#include "Status/Specifics/Handlers/BurnAttributeHandler.h"
#include "Status/Specifics/Handlers/CheerBuffAttributeHandler.h"
#include "Status/Specifics/Handlers/ParticleEffectHandler.h"
#include "Status/Specifics/Handlers/SlowEffectAttributeHandler.h"
#include "Status/Specifics/Handlers/StunAttributeHandler.h"
#include "Status/Specifics/Handlers/ToxinAttributeHandler.h"
#include "Status/Specifics/Handlers/ToxinProjectileAttributeHandler.h"
#include "Engine/Injection/IInstaller.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Status {

namespace {
std::string Name(const char* className) {
  return std::string("Implementations.Status.") + className + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterStatusTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::ISerializable;
  using Fundamentals::IAttribute;

  registry.Register<Engine::IInstaller>("Engine.IInstaller, Engine");  // also done by the application core
  registry.Register<OperationData>(Name("OperationData"), Bases<ISerializable>{});
  registry.Register<AttributeOperationData>(Name("AttributeOperationData"), Bases<ISerializable>{});
  registry.Register<OperationDataAttribute>(Name("OperationDataAttribute"), Bases<IAttribute>{});
  registry.Register<IAttributeController>(Name("IAttributeController"));
  registry.Register<AttributeController>(Name("AttributeController"), Bases<IAttributeController, ISerializable>{});
  Engine::RegisterComponent<AttributesController>(registry, Name("AttributesController"), Bases<Engine::Component>{});

  registry.Register<IImposedStatusesAttribute>(Name("IImposedStatusesAttribute"));
  registry.Register<ImposedStatusesAttribute>(Name("ImposedStatusesAttribute"), Bases<IAttribute, IImposedStatusesAttribute>{});
  registry.Register<ImposedStatusesSelectedAttribute>(Name("ImposedStatusesSelectedAttribute"),
                                                      Bases<IAttribute, IImposedStatusesAttribute>{});

  registry.Register<TemporaryImmuneStatusData>(Name("TemporaryImmuneStatusData"), Bases<ISerializable>{});
  registry.Register<StatusData>(Name("StatusData"), Bases<ISerializable>{});
  registry.Register<StatusesConfig>(Name("StatusesConfig"), Bases<ISerializable>{});
  registry.Register<StatusesManagerInstaller>(Name("StatusesManagerInstaller"), Bases<ISerializable, Engine::IInstaller>{});
  Engine::RegisterComponent<StatusesController>(registry, Name("StatusesController"), Bases<Engine::Component>{});

  registry.Register<StatusEffectAttribute>(Name("StatusEffectAttribute"), Bases<IAttribute>{});
  registry.Register<BurnAttribute>(Name("BurnAttribute"), Bases<StatusEffectAttribute>{});
  registry.Register<FireGunBurnAttribute>(Name("FireGunBurnAttribute"), Bases<BurnAttribute>{});
  registry.Register<MolotovBurnAttribute>(Name("MolotovBurnAttribute"), Bases<BurnAttribute>{});
  registry.Register<ToxinAttribute>(Name("ToxinAttribute"), Bases<StatusEffectAttribute>{});
  registry.Register<SlowEffectAttribute>(Name("SlowEffectAttribute"), Bases<StatusEffectAttribute>{});
  registry.Register<StunAttribute>(Name("StunAttribute"), Bases<StatusEffectAttribute>{});
  registry.Register<CheerBuffAttribute>(Name("CheerBuffAttribute"), Bases<StatusEffectAttribute>{});

  registry.Register<BurnDamageAttribute>(Name("BurnDamageAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<BurnTickRateAttribute>(Name("BurnTickRateAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<ToxinDamageAttribute>(Name("ToxinDamageAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<ToxinTickRateAttribute>(Name("ToxinTickRateAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<ToxinDurationAttribute>(Name("ToxinDurationAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<ToxinExplosionRadiusAttribute>(Name("ToxinExplosionRadiusAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<CheerBuffDurationAttribute>(Name("CheerBuffDurationAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<BurnDurationAttribute>(Name("BurnDurationAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<StunDurationAttribute>(Name("StunDurationAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<MegaphoneSlowDurationAttribute>(Name("MegaphoneSlowDurationAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<MegaphoneSlowMultiplierAttribute>(Name("MegaphoneSlowMultiplierAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<CheerDamageMultiplierAttribute>(Name("CheerDamageMultiplierAttribute"), Bases<Fundamentals::FloatAttribute>{});
  registry.Register<CheerAttackRateMultiplierAttribute>(Name("CheerAttackRateMultiplierAttribute"), Bases<Fundamentals::FloatAttribute>{});

  registry.Register<DamageAttribute>(Name("DamageAttribute"), Bases<Fundamentals::FloatAttribute>{});
  Engine::RegisterComponent<StatusesDamageReceiver>(registry, Name("StatusesDamageReceiver"), Bases<Engine::Component>{});
  Engine::RegisterComponent<FireGunBurnAttributeHandler>(registry, Name("FireGunBurnAttributeHandler"),
                                                         Bases<Fundamentals::AttributeHandler>{});
  Engine::RegisterComponent<MolotovBurnAttributeHandler>(registry, Name("MolotovBurnAttributeHandler"),
                                                         Bases<Fundamentals::AttributeHandler>{});
  Engine::RegisterComponent<ToxinAttributeHandler>(registry, Name("ToxinAttributeHandler"),
                                                   Bases<Fundamentals::AttributeHandler>{});
  Engine::RegisterComponent<ParticleEffectHandler>(registry, Name("ParticleEffectHandler"),
                                                   Bases<Fundamentals::AttributeHandler>{});
  Engine::RegisterComponent<BurnAttributeHandler>(registry, Name("BurnAttributeHandler"), Bases<ParticleEffectHandler>{});
  Engine::RegisterComponent<SlowEffectAttributeHandler>(registry, Name("SlowEffectAttributeHandler"),
                                                        Bases<ParticleEffectHandler>{});
  Engine::RegisterComponent<StunAttributeHandler>(registry, Name("StunAttributeHandler"), Bases<ParticleEffectHandler>{});
  Engine::RegisterComponent<CheerBuffAttributeHandler>(registry, Name("CheerBuffAttributeHandler"),
                                                       Bases<ParticleEffectHandler>{});
  Engine::RegisterComponent<ToxinProjectileAttributeHandler>(registry, Name("ToxinProjectileAttributeHandler"),
                                                             Bases<ParticleEffectHandler>{});
}

}  // namespace Implementations::Status
