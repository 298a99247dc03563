#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/AttributableAsset.h"

namespace Implementations::Skills {

/// The skill definitions by skill id ("_skills", in the Key/Value pair form): a
/// `Units::UnitData` for a unit skill (turret, support, ability unit) or a
/// `SpecializationData` for a weapon specialization. The read refuses an empty id, an
/// id given twice and a null definition.
class SkillsConfig : public Engine::Registered<SkillsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.SkillsConfig, Game";
  using Skills = std::vector<std::pair<std::string, std::shared_ptr<Fundamentals::AttributableAsset>>>;

  const Skills& GetSkills() const { return _skills; }
  void SetSkills(Skills skills) { _skills = std::move(skills); }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Skills _skills;
};

}  // namespace Implementations::Skills
