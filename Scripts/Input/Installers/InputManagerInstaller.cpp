/*
 * Binds InputManager into the container and hands it two layer masks, which Serialize or SetLayers
 * must have set before Install runs.
 */
#include "Input/Installers/InputManagerInstaller.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Application/Application.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Input/Specifics/InputManager.h"

namespace Implementations::Input {

void InputManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // The parameter strings must match the Engine::Named names in InputManager::Construct, which
  // takes both masks as std::uint32_t.
  builder.RegisterEntryPoint<InputManager>()
      .AsSelf()
      .WithParameter("raycastLayers", _raycastLayers)
      .WithParameter("highPriorityLayers", _highPriorityLayers);
}

void InputManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_raycastLayers", _raycastLayers);
  archive.Field("_highPriorityLayers", _highPriorityLayers);
}

}  // namespace Implementations::Input
