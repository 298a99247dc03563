#include "Combat/Specifics/Devices/UsableDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Combat {

Fundamentals::IAttributable* UsableDevice::Owner() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_ownerAttributable.Get());
}

void UsableDevice::Activate(Fundamentals::IAttributable& ownerAttributable) {
  auto* owner = dynamic_cast<Engine::Component*>(&ownerAttributable);
  if (owner == nullptr)
    Engine::Log::Warning("{}: a device is held only by a scene component; the owner given is not one and is not kept",
                         GetGameObject().Name());
  _ownerAttributable = Engine::ComponentHandle<Engine::Component>(owner);
  GetGameObject().SetActive(true);
}

void UsableDevice::Deactivate() {
  if (_keepOnDeactivate) return;
  _ownerAttributable = {};
  GetGameObject().SetActive(false);
}

void UsableDevice::Serialize(Engine::JsonArchive& archive) {
  Device::Serialize(archive);
  archive.Field("_keepOnDeactivate", _keepOnDeactivate);
}

}  // namespace Implementations::Combat
