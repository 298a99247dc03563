/*
 * Registers the installer interface under the name it states itself.
 */
#include "Engine/Injection/InjectionTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Injection/IInstaller.h"

namespace Engine {

void RegisterInjectionTypes(TypeRegistry& registry) { registry.Register<IInstaller>(); }

}  // namespace Engine
