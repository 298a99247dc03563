#include "Units/Installers/UnitsManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::Units {

void UnitsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_unitsConfig) throw std::invalid_argument("UnitsManagerInstaller: \"_unitsConfig\" names no UnitsConfig asset");
  builder.Register<UnitsManager>(Engine::Lifetime::Singleton).AsSelf().WithParameter("unitsConfig", _unitsConfig.Shared());
}

void UnitsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unitsConfig", _unitsConfig);
  // The manager cannot run without it: refuse the content where it is authored.
  if (archive.IsReading() && !_unitsConfig)
    archive.Fail("expected \"_unitsConfig\" to name a UnitsConfig asset, found " +
                 std::string(archive.Has("_unitsConfig") ? "null" : "no member"));
}

}  // namespace Implementations::Units
