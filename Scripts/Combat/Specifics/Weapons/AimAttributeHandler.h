#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// Moves a weapon model between its hip and aim places: when `AimEffectAttribute` is added
/// under its container's `EffectsTag`, the world position of "_weaponTransform" becomes
/// "_aimShootingPosition"; when it is removed, "_hipShootingPosition".
///
/// Content: the handler's fields, "_weaponTransform" (a reference), "_hipShootingPosition" and
/// "_aimShootingPosition" (world positions).
class AimAttributeHandler : public Engine::Registered<AimAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AimAttributeHandler, Game";

  void Configure(Engine::Transform* weapon, glm::vec3 hipPosition, glm::vec3 aimPosition);
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  void Place(const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute,
             glm::vec3 position);

  Engine::ComponentHandle<Engine::Transform> _weaponTransform;
  glm::vec3 _hipShootingPosition{0.0f};
  glm::vec3 _aimShootingPosition{0.0f};
};

}  // namespace Implementations::Combat
