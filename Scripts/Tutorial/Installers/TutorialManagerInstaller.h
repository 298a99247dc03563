#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/TutorialConfig.h"

namespace Implementations::Tutorial {

/// Registers the tutorial configuration as an instance of its own type and the tutorial
/// manager as an entry point with one instance for the run.
class TutorialManagerInstaller
    : public Engine::Registered<TutorialManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_tutorialConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;
  void SetTutorialConfig(std::shared_ptr<TutorialConfig> config) { _tutorialConfig = std::move(config); }

 private:
  Engine::AssetPtr<TutorialConfig> _tutorialConfig;
};

}  // namespace Implementations::Tutorial
