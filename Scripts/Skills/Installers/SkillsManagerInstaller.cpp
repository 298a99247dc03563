/*
 * Binds the skills manager into the container with its config passed by name. Unlike the gacha
 * installer, it does not register the config itself, so this installer makes it available to the
 * manager alone.
 */
#include "Skills/Installers/SkillsManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Skills/Basics/SkillsManager.h"

namespace Implementations::Skills {

void SkillsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_skillsConfig)
    throw std::invalid_argument("SkillsManagerInstaller: \"_skillsConfig\" names no SkillsConfig asset");
  builder.RegisterEntryPoint<SkillsManager>().AsSelf().WithParameter("config", _skillsConfig.Shared());
}

void SkillsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_skillsConfig", _skillsConfig, "a SkillsConfig asset");
}

}  // namespace Implementations::Skills
