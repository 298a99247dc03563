#pragma once

#include <memory>
#include <string_view>

#include "Engine/Injection/IInitializable.h"
#include "Engine/Injection/Named.h"
#include "Fundamentals/Basics/AttributableAsset.h"
#include "Skills/Basics/SkillsConfig.h"

namespace Implementations::Skills {

/// The run's catalogue of skill definitions by skill id.
class SkillsManager : public Engine::IInitializable {
 public:
  void Construct(Engine::Named<"config", std::shared_ptr<SkillsConfig>> config) { _skillsConfig = config.Value(); }
  void Initialize() override {}
  void SetConfig(std::shared_ptr<SkillsConfig> config) { _skillsConfig = std::move(config); }

  /// The definition stored under `id`, or null.
  std::shared_ptr<Fundamentals::AttributableAsset> GetSkillData(std::string_view id) const;

 private:
  std::shared_ptr<SkillsConfig> _skillsConfig;
};

}  // namespace Implementations::Skills
