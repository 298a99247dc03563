#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Input {

/// Installs `InputManager` as a single-instance entry point for the run, with
/// the layer masks of scene pointer targets as the named parameters
/// "raycastLayers" and "highPriorityLayers" (the latter tried first). Content
/// form: {"$type": "Implementations.Input.InputManagerInstaller, Game",
/// "_raycastLayers": bits, "_highPriorityLayers": bits}; both default to none,
/// so only UI is hit until a level names its layers.
class InputManagerInstaller
    : public Engine::Registered<InputManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.InputManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetLayers(std::uint32_t raycastLayers, std::uint32_t highPriorityLayers) {
    _raycastLayers = raycastLayers;
    _highPriorityLayers = highPriorityLayers;
  }

 private:
  std::uint32_t _raycastLayers = 0;
  std::uint32_t _highPriorityLayers = 0;
};

}  // namespace Implementations::Input
