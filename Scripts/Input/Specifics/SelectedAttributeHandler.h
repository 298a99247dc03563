#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Engine {
class Collider;
}

namespace Implementations::Input {

/// Switches a collider of the selected enemy off while it carries
/// `SelectedEffectAttribute` (`EffectsTag`) and on again when the mark goes.
/// Content: the handler's fields, "_collider".
class SelectedAttributeHandler : public Engine::Registered<SelectedAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.SelectedAttributeHandler, Game";

  SelectedAttributeHandler() = default;
  void SetCollider(Engine::Collider* collider);
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  void SetColliderEnabled(const Fundamentals::ITag* tag, const Fundamentals::IAttribute* attribute, bool enabled);

  Engine::ComponentHandle<Engine::Collider> _collider;
};

}  // namespace Implementations::Input
