/*
 * Fills a type registry with the classes of the status system under their type names. One function
 * does it in a single pass: the gameplay types come first, then operations and controllers,
 * imposed-status lists, status data, effect markers, float settings, and last the damage receiver
 * and the handlers. A new class that saved data should name needs both its own type name and an
 * entry here.
 */
#include "Status/Installers/StatusTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Status/Basics/AttributeController.h"
#include "Status/Basics/AttributeOperationData.h"
#include "Status/Basics/IAttributeController.h"
#include "Status/Basics/IImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesSelectedAttribute.h"
#include "Status/Basics/OperationData.h"
#include "Status/Basics/OperationDataAttribute.h"
#include "Status/Basics/StatusData.h"
#include "Status/Basics/StatusesConfig.h"
#include "Status/Basics/StatusesManager.h"
#include "Status/Basics/TemporaryImmuneStatusData.h"
#include "Status/Installers/StatusesManagerInstaller.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/Handlers/BurnAttributeHandler.h"
#include "Status/Specifics/Handlers/CheerBuffAttributeHandler.h"
#include "Status/Specifics/Handlers/FireGunBurnAttributeHandler.h"
#include "Status/Specifics/Handlers/MolotovBurnAttributeHandler.h"
#include "Status/Specifics/Handlers/ParticleEffectHandler.h"
#include "Status/Specifics/Handlers/SlowEffectAttributeHandler.h"
#include "Status/Specifics/Handlers/StunAttributeHandler.h"
#include "Status/Specifics/Handlers/ToxinAttributeHandler.h"
#include "Status/Specifics/Handlers/ToxinProjectileAttributeHandler.h"
#include "Status/Specifics/StatusesController.h"
#include "Status/Specifics/StatusesDamageReceiver.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Installers/GameplayTypes.h"

namespace Implementations::Status {

void RegisterStatusTypes(Engine::TypeRegistry& registry) {
  Gameplay::RegisterGameplayTypes(registry);  // status data names the gameplay tags
  using Engine::ISerializable;
  using Fundamentals::IAttribute;

  // OperationInfo is absent because it is built per application and has neither a type name nor a
  // Serialize method.
  Engine::RegisterTypes<OperationData, AttributeOperationData, OperationDataAttribute, IAttributeController,
                        AttributeController, AttributesController>(registry);

  // The interface is registered as a type in its own right beside the classes, as
  // IAttributeController is above.
  Engine::RegisterTypes<IImposedStatusesAttribute, ImposedStatusesAttribute, ImposedStatusesSelectedAttribute>(
      registry);

  // StatusesManager is left out: it has no type name, and the injection container creates it
  // through StatusesManagerInstaller.
  Engine::RegisterTypes<TemporaryImmuneStatusData, StatusData, StatusesConfig, StatusesManagerInstaller,
                        StatusesController>(registry);

  // Markers whose class alone tells the effect. Their common base is registered too, and the fire
  // gun and molotov burns build on BurnAttribute, not directly on StatusEffectAttribute.
  Engine::RegisterTypes<StatusEffectAttribute, BurnAttribute, FireGunBurnAttribute, MolotovBurnAttribute,
                        ToxinAttribute, SlowEffectAttribute, StunAttribute, CheerBuffAttribute>(registry);

  // Settings that each wrap one float. Each has a class of its own so that an attribute key can
  // tell, say, a burn duration from a stun duration.
  Engine::RegisterTypes<BurnDamageAttribute, BurnTickRateAttribute, ToxinDamageAttribute, ToxinTickRateAttribute,
                        ToxinDurationAttribute, ToxinExplosionRadiusAttribute, CheerBuffDurationAttribute,
                        BurnDurationAttribute, StunDurationAttribute, MegaphoneSlowDurationAttribute,
                        MegaphoneSlowMultiplierAttribute, CheerDamageMultiplierAttribute,
                        CheerAttackRateMultiplierAttribute>(registry);

  Engine::RegisterTypes<StatusesDamageReceiver, FireGunBurnAttributeHandler,
                        MolotovBurnAttributeHandler>(registry);
  // ParticleEffectHandler and ToxinProjectileAttributeHandler have no marker of the same name
  // above, so handlers and markers do not pair one to one.
  Engine::RegisterTypes<ToxinAttributeHandler, ParticleEffectHandler, BurnAttributeHandler, SlowEffectAttributeHandler,
                        StunAttributeHandler, CheerBuffAttributeHandler, ToxinProjectileAttributeHandler>(registry);
}

}  // namespace Implementations::Status
