#include "Units/Installers/UnitsManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::Units {

void UnitsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<UnitsManager>(Engine::Lifetime::Singleton).AsSelf().WithParameter("unitsConfig", _unitsConfig.Shared());
}

void UnitsManagerInstaller::Serialize(Engine::JsonArchive& archive) { archive.Field("_unitsConfig", _unitsConfig); }

}  // namespace Implementations::Units
