#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}
namespace Implementations::Units {
class IUnit;
}

namespace Implementations::Combat {

class Device;

/// Lets a dying unit's weapon fall: on the unit's `OnDead` the held device (its
/// `VariablesTag` `DeviceAttribute`) gets its collider on and its rigid body simulated
/// and moves under `_newParent`, keeping its world pose. When the unit is enabled
/// again, a dropped device goes back under its old parent at its old local pose; the
/// held device's collider is switched off and its body made kinematic, so it is carried.
///
/// Content: "_unit" and "_newParent" (a transform; null drops into the scene root).
class DeathDropWeapon : public Engine::Registered<DeathDropWeapon, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeathDropWeapon, Game";

  void SetUnit(Units::IUnit* unit);
  void SetNewParent(Engine::Transform* parent);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Dropped {
    Engine::ComponentHandle<Device> device;
    Engine::ComponentHandle<Engine::Transform> parent;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void Drop();
  Device* HeldDevice() const;

  Engine::ComponentHandle<Units::IUnit> _unit;
  Engine::ComponentHandle<Engine::Transform> _newParent;
  Engine::ComponentHandle<Units::IUnit> _subscribedTo;
  Engine::SubscriptionToken _deadToken{};
  std::optional<Dropped> _dropped;
};

}  // namespace Implementations::Combat
