/*
 * Fills the registry in three steps: the scene object types as groundwork, then the device and
 * projectile classes with their instantiate contracts, then the handlers.
 */
#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Devices/UsableDevice.h"
#include "Combat/Specifics/Handlers/DeviceHandlerKinds.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"

namespace Implementations::Combat {

void RegisterDeviceTypes(Engine::TypeRegistry& registry) {
  // Called here so that the classes below find the scene object types registered, whatever the
  // caller has done before.
  Fundamentals::RegisterSceneObjectTypes(registry);

  // `Device` and `Projectile` get instantiate contracts right after this; `UsableDevice` is
  // registered as a type without a contract call of its own.
  Engine::RegisterTypes<Device, UsableDevice, Projectile>(registry);
  ::Services::Assets::RegisterInstantiateContracts<Device>(registry);
  ::Services::Assets::RegisterInstantiateContracts<Projectile>(registry);

  Engine::RegisterTypes<DeviceAttributeHandler, MainDeviceAttributeHandler, SecondDeviceAttributeHandler,
                        UseDeviceAttributeHandler, UseMainDeviceAttributeHandler, UseSecondDeviceAttributeHandler,
                        RefreshAttributeHandler, RefreshSecondAttributeHandler>(registry);
}

}  // namespace Implementations::Combat
