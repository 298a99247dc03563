#include <string>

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

namespace {
std::string CombatName(const char* className) {
  return std::string("Implementations.Combat.") + className + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterDeviceTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::RegisterComponent;
  using Fundamentals::AttributeHandler;
  Fundamentals::RegisterSceneObjectTypes(registry);

  RegisterComponent<Device>(registry, CombatName("Device"), Bases<Fundamentals::AttributableSceneObject>{});
  RegisterComponent<UsableDevice>(registry, CombatName("UsableDevice"), Bases<Device>{});
  RegisterComponent<Projectile>(registry, CombatName("Projectile"), Bases<Fundamentals::AttributableSceneObject>{});
  ::Services::Assets::RegisterInstantiateContracts<Device>(registry);
  ::Services::Assets::RegisterInstantiateContracts<Projectile>(registry);

  RegisterComponent<DeviceAttributeHandler>(registry, CombatName("DeviceAttributeHandler"), Bases<AttributeHandler>{});
  RegisterComponent<MainDeviceAttributeHandler>(registry, CombatName("MainDeviceAttributeHandler"),
                                                Bases<AttributeHandler>{});
  RegisterComponent<SecondDeviceAttributeHandler>(registry, CombatName("SecondDeviceAttributeHandler"),
                                                  Bases<AttributeHandler>{});
  RegisterComponent<UseDeviceAttributeHandler>(registry, CombatName("UseDeviceAttributeHandler"),
                                               Bases<AttributeHandler>{});
  RegisterComponent<UseMainDeviceAttributeHandler>(registry, CombatName("UseMainDeviceAttributeHandler"),
                                                   Bases<AttributeHandler>{});
  RegisterComponent<UseSecondDeviceAttributeHandler>(registry, CombatName("UseSecondDeviceAttributeHandler"),
                                                     Bases<AttributeHandler>{});
  RegisterComponent<RefreshAttributeHandler>(registry, CombatName("RefreshAttributeHandler"),
                                             Bases<AttributeHandler>{});
  RegisterComponent<RefreshSecondAttributeHandler>(registry, CombatName("RefreshSecondAttributeHandler"),
                                                   Bases<AttributeHandler>{});
}

}  // namespace Implementations::Combat
