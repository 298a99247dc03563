#include "Data/Installers/DataTypes.h"

#include "Data/Specifics/CameraProvider.h"
#include "Data/Specifics/SplinePathProvider.h"
#include "Data/Specifics/TransformProvider.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Data {

void RegisterDataTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::Component;
  Engine::RegisterComponent<CameraProvider>(registry, "Implementations.Data.CameraProvider, Game", Bases<Component>{});
  Engine::RegisterComponent<SplinePathProvider>(registry, "Implementations.Data.SplinePathProvider, Game",
                                                Bases<Component>{});
  Engine::RegisterComponent<TransformProvider>(registry, "Implementations.Data.TransformProvider, Game",
                                               Bases<Component>{});
}

}  // namespace Implementations::Data
