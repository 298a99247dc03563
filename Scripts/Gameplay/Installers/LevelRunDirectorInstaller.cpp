/*
 * Registers the record separately from the director, so that the code writing the counts and the
 * director reporting them can both resolve it.
 */
#include "Gameplay/Installers/LevelRunDirectorInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gameplay/Basics/LevelRunDirector.h"
#include "Gameplay/Basics/LevelRunRecord.h"

namespace Implementations::Gameplay {

void LevelRunDirectorInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<LevelRunRecord>().AsSelf();
  builder.RegisterEntryPoint<LevelRunDirector>().AsSelf();
}

}  // namespace Implementations::Gameplay
