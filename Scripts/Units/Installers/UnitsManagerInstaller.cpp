/*
 * Checks that a units configuration is set, then registers UnitsManager as a singleton built with
 * it.
 */
#include "Units/Installers/UnitsManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::Units {

void UnitsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_unitsConfig) throw std::invalid_argument("UnitsManagerInstaller: \"_unitsConfig\" names no UnitsConfig asset");
  // The name must match the `unitsConfig` parameter of UnitsManager::Construct; its other
  // argument, `levelsCount`, is not supplied here.
  builder.Register<UnitsManager>(Engine::Lifetime::Singleton).AsSelf().WithParameter("unitsConfig", _unitsConfig.Shared());
}

void UnitsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_unitsConfig", _unitsConfig, "a UnitsConfig asset");
}

}  // namespace Implementations::Units
