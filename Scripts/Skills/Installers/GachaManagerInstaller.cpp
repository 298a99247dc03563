/*
 * Puts the draw's configuration, the pool manager and two thin bindings into the container. The
 * asset check comes before the first registration, so a missing config stops the install with
 * nothing added to the builder by it.
 */
#include "Skills/Installers/GachaManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Skills/Basics/GachaManager.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Skills/Specifics/Bindings/GameplayClockBinding.h"
#include "Skills/Specifics/Bindings/GameplayRunBinding.h"

namespace Implementations::Skills {

void GachaManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_gachaConfig) throw std::invalid_argument("GachaManagerInstaller: \"_gachaConfig\" names no GachaConfig asset");
  builder.RegisterInstance(_gachaConfig.Shared()).AsSelf();
  // The same entry point is resolved by its own class and as `ISkillPoolLoader`. The config goes
  // in by name, under "gachaConfig", besides being registered as an instance above.
  builder.RegisterEntryPoint<GachaManager>()
      .AsSelf()
      .As<Gameplay::ISkillPoolLoader>()
      .WithParameter("gachaConfig", _gachaConfig.Shared());
  // The draw reaches the run's flags and the level clock through its own interfaces.
  builder.Register<GameplayRunBinding>().As<IGameplayRun>();
  builder.Register<GameplayClockBinding>().As<IGameplayClock>();
}

void GachaManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_gachaConfig", _gachaConfig, "a GachaConfig asset");
}

}  // namespace Implementations::Skills
