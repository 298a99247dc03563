#include "Skills/Installers/GachaManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"
#include "Skills/Basics/GachaManager.h"
#include "Skills/Basics/UpgradeGameplayManager.h"

namespace Implementations::Skills {

void GachaManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_gachaConfig) throw std::invalid_argument("GachaManagerInstaller: \"_gachaConfig\" names no GachaConfig asset");
  builder.RegisterInstance(_gachaConfig.Shared()).AsSelf();
  builder.RegisterEntryPoint<GachaManager>().AsSelf().WithParameter("gachaConfig", _gachaConfig.Shared());
}

void GachaManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_gachaConfig", _gachaConfig, "a GachaConfig asset");
}

}  // namespace Implementations::Skills
