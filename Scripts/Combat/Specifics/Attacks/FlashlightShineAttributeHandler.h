#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// On a weapon: its light object ("_lightObject") is on while `ShineEffectAttribute` is under
/// the weapon's `EffectsTag`.
class FlashlightShineAttributeHandler
    : public Engine::Registered<FlashlightShineAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.FlashlightShineAttributeHandler, Game";

  void SetLightObject(Engine::GameObject& light) { _lightObject = light.Handle(); }
  /// Reads or writes the handler's fields and "_lightObject".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  void Shine(const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute,
             bool on);

  Engine::ObjectHandle _lightObject;
};

}  // namespace Implementations::Combat
