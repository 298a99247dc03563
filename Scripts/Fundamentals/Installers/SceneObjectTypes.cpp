/*
 * Registers the scene-object part of the attribute model in one call, on top of two other
 * registrations that it runs itself, so a caller needs no earlier call for them.
 */
#include "Fundamentals/Installers/SceneObjectTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectContractAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"

namespace Implementations::Fundamentals {

void RegisterSceneObjectTypes(Engine::TypeRegistry& registry) {
  // Both calls may repeat work done elsewhere; registering the attribute model again does nothing.
  RegisterFundamentalsTypes(registry);
  ::Services::Assets::RegisterAssetsServiceTypes(registry);

  // The contracts on the next line are made over `SceneObject` only, not over
  // `AttributableSceneObject`.
  Engine::RegisterTypes<SceneObject, AttributableSceneObject>(registry);
  ::Services::Assets::RegisterInstantiateContracts<SceneObject>(registry);

  Engine::RegisterTypes<SceneObjectContractAttribute, ObjectificationAttribute>(registry);
}

}  // namespace Implementations::Fundamentals
