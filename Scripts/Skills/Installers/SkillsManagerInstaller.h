#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Skills/Basics/SkillsConfig.h"

namespace Implementations::Skills {

/// Registers `SkillsManager` as an entry point with its `SkillsConfig` as "config".
class SkillsManagerInstaller
    : public Engine::Registered<SkillsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.SkillsManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_skillsConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<SkillsConfig> _skillsConfig;
};

}  // namespace Implementations::Skills
